#pragma once

#include "calculationresult.h"
#include "standardtable.h"

#include <QChar>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace pluvex {

// One point of a computed curve: a daily rainfall and its control rate in percent, as the
// two-decimal rate text reads (not the unrounded rate).
struct RatePoint
{
    double rainfall;
    double rate;
};

// The curve of a result: the first and the last day of each run of equal rates, in ascending
// order of rainfall (a run of one day gives one point); only the rated groups count. Both
// read-offs below give the same results on these points as on every day: an exact rate is first
// met at a run's first point; a line between two points of one run is flat, so a rainfall inside
// a run reads that run's rate; and a search for the nearest point of another key ends at a
// run's end either way.
std::vector<RatePoint> rateCurve(const CalculationResult &result);

// Neither the rainfall nor the rate of the curve ever falls from one point to the next, as on
// every curve rateCurve makes. The read-offs below, told so (`rising`), find their points by
// search instead of a scan: the same points, in a time that grows with the logarithm of the
// curve's length, for the many read-offs of a plan of many zones.
bool curveRises(const std::vector<RatePoint> &curve);

// The design rainfall at a control rate, on the straight line through two points of the curve:
// the first point with exactly this rate; else, above the last point's rate, the last point and
// the nearest earlier one of another rate; below the first point's rate, the origin and the
// first point (below the smallest day every day is held in full, so 0 % is 0 mm); else the
// first neighbouring pair whose rates enclose it. Nothing when no such points exist. Above the
// last point the result may lie beyond every rainfall of the data.
std::optional<double> designRainfallAt(const std::vector<RatePoint> &curve, double rate, bool rising = false);

// The design rainfall at each standard rate: as designRainfallAt, except below the first
// point's rate, where the table keeps its line through the first point and the nearest later
// one of another rate (a rainfall that may be negative).
std::array<std::optional<double>, standardRateCount> standardRainfalls(const std::vector<RatePoint> &curve);

// The control rate of a daily rainfall by the same rule with the roles of rainfall and rate
// exchanged (below the smallest day, the line through the origin), kept within 0 to 100 %:
// beyond the largest day every day is held in full.
std::optional<double> controlRateAt(const std::vector<RatePoint> &curve, double rainfall, bool rising = false);

// What a read-off asks for: the design rainfall of a typed rate, or the rate of a typed rainfall.
enum class ReadOffKind { DesignRainfall, ControlRate };

// Reads the typed value of a read-off as a person types it: blanks around it, full-width
// characters (halfWidthText) and, for a rate, a trailing "%" or "％" are taken. A rate must lie
// from 0 to 100, a rainfall at 0 or above; anything else throws Error with a hint and an
// example.
double readOffInput(QStringView text, ReadOffKind kind, QChar separator);

// The read-off itself: the design rainfall of a rate or the rate of a rainfall. Throws Error
// when the curve has no two points to read it from.
double readOff(const std::vector<RatePoint> &curve, ReadOffKind kind, double input, bool rising = false);

// The answer as printed: the rainfall with two decimals ("17.83") or the rate text ("86.41%").
QString readOffResultText(ReadOffKind kind, double result, QChar separator);

} // namespace pluvex
