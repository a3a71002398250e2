#pragma once

#include "standardtable.h"
#include "stationseries.h"

#include <QByteArray>

#include <array>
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
    int runs = 0;
    int years = 0;
};

// How firm the design rainfall of a station's years is: each run draws as many years as the
// series holds, with replacement, each drawn year with all its days, and reads the design
// rainfall of that run's curve at the standard rates; the band is the 5th to 95th percentile
// over the runs. It shows the variation from one sample of years to another, not a change of
// climate. The same seed gives the same band. Throws Error when the series gives no design
// rainfall.
ResamplingBand resamplingBand(const StationSeries &series, int runs, quint64 seed);

// The band as CSV (控制率,设计降雨量,下限,上限 for 5 % ... 95 %), GBK, CR LF, decimal point ".".
QByteArray resamplingBandCsv(const ResamplingBand &band);

} // namespace pluvex
