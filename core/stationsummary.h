#pragma once

#include "dataformat.h"
#include "ratecurve.h"
#include "standardtable.h"
#include "stationseries.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <optional>

namespace pluvex {

class AllStationsCollector;

// The summary of every station read, and how many of its rows hold a reason instead of numbers.
struct StationSummary
{
    QByteArray csv;
    qsizetype stations = 0;
    QStringList reasons; // "区站号54511：reason", one per row without numbers
};

// One station's figures for `years` (without them, the latest 30 years): the quality once the
// series is made, the design rainfall in mm at the standard rates and the curve they are read
// from, or the reason why no numbers can be given. Lines of a day that disagree set `conflict`
// to the day.
struct SummaryFigures
{
    std::optional<SeriesQuality> quality;
    std::array<std::optional<double>, standardRateCount> rainfalls{};
    std::vector<RatePoint> curve;
    QString reason;
};
SummaryFigures summaryFigures(const QString &station, const StationDays &days, const std::optional<YearRange> &years,
                              std::optional<qint32> *conflict = nullptr);

// The figures as the summary's cells from the years to the sparse years, the rainfall with two
// decimals and `separator`; without numbers, only the cells known (none before the series).
QStringList summaryCells(const SummaryFigures &figures, QChar separator);

// One station's row of the summary for `years` (without them, the latest 30 years): its cells
// from the years to the sparse years, or, where no numbers can be given, the cells it has and
// the reason. A station of fewer than 30 years is added to `fewYears` as "54511（2年）"; lines of
// a day that disagree set `conflict` to the day.
struct SummaryRow
{
    QStringList cells;
    QString reason;
    int yearCount = 0;
};
SummaryRow summaryRow(const QString &station, const StationDays &days, const std::optional<YearRange> &years,
                      QStringList &fewYears, std::optional<qint32> *conflict = nullptr);

// The summary's columns from the first standard rate on: ",5%,10%,…,95%,缺测超过10%的年份".
QString summaryRateColumns();

// The summary of every station read from `files`: one CSV row per station in ascending
// station number (the years used, the days used, the missing days, the design rainfall in mm
// at 5 % ... 95 %, two decimals, as in that station's standard table, and the years of more
// than 10 % missing, wrong or unrecorded days), GBK, CR LF, decimal point always ".". A station
// whose series cannot be computed gets the reason in place of the numbers; lines of a day that
// disagree are named with their files and lines. `warnings` receives the lines for stations of
// fewer than 30 years.
StationSummary stationSummary(AllStationsCollector &stations, const QStringList &files, DataFormat format,
                              const std::optional<YearRange> &years, QStringList &warnings,
                              const std::function<void(qsizetype done, qsizetype total)> &progress = {});

} // namespace pluvex
