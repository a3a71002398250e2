#include "stationsummary.h"

#include "csv.h"
#include "csvrecord.h"
#include "depthcurve.h"
#include "error.h"
#include "messagequote.h"
#include "numbers.h"
#include "standardtable.h"
#include "stationcollectors.h"
#include "stationload.h"
#include "stationtexts.h"

#include <algorithm>

namespace pluvex {

namespace {

constexpr QChar point = QLatin1Char('.');

QString summaryHeader()
{
    return stationtexts::summaryHeader + summaryRateColumns();
}

} // namespace

QString summaryRateColumns()
{
    QString columns;
    for (int rate = 5; rate <= 95; rate += 5)
        columns += QStringLiteral(",%1%").arg(rate);
    return columns + QLatin1Char(',') + stationtexts::summarySparseYears;
}

SummaryFigures summaryFigures(const QString &station, const StationDays &days, const std::optional<YearRange> &years,
                              std::optional<qint32> *conflict)
{
    SummaryFigures figures;
    try {
        figures.quality = stationQuality(station, days, years);
        const DepthCounts counts = countStationDepths(days, figures.quality->years);
        std::vector<RatePoint> curve = countedCurve(counts.values, counts.days);
        figures.rainfalls = standardRainfalls(curve);
        if (std::none_of(figures.rainfalls.begin(), figures.rainfalls.end(),
                         [](const std::optional<double> &rainfall) { return rainfall.has_value(); })) {
            figures.reason = stationtexts::noStandardRate;
            return figures;
        }
        figures.curve = std::move(curve);
    } catch (const ConflictingDays &error) {
        if (conflict)
            *conflict = error.dateKey();
        figures.reason = error.message();
    } catch (const Error &error) {
        figures.reason = error.message();
    }
    return figures;
}

QStringList summaryCells(const SummaryFigures &figures, QChar separator)
{
    QStringList cells;
    if (!figures.quality)
        return cells;
    const SeriesQuality &quality = *figures.quality;
    cells << QString::number(quality.years.first) << QString::number(quality.years.last)
          << QString::number(quality.daysUsed) << QString::number(quality.missingDays());
    if (!figures.reason.isEmpty())
        return cells;
    for (const std::optional<double> &rainfall : figures.rainfalls)
        cells.append(rainfall ? formatFixed(*rainfall, 2, separator) : QString());
    cells.append(yearList(quality.sparseYears));
    return cells;
}

SummaryRow summaryRow(const QString &station, const StationDays &days, const std::optional<YearRange> &years,
                      QStringList &fewYears, std::optional<qint32> *conflict)
{
    const SummaryFigures figures = summaryFigures(station, days, years, conflict);
    SummaryRow row;
    row.cells = summaryCells(figures, point);
    row.reason = figures.reason;
    if (figures.quality) {
        row.yearCount = figures.quality->yearCount;
        if (row.yearCount < guidelineYears)
            fewYears.append(QStringLiteral("%1（%2年）").arg(messageQuote(station)).arg(row.yearCount));
    }
    return row;
}

StationSummary stationSummary(AllStationsCollector &stations, const QStringList &files, DataFormat format,
                              const std::optional<YearRange> &years, QStringList &warnings,
                              const std::function<void(qsizetype, qsizetype)> &progress)
{
    const QStringList names = stations.stations();
    QList<SummaryRow> rows;
    QStringList fewYears;
    QList<StationDate> conflicts;
    QList<qsizetype> conflictRows;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Each station's days are given up once its row is made.
        std::optional<qint32> conflict;
        rows.append(summaryRow(names.at(i), stations.takeDays(names.at(i)), years, fewYears, &conflict));
        if (conflict) {
            conflicts.append({names.at(i).toUtf8(), *conflict});
            conflictRows.append(i);
        }
        if (progress)
            progress(i + 1, names.size());
    }
    // Lines that disagree are found in one more pass over the files, for all such stations at once.
    if (!conflicts.isEmpty()) {
        const QHash<StationDate, QString> places = locateStationDays(files, format, conflicts);
        for (qsizetype k = 0; k < conflicts.size(); ++k) {
            QString &reason = rows[conflictRows.at(k)].reason;
            const QString place = places.value(conflicts.at(k));
            if (!place.isEmpty())
                reason = stationtexts::duplicateDayPlaces.arg(reason, place);
        }
    }

    StationSummary summary;
    summary.stations = names.size();
    QStringList lines{summaryHeader()};
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SummaryRow &row = rows.at(i);
        if (row.reason.isEmpty()) {
            lines.append(csvField(names.at(i)) + QLatin1Char(',') + row.cells.join(QLatin1Char(',')));
            continue;
        }
        // Where the reason stands in place of the numbers: after the empty cells of the years
        // and days once the series was made, else right after the station.
        QStringList cells{csvField(names.at(i))};
        if (row.cells.isEmpty())
            cells << QString() << QString() << QString() << QString();
        cells << row.cells << csvField(row.reason);
        lines.append(cells.join(QLatin1Char(',')));
        summary.reasons.append(stationtexts::summaryReason.arg(messageQuote(names.at(i)), row.reason));
    }
    if (!fewYears.isEmpty()) {
        QStringList shown = fewYears.first(std::min<qsizetype>(fewYears.size(), 10));
        QString list = shown.join(stationtexts::listSeparator);
        if (fewYears.size() > shown.size())
            list += stationtexts::andMore;
        warnings.append(stationtexts::fewerYearsSummary.arg(fewYears.size()).arg(list));
    }
    summary.csv = csvLines(lines);
    return summary;
}

} // namespace pluvex
