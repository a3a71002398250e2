#include "stationseries.h"

#include "stationtexts.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

namespace pluvex {

namespace {

struct YearCount
{
    int lines = 0;
    int missing = 0;
};

} // namespace

QString yearList(const QList<int> &years)
{
    QStringList texts;
    for (int year : years)
        texts.append(QString::number(year));
    return texts.join(stationtexts::listSeparator);
}

std::optional<YearRange> parseYearRange(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{4})(?:-([0-9]{4}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int first = match.captured(1).toInt();
    const YearRange range{first, match.hasCaptured(2) ? match.captured(2).toInt() : first};
    if (range.first > range.last)
        return std::nullopt;
    return range;
}

std::optional<YearRange> latestYears(const QList<int> &years, int count)
{
    if (years.isEmpty())
        return std::nullopt;
    return YearRange{years.at(std::max<qsizetype>(0, years.size() - count)), years.constLast()};
}

QString dateKeyText(qint32 dateKey)
{
    return QDate(dateKey / 10000, dateKey / 100 % 100, dateKey % 100).toString(Qt::ISODate);
}

ConflictingDays::ConflictingDays(const QString &station, qint32 dateKey)
    : Error(stationtexts::duplicateDay.arg(station, dateKeyText(dateKey))), m_dateKey(dateKey)
{}

QString millimetreText(qint32 thousandths, QChar separator)
{
    QString text = QString::number(thousandths / 1000);
    int fraction = thousandths % 1000;
    if (fraction == 0)
        return text;
    int digits = 3;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    return text + separator + QStringLiteral("%1").arg(fraction, digits, 10, QLatin1Char('0'));
}

QStringList StationSeries::values(QChar separator) const
{
    QStringList texts;
    texts.reserve(qsizetype(depths.size()));
    for (const qint32 depth : depths)
        texts.append(millimetreText(depth, separator));
    return texts;
}

StationSeries makeStationSeries(const QString &station, const std::vector<StationDay> &lines,
                                const std::optional<YearRange> &years)
{
    return makeStationSeries(station, StationDays::ofLines(lines), years);
}

namespace {

// The quality of a station's series and the years with used days that it takes.
struct ChosenYears
{
    SeriesQuality quality;
    QList<int> years;
};

ChosenYears chooseYears(const QString &station, const StationDays &days, const std::optional<YearRange> &years)
{
    const std::vector<StationDays::YearCounts> yearCounts = days.years();
    const auto count = [](const StationDays::YearCounts &counts, DayKind kind) {
        return counts.dates[std::size_t(kind)];
    };
    const auto used = [&count](const StationDays::YearCounts &counts) {
        return count(counts, DayKind::Rain) + count(counts, DayKind::Trace) + count(counts, DayKind::FogDewFrost);
    };
    QList<int> usedYears;
    for (const StationDays::YearCounts &counts : yearCounts) {
        if (used(counts) > 0)
            usedYears.append(counts.year);
    }
    if (usedYears.isEmpty())
        throw Error(stationtexts::noUsableDays.arg(station));
    const YearRange range = years ? *years : *latestYears(usedYears);
    QList<int> chosenYears;
    for (int year : usedYears) {
        if (year >= range.first && year <= range.last)
            chosenYears.append(year);
    }
    if (chosenYears.isEmpty())
        throw Error(stationtexts::noDataInYears.arg(station).arg(range.first).arg(range.last));

    const std::vector<qint32> conflicts = days.conflicts();
    for (const qint32 date : conflicts) {
        if (date / 10000 >= range.first && date / 10000 <= range.last)
            throw ConflictingDays(station, date);
    }

    ChosenYears chosen;
    SeriesQuality &quality = chosen.quality;
    quality.conflictsOutside = qint64(conflicts.size());
    quality.station = station;
    quality.years = {chosenYears.constFirst(), chosenYears.constLast()};
    quality.yearCount = int(chosenYears.size());
    std::vector<YearCount> perYear(std::size_t(range.last - range.first + 1));
    for (const StationDays::YearCounts &counts : yearCounts) {
        if (counts.year < range.first || counts.year > range.last)
            continue;
        quality.duplicates += counts.copies;
        quality.trace += count(counts, DayKind::Trace);
        quality.fogDewFrost += count(counts, DayKind::FogDewFrost);
        quality.snow += count(counts, DayKind::Snow);
        quality.missing += count(counts, DayKind::Missing);
        quality.wrong += count(counts, DayKind::Wrong);
        quality.otherCodes += count(counts, DayKind::OtherCode);
        quality.daysUsed += used(counts);
        YearCount &year = perYear[std::size_t(counts.year - range.first)];
        for (const qint64 dates : counts.dates)
            year.lines += int(dates);
        year.missing = int(count(counts, DayKind::Missing) + count(counts, DayKind::Wrong));
    }
    quality.daysRead = quality.daysUsed + quality.snow + quality.missing + quality.wrong + quality.otherCodes;
    for (int year = quality.years.first; year <= quality.years.last; ++year) {
        const YearCount count = perYear[std::size_t(year - range.first)];
        const int noRecord = std::max(0, daysInYear(year) - count.lines);
        quality.noRecord += noRecord;
        if ((count.missing + noRecord) * 10 > daysInYear(year))
            quality.sparseYears.append(year);
    }
    chosen.years = std::move(chosenYears);
    return chosen;
}

} // namespace

SeriesQuality stationQuality(const QString &station, const StationDays &days, const std::optional<YearRange> &years)
{
    return chooseYears(station, days, years).quality;
}

StationSeries makeStationSeries(const QString &station, const StationDays &days, const std::optional<YearRange> &years)
{
    ChosenYears chosen = chooseYears(station, days, years);
    StationSeries series;
    series.quality = std::move(chosen.quality);
    series.depths.reserve(std::size_t(series.quality.daysUsed));
    for (const int year : chosen.years) {
        days.appendUsedDepths(year, series.depths);
        series.yearEnds.push_back(qsizetype(series.depths.size()));
    }
    return series;
}

QStringList qualityLines(const SeriesQuality &quality)
{
    QStringList lines;
    lines.append(stationtexts::qualityStation.arg(quality.station)
                     .arg(quality.years.first)
                     .arg(quality.years.last)
                     .arg(quality.yearCount));
    lines.append(stationtexts::qualityDays.arg(quality.daysRead)
                     .arg(quality.daysUsed)
                     .arg(quality.trace)
                     .arg(quality.fogDewFrost));
    QString leftOut = stationtexts::qualityLeftOut.arg(quality.missing).arg(quality.wrong).arg(quality.snow);
    if (quality.otherCodes > 0)
        leftOut += stationtexts::qualityOtherCodes.arg(quality.otherCodes);
    lines.append(leftOut);
    if (quality.noRecord > 0)
        lines.append(stationtexts::qualityNoRecord.arg(quality.noRecord));
    if (quality.duplicates > 0)
        lines.append(stationtexts::qualityDuplicates.arg(quality.duplicates));
    if (!quality.sparseYears.isEmpty())
        lines.append(stationtexts::qualitySparseYears.arg(yearList(quality.sparseYears)));
    if (quality.conflictsOutside > 0)
        lines.append(stationtexts::conflictsOutside.arg(quality.station).arg(quality.conflictsOutside));
    if (quality.yearCount < guidelineYears)
        lines.append(stationtexts::fewerYears.arg(quality.station).arg(quality.yearCount));
    return lines;
}

} // namespace pluvex
