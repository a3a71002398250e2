#include "stationseries.h"

#include "stationtexts.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace pluvex {

namespace {

struct YearCount
{
    int lines = 0;
    int missing = 0;
};

// Days of the same date that say the same: the same kind and depth.
bool sameDay(const StationDay &a, const StationDay &b)
{
    return a.dateKey() == b.dateKey() && a.kind == b.kind && a.depth == b.depth;
}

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

int daysInYear(int year)
{
    return QDate::isLeapYear(year) ? 366 : 365;
}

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

StationDays uniqueDays(std::vector<StationDay> lines)
{
    const auto earlier = [](const StationDay &a, const StationDay &b) { return a.dateKey() < b.dateKey(); };
    // The files are mostly read in date order already.
    if (!std::is_sorted(lines.begin(), lines.end(), earlier))
        std::stable_sort(lines.begin(), lines.end(), earlier);
    // One day per date: copies that say the same are counted, dates whose lines disagree noted.
    StationDays result;
    std::vector<StationDay> &days = result.days;
    days = std::move(lines);
    qsizetype kept = 0;
    for (qsizetype i = 0; i < qsizetype(days.size()); ++i) {
        if (kept > 0 && days[i].dateKey() == days[kept - 1].dateKey()) {
            if (sameDay(days[i], days[kept - 1]))
                ++result.copiesPerYear[days[i].year];
            else if (result.conflicts.empty() || result.conflicts.back() != days[i].dateKey())
                result.conflicts.push_back(days[i].dateKey());
            continue;
        }
        days[kept++] = days[i];
    }
    days.resize(std::size_t(kept));
    return result;
}

StationSeries makeStationSeries(const QString &station, std::vector<StationDay> lines,
                                const std::optional<YearRange> &years)
{
    return makeStationSeries(station, uniqueDays(std::move(lines)), years);
}

StationSeries makeStationSeries(const QString &station, const StationDays &unique,
                                const std::optional<YearRange> &years)
{
    const std::vector<StationDay> &days = unique.days;
    QList<int> usedYears;
    for (const StationDay &day : days) {
        if (isUsed(day.kind) && (usedYears.isEmpty() || usedYears.constLast() != day.year))
            usedYears.append(day.year);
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

    for (const qint32 date : unique.conflicts) {
        if (date / 10000 >= range.first && date / 10000 <= range.last)
            throw ConflictingDays(station, date);
    }

    StationSeries series;
    SeriesQuality &quality = series.quality;
    quality.conflictsOutside = qint64(unique.conflicts.size());
    for (const auto &[year, copies] : unique.copiesPerYear) {
        if (year >= range.first && year <= range.last)
            quality.duplicates += copies;
    }
    quality.station = station;
    quality.years = {chosenYears.constFirst(), chosenYears.constLast()};
    quality.yearCount = int(chosenYears.size());
    std::vector<YearCount> perYear(std::size_t(range.last - range.first + 1));
    series.depths.reserve(days.size());
    int lastUsedYear = 0;
    // Days counted by kind through a table: kinds come in no order to guess.
    std::array<qint64, 7> kinds{};
    for (const StationDay &day : days) {
        if (day.year < range.first || day.year > range.last)
            continue;
        ++kinds[std::size_t(day.kind)];
        YearCount &count = perYear[std::size_t(day.year - range.first)];
        ++count.lines;
        count.missing += day.kind == DayKind::Missing || day.kind == DayKind::Wrong ? 1 : 0;
        if (!isUsed(day.kind))
            continue;
        if (!series.depths.empty() && day.year != lastUsedYear)
            series.yearEnds.push_back(qsizetype(series.depths.size()));
        lastUsedYear = day.year;
        series.depths.push_back(day.depth);
    }
    series.yearEnds.push_back(qsizetype(series.depths.size()));
    const auto kind = [&kinds](DayKind k) { return kinds[std::size_t(k)]; };
    quality.trace = kind(DayKind::Trace);
    quality.fogDewFrost = kind(DayKind::FogDewFrost);
    quality.snow = kind(DayKind::Snow);
    quality.missing = kind(DayKind::Missing);
    quality.wrong = kind(DayKind::Wrong);
    quality.otherCodes = kind(DayKind::OtherCode);
    quality.daysUsed = kind(DayKind::Rain) + quality.trace + quality.fogDewFrost;
    quality.daysRead = quality.daysUsed + quality.snow + quality.missing + quality.wrong + quality.otherCodes;
    for (int year = quality.years.first; year <= quality.years.last; ++year) {
        const YearCount count = perYear[std::size_t(year - range.first)];
        const int noRecord = std::max(0, daysInYear(year) - count.lines);
        quality.noRecord += noRecord;
        if ((count.missing + noRecord) * 10 > daysInYear(year))
            quality.sparseYears.append(year);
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
