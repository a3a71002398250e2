/*
 * Estimates how far a design rainfall depends on which years were sampled, by redrawing whole
 * years at random. Each year is first reduced to day counts over one shared, sorted list of
 * distinct depths, so a run only adds up the counts of its drawn years, makes a curve of them and
 * reads the rainfalls off it. After the last run the collected rainfalls are sorted and cut at two
 * quantiles. The remaining functions turn the finished band into CSV or a line of text.
 */
#include "resamplingband.h"

#include "csv.h"
#include "depthcurve.h"
#include "error.h"
#include "numbers.h"
#include "ratecurve.h"
#include "stationtexts.h"

#include <algorithm>
#include <limits>
#include <random>

namespace pluvex {

namespace {

// A year's days above the threshold as counts of the series' distinct depths.
struct YearCounts
{
    std::vector<std::pair<quint32, quint32>> counts; // distinct depth index, days
};

// A whole number from 0 to n - 1, every one equally likely.
quint64 drawBelow(std::mt19937_64 &generator, quint64 n)
{
    // Values from the largest multiple of n upwards are redrawn, as a plain remainder would favour
    // small results. For n = 10 the limit is 18446744073709551610, so the top six values are
    // refused. n must not be 0.
    const quint64 limit = std::numeric_limits<quint64>::max() - std::numeric_limits<quint64>::max() % n;
    quint64 x = generator();
    while (x >= limit)
        x = generator();
    return x % n;
}

// The p-quantile of sorted values, linear between the two nearest order statistics.
double quantile(const std::vector<double> &sorted, double p)
{
    // For 1000 values and p = 0.05, h is 49.95: the result lies 95 % of the way from sorted[49] to
    // sorted[50]. An empty vector would make size() - 1 wrap around.
    const double h = double(sorted.size() - 1) * p;
    const std::size_t below = std::size_t(h);
    if (below + 1 >= sorted.size())
        return sorted.back();
    return sorted[below] + (h - double(below)) * (sorted[below + 1] - sorted[below]);
}

} // namespace

ResamplingBand resamplingBand(const StationSeries &series, int runs, quint64 seed)
{
    // With no progress callback nothing can stop the runs, so the optional holds a band here.
    return *resamplingBand(series, runs, seed, std::nullopt, {});
}

std::optional<ResamplingBand> resamplingBand(const StationSeries &series, int runs, quint64 seed,
                                             std::optional<double> chosenRate, const BandProgress &progress)
{
    ResamplingBand band;
    band.runs = runs;
    band.seed = seed;
    band.years = int(series.yearEnds.size());
    band.chosenRate = chosenRate;

    // The selected years as they are.
    const StandardTable table = depthStandardTable(series.depths);
    if (table.hasNoRates())
        throw Error(stationtexts::noStandardRate);
    for (int k = 0; k < standardRateCount; ++k)
        band.rows[std::size_t(k)].design = table.rainfalls[std::size_t(k)];
    if (chosenRate) {
        const DepthCounts counts = countDepths(series.depths);
        band.chosen.design = designRainfallAt(countedCurve(counts.values, counts.days), *chosenRate);
    }

    // Each run only recounts the days of its years per distinct depth.
    std::vector<qint32> depths;
    for (const qint32 depth : series.depths) {
        if (depth > thresholdDepth)
            depths.push_back(depth);
    }
    std::sort(depths.begin(), depths.end());
    depths.erase(std::unique(depths.begin(), depths.end()), depths.end());
    std::vector<double> values(depths.size());
    for (std::size_t k = 0; k < depths.size(); ++k)
        values[k] = double(depths[k]) / 1000;

    std::vector<YearCounts> years(series.yearEnds.size());
    // Each entry of yearEnds is the index just past its year's last day: ends of 365 and 730 give
    // days 0 to 364 and 365 to 729.
    qsizetype begin = 0;
    for (std::size_t y = 0; y < years.size(); ++y) {
        std::vector<qint32> yearDepths;
        for (qsizetype d = begin; d < series.yearEnds[y]; ++d) {
            if (series.depths[std::size_t(d)] > thresholdDepth)
                yearDepths.push_back(series.depths[std::size_t(d)]);
        }
        std::sort(yearDepths.begin(), yearDepths.end());
        // Each run of equal depths becomes one entry: sorted depths 5, 5, 9 give two days of 5 and
        // one day of 9.
        for (std::size_t i = 0; i < yearDepths.size();) {
            std::size_t j = i;
            while (j < yearDepths.size() && yearDepths[j] == yearDepths[i])
                ++j;
            // Finds the depth itself, not just a neighbour, because `depths` was gathered with the
            // same threshold test.
            const auto index = quint32(std::lower_bound(depths.begin(), depths.end(), yearDepths[i]) - depths.begin());
            years[y].counts.emplace_back(index, quint32(j - i));
            i = j;
        }
        begin = series.yearEnds[y];
    }

    // One generator serves all runs in order, and the chosen rate takes no number from it, so
    // asking for one leaves the standard rows unchanged.
    std::mt19937_64 generator(seed);
    std::array<std::vector<double>, standardRateCount> draws;
    std::vector<double> chosenDraws;
    std::vector<quint32> days(depths.size());
    for (int run = 0; run < runs; ++run) {
        std::fill(days.begin(), days.end(), 0);
        for (std::size_t pick = 0; pick < years.size(); ++pick) {
            // A year drawn twice counts twice: its 3 days at a depth then add 6.
            for (const auto &[index, count] : years[drawBelow(generator, years.size())].counts)
                days[index] += count;
        }
        const std::vector<RatePoint> curve = countedCurve(values, days);
        const std::array<std::optional<double>, standardRateCount> rainfalls = standardRainfalls(curve);
        for (int k = 0; k < standardRateCount; ++k) {
            // A run that gives no rainfall at this rate is left out, so the percentiles may rest
            // on fewer draws than `runs`.
            if (const std::optional<double> &rainfall = rainfalls[std::size_t(k)])
                draws[std::size_t(k)].push_back(*rainfall);
        }
        if (chosenRate) {
            // Below the first point's rate this reads the line through the origin, unlike
            // standardRainfalls, so the two can differ at the same rate.
            if (const std::optional<double> rainfall = designRainfallAt(curve, *chosenRate))
                chosenDraws.push_back(*rainfall);
        }
        // Asked after the last run as well, where false still discards the whole band.
        if (progress && !progress(run + 1, runs))
            return std::nullopt;
    }
    const auto setBand = [](BandRow &row, std::vector<double> &rainfalls) {
        // Leaves both bounds unset when no run gave a value or no rate was chosen; quantile needs
        // at least one.
        if (rainfalls.empty())
            return;
        std::sort(rainfalls.begin(), rainfalls.end());
        row.lower = quantile(rainfalls, 0.05);
        row.upper = quantile(rainfalls, 0.95);
    };
    for (int k = 0; k < standardRateCount; ++k)
        setBand(band.rows[std::size_t(k)], draws[std::size_t(k)]);
    setBand(band.chosen, chosenDraws);
    return band;
}

QByteArray resamplingBandCsv(const ResamplingBand &band)
{
    const auto cell = [](const std::optional<double> &rainfall) {
        // A missing value becomes an empty cell, so the columns after it keep their place.
        return rainfall ? formatFixed(*rainfall, 2, QLatin1Char('.')) : QString();
    };
    QStringList lines{stationtexts::bandHeader};
    for (int k = 0; k < standardRateCount; ++k) {
        const BandRow &row = band.rows[std::size_t(k)];
        lines.append(QStringLiteral("%1%,%2,%3,%4")
                         .arg(standardRate(k))
                         .arg(cell(row.design), cell(row.lower), cell(row.upper)));
    }
    return csvLines(lines);
}

QString bandLineAt(const ResamplingBand &band, double rate, QChar separator)
{
    // Rates are compared exactly, so `rate` must be the very number the band was made with. The
    // chosen rate goes first and wins over an equal standard one.
    if (band.chosenRate && *band.chosenRate == rate)
        return bandLine(rate, band.chosen, band.runs, separator);
    for (int k = 0; k < standardRateCount; ++k) {
        if (standardRate(k) == rate)
            return bandLine(rate, band.rows[std::size_t(k)], band.runs, separator);
    }
    return QString();
}

QString bandLine(double rate, const BandRow &row, int runs, QChar separator)
{
    if (!row.design || !row.lower || !row.upper)
        return QString();
    return stationtexts::bandLine
        .arg(formatGeneral(rate, separator), formatFixed(*row.design, 2, separator),
             formatFixed(*row.lower, 2, separator), formatFixed(*row.upper, 2, separator))
        .arg(runs);
}

} // namespace pluvex
