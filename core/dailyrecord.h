#pragma once

#include "rainfallseries.h"
#include "stationday.h"
#include "stationseries.h"

#include <QChar>

#include <vector>

namespace pluvex {

// The record as the day-by-day check reads it: the days the curve keeps (above the threshold;
// snow, missing and wrong days are dry), in calendar order, each with its depth in mm and the
// number of calendar days since the kept day before it, and the record's years.
struct DailyRecord
{
    std::vector<double> depths;
    std::vector<qint32> gaps;        // the first kept day's gap counts from the record's first day
    std::vector<qsizetype> yearEnds; // the end of each year's kept days
    std::vector<int> years;          // each year: the calendar year, or its number from 1
    qsizetype days = 0;              // calendar days
    bool dated = false;              // the years are calendar years

    double largest() const;
};

// A rainfall file's days, one a line, as consecutive days. The file has no dates, so its days
// are split into runs of about a year: N = days / 365.25 rounded (at least 1) runs of equal
// length, numbered from 1. Throws Error for a text that is not a number, as the calculation.
DailyRecord dailyRecordOf(const RainfallSeries &series, quint8 unit, QChar separator);

// A station's days over the chosen years by date, from 1 January of the first to 31 December
// of the last: a date without a used line is dry, and the first line of a date stands for it.
DailyRecord dailyRecordOf(const std::vector<StationDay> &days, const YearRange &years);

} // namespace pluvex
