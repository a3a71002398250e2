#pragma once

#include "ratecurve.h"
#include "standardtable.h"
#include "stationseries.h"

#include <QtGlobal>

#include <vector>

namespace pluvex {

// Daily depths above the threshold, counted per distinct depth: the depths in ascending order,
// in mm, and the days of each.
struct DepthCounts
{
    std::vector<double> values;
    std::vector<quint32> days;
};

// Counts the depths (thousandths of a mm) above 2 mm.
DepthCounts countDepths(const std::vector<qint32> &depths);

// Counts the used days of a station's years above 2 mm: what countDepths gives for the series
// of those years, without listing its depths.
DepthCounts countStationDepths(const StationDays &days, const YearRange &years);

// The curve of days counted per distinct value (ascending; a value may have no days), by the
// rule of the calculation: rate(X) = (sum of the days below X + X x days from X on) x 100 /
// total, sums added day by day in ascending order; a run of equal rates gives its first and
// last point. It is the curve that the calculation gives for the same days. Throws Error
// when a rate is beyond every rate.
std::vector<RatePoint> countedCurve(const std::vector<double> &values, const std::vector<quint32> &days);

// The standard table of daily depths (thousandths of a mm), in mm: the table that the
// calculation gives for the same days.
StandardTable depthStandardTable(const std::vector<qint32> &depths);

} // namespace pluvex
