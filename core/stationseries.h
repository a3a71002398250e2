#pragma once

#include "error.h"
#include "stationday.h"
#include "stationdays.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pluvex {

// Calendar years from `first` to `last`, both included.
struct YearRange
{
    int first = 0;
    int last = 0;
    friend bool operator==(const YearRange &, const YearRange &) = default;
};

// "A-B" with A <= B, or "A" for that year alone, four-digit years; nothing for any other text.
std::optional<YearRange> parseYearRange(const QString &text);

// The method asks for at least the latest 30 years of daily rainfall.
inline constexpr int guidelineYears = 30;

// The latest `count` years of the list (ascending years), or all of them when there are fewer.
std::optional<YearRange> latestYears(const QList<int> &years, int count = guidelineYears);

// What a station's series is made of: which days were used and which were left out, and why.
struct SeriesQuality
{
    QString station;
    YearRange years;     // the first and last year with used days
    int yearCount = 0;   // years with used days
    qint64 daysRead = 0; // lines of the station in the chosen years
    qint64 daysUsed = 0; // days in the series, trace and fog, dew or frost as 0
    qint64 missing = 0;  // missing codes
    qint64 noRecord = 0; // days of the years first..last without a line
    qint64 wrong = 0;    // quality code 2
    qint64 snow = 0;
    qint64 trace = 0;
    qint64 fogDewFrost = 0;
    qint64 otherCodes = 0;
    qint64 duplicates = 0;       // further lines of a day with the same value and codes
    qint64 conflictsOutside = 0; // days outside the years with lines that disagree
    QList<int> sparseYears;      // years with more than 10 % of their days missing, wrong or without a line

    qint64 missingDays() const { return missing + noRecord; }
};

// Days of 2 mm or less are left out of the calculation; depths are in thousandths of a mm.
inline constexpr qint32 thresholdDepth = 2000;

// A station's selected daily values, in date order, as depths in thousandths of a millimetre,
// with the end of each chosen year's days.
struct StationSeries
{
    std::vector<qint32> depths;
    std::vector<qsizetype> yearEnds;
    SeriesQuality quality;

    // The days as millimetre texts with `separator` ("16.4").
    QStringList values(QChar separator) const;
};

// Two lines of a station's day in the chosen years that disagree: the day cannot be used.
class ConflictingDays : public Error
{
public:
    ConflictingDays(const QString &station, qint32 dateKey);
    qint32 dateKey() const { return m_dateKey; }

private:
    qint32 m_dateKey;
};

// Picks the station's days in `years` (without it, the latest 30 years that have used days)
// and keeps each used day's depth. A day given again with the same value and codes counts
// once; lines of a day that disagree stop the series when the day is in the years
// (ConflictingDays) and are counted otherwise. Throws Error when the station has no used day
// and when the years hold none.
StationSeries makeStationSeries(const QString &station, const StationDays &days, const std::optional<YearRange> &years);
// The quality of that series alone, without its depths.
SeriesQuality stationQuality(const QString &station, const StationDays &days, const std::optional<YearRange> &years);
// The same from the station's lines in reading order.
StationSeries makeStationSeries(const QString &station, const std::vector<StationDay> &lines,
                                const std::optional<YearRange> &years);

// A depth in thousandths of a millimetre as mm, exactly: 16400 gives "16.4", 0 gives "0".
QString millimetreText(qint32 thousandths, QChar separator);

// The quality summary as lines for the user; a series of fewer than 30 years ends with a
// warning line that begins with "警告".
QStringList qualityLines(const SeriesQuality &quality);

// Years as the quality summary lists them: "1995、2003".
QString yearList(const QList<int> &years);

// A date key (yyyymmdd) as an ISO date, "1991-01-05".
QString dateKeyText(qint32 dateKey);

} // namespace pluvex
