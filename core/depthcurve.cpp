#include "depthcurve.h"

#include "error.h"
#include "numbers.h"
#include "rainunit.h"
#include "stationseries.h"
#include "stationtexts.h"

#include <algorithm>

namespace pluvex {

DepthCounts countDepths(const std::vector<qint32> &depths)
{
    std::vector<qint32> kept;
    kept.reserve(depths.size());
    for (const qint32 depth : depths) {
        if (depth > thresholdDepth)
            kept.push_back(depth);
    }
    std::sort(kept.begin(), kept.end());
    DepthCounts counts;
    for (std::size_t i = 0; i < kept.size();) {
        std::size_t j = i + 1;
        while (j < kept.size() && kept[j] == kept[i])
            ++j;
        counts.values.push_back(double(kept[i]) / 1000);
        counts.days.push_back(quint32(j - i));
        i = j;
    }
    return counts;
}

std::vector<RatePoint> countedCurve(const std::vector<double> &values, const std::vector<quint32> &days)
{
    double total = 0;
    qsizetype n = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        for (quint32 d = 0; d < days[k]; ++d)
            total += values[k];
        n += days[k];
    }
    std::vector<RatePoint> curve;
    double sumBefore = 0;
    qsizetype before = 0;
    qint32 runRate = -1;
    double runLast = 0;
    bool runHasMore = false;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (days[k] == 0)
            continue;
        const double x = values[k];
        const std::optional<qint32> hundredths = rateHundredths((sumBefore + x * double(n - before)) * 100 / total);
        if (!hundredths)
            throw Error(stationtexts::noStandardRate);
        if (*hundredths == runRate) {
            runLast = x;
            runHasMore = true;
        } else {
            if (runHasMore)
                curve.push_back({runLast, runRate / 100.0});
            curve.push_back({x, *hundredths / 100.0});
            runRate = *hundredths;
            runHasMore = days[k] > 1;
            runLast = x;
        }
        for (quint32 d = 0; d < days[k]; ++d)
            sumBefore += x;
        before += days[k];
    }
    if (runHasMore)
        curve.push_back({runLast, runRate / 100.0});
    return curve;
}

StandardTable depthStandardTable(const std::vector<qint32> &depths)
{
    const DepthCounts counts = countDepths(depths);
    const std::vector<RatePoint> curve = countedCurve(counts.values, counts.days);
    StandardTable table;
    table.built = true;
    table.unit = RainUnitMillimetre;
    for (int k = 0; k < standardRateCount; ++k)
        table.rainfalls[std::size_t(k)] = designRainfallAt(curve, standardRate(k));
    return table;
}

} // namespace pluvex
