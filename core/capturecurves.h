#pragma once

#include "dailyrecord.h"

#include <QByteArray>

#include <vector>

namespace pluvex {

// The achieved control rate against the design depth H for storages that empty in a given
// time: a storage of H mm over the catchment takes each kept day's depth while it has room
// and empties by H·24/T mm at the end of every calendar day (φ and F drop out). Emptying in
// 24 h gives the curve itself.
struct CaptureCurve
{
    double hours;
    std::vector<double> rates; // in percent, at each of CaptureCurves::depths
};

struct CaptureCurves
{
    std::vector<double> depths; // whole mm from 1 up to the largest day's depth (rounded up)
    std::vector<CaptureCurve> curves;
};

// The emptying times offered when none are asked for: 24, 48 and 72 h.
const std::vector<double> &defaultEmptyingHours();

CaptureCurves captureCurves(const DailyRecord &record, const std::vector<double> &emptyingHours);

// The rate a storage of `depth` mm that empties in `hours` reaches over the record.
double captureRate(const DailyRecord &record, double depth, double hours);

// The CSV file: the header 设计降雨量(mm),排空24h,… then one line per depth, rates in percent
// with two decimals, each line ending in CR LF, in the ANSI code page.
QByteArray captureCurvesCsv(const CaptureCurves &curves);

} // namespace pluvex
