#pragma once

#include "standardtable.h"
#include "stationseries.h"

#include <QByteArray>

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace pluvex {

// The design rainfall of one standard rate with its resampling band.
struct BandRow
{
    std::optional<double> design; // from the selected years as they are
    std::optional<double> lower;  // 5th percentile over the runs
    std::optional<double> upper;  // 95th percentile over the runs
};

struct ResamplingBand
{
    std::array<BandRow, standardRateCount> rows{};
    // A further rate asked for, in percent, with its band.
    std::optional<double> chosenRate;
    BandRow chosen;
    int runs = 0;
    quint64 seed = 0;
    int years = 0;
};

// Enough runs for the 5th and 95th percentiles to settle, and a fixed seed, so that a band is
// repeatable unless asked otherwise.
inline constexpr int defaultBandRuns = 1000;
// The fewest runs of a band: the 5 % and 95 % percentiles of fewer say nothing of the spread.
inline constexpr int minimumBandRuns = 100;
inline constexpr quint64 defaultBandSeed = 1;

// Called after each run; returns false to stop, and the function then returns nothing.
using BandProgress = std::function<bool(qsizetype done, qsizetype total)>;

// How firm the design rainfall of a station's years is: each run draws as many years as the
// series holds, with replacement, each drawn year with all its days, and reads the design
// rainfall of that run's curve at the standard rates; the band is the 5th to 95th percentile
// over the runs. It shows the variation from one sample of years to another, not a change of
// climate. The same seed gives the same band. `chosenRate` adds the band of one more rate
// without changing the others. Throws Error when the series gives no design rainfall.
ResamplingBand resamplingBand(const StationSeries &series, int runs, quint64 seed);
std::optional<ResamplingBand> resamplingBand(const StationSeries &series, int runs, quint64 seed,
                                             std::optional<double> chosenRate, const BandProgress &progress);

// The band's line at `rate`: a standard rate's or the chosen rate's; an empty text for any
// other rate and where the rate has no band.
QString bandLineAt(const ResamplingBand &band, double rate, QChar separator);

// The band of one rate in a line: "85%：23.09 mm（90%区间 21.80–24.60 mm，1000次重抽样）", with
// `separator`; an empty text when the rate has no design rainfall or no band.
QString bandLine(double rate, const BandRow &row, int runs, QChar separator);

// The band as CSV (控制率,设计降雨量,下限,上限 for 5 % ... 95 %), GBK, CR LF, decimal point ".".
QByteArray resamplingBandCsv(const ResamplingBand &band);

} // namespace pluvex
