/*
 * Reduces a dateless series or a station's dated days to the kept days alone. Both builders walk
 * the days in ascending order and close a year by storing how many days are kept so far, so one
 * year's days lie between two neighbouring yearEnds. A dry day leaves no entry and only lengthens
 * the next gap, while a year without kept days still gets its own entry, equal to the one before
 * it.
 */
#include "dailyrecord.h"

#include "error.h"
#include "numbers.h"
#include "rainunit.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace pluvex {

double DailyRecord::largest() const
{
    return depths.empty() ? 0 : *std::max_element(depths.begin(), depths.end());
}

DailyRecord dailyRecordOf(const RainfallSeries &series, quint8 unit, QChar separator)
{
    const std::vector<std::optional<double>> values = series.textValues(separator);
    const double threshold = discardThreshold(unit);
    const double scale = unit == RainUnitMillimetre ? 1 : 10;
    DailyRecord record;
    record.days = series.count();
    const qsizetype yearCount = std::max<qsizetype>(1, std::llround(double(record.days) / 365.25));
    qsizetype year = 0;
    // With 1000 days, 1000 / 365.25 rounds to 3 runs, which end at days 333, 666 and 1000.
    // Multiplying before dividing puts the last end exactly at the day count, so the loop never
    // closes the last run and the lines after it do.
    qsizetype yearEnd = record.days / yearCount;
    qsizetype last = -1;
    for (qsizetype d = 0; d < record.days; ++d) {
        while (d >= yearEnd) {
            record.yearEnds.push_back(qsizetype(record.depths.size()));
            record.years.push_back(int(++year));
            yearEnd = record.days * (year + 1) / yearCount;
        }
        const std::optional<double> &value = values[std::size_t(series.textOf(d))];
        if (!value)
            throw Error(notANumberMessage(series.name(d), series.sourceLine(d)));
        if (*value > threshold) {
            record.depths.push_back(*value / scale);
            record.gaps.push_back(qint32(d - last));
            last = d;
        }
    }
    record.yearEnds.push_back(qsizetype(record.depths.size()));
    record.years.push_back(int(++year));
    return record;
}

DailyRecord dailyRecordOf(const std::vector<StationDay> &days, const YearRange &years)
{
    std::vector<StationDay> chosen;
    for (const StationDay &day : days) {
        if (day.year >= years.first && day.year <= years.last)
            chosen.push_back(day);
    }
    // The stable sort keeps lines of one date in their given order, so the duplicate test below
    // keeps the first, even when that one is not rain.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const StationDay &a, const StationDay &b) { return a.dateKey() < b.dateKey(); });
    const qint64 firstDay = QDate(years.first, 1, 1).toJulianDay();
    DailyRecord record;
    record.dated = true;
    record.days = qsizetype(QDate(years.last, 12, 31).toJulianDay() - firstDay + 1);
    qint64 last = -1;
    qint32 previousDate = 0;
    int year = years.first;
    for (const StationDay &day : chosen) {
        if (day.dateKey() == previousDate)
            continue;
        previousDate = day.dateKey();
        while (year < day.year) {
            record.yearEnds.push_back(qsizetype(record.depths.size()));
            record.years.push_back(year++);
        }
        if (day.kind != DayKind::Rain || day.depth <= thresholdDepth)
            continue;
        const qint64 index = QDate(day.year, day.month, day.day).toJulianDay() - firstDay;
        record.depths.push_back(day.depth / 1000.0);
        record.gaps.push_back(qint32(index - last));
        last = index;
    }
    // Closes the year still open and any later years that have no lines.
    while (year <= years.last) {
        record.yearEnds.push_back(qsizetype(record.depths.size()));
        record.years.push_back(year++);
    }
    return record;
}

} // namespace pluvex
