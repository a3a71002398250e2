#include "stationsummary.h"

#include "calculation.h"
#include "csv.h"
#include "error.h"
#include "inputfile.h"
#include "rainunit.h"
#include "standardtable.h"
#include "stationcollectors.h"
#include "stationtexts.h"

namespace pluvex {

namespace {

constexpr QChar point = QLatin1Char('.');

// A cell that holds a comma or a quote is quoted, its quotes doubled.
QString csvCell(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The design rainfall of each standard rate, "" for a rate without a result.
QStringList standardRainfalls(const QStringList &values)
{
    RainfallList data;
    SilentListener silent;
    calculateRates(rawListFromValues(values), data, RainUnitMillimetre, point, silent);
    const QStringList table = makeStandardTable(data, RainUnitMillimetre, point);
    QStringList cells(19);
    bool any = false;
    for (qsizetype i = 1; i < table.size(); ++i) {
        const QString &line = table.at(i);
        const qsizetype comma = line.lastIndexOf(QLatin1Char(','));
        const int rate = QStringView(line).sliced(comma + 1).chopped(1).toInt();
        cells[rate / 5 - 1] = line.left(comma);
        any = true;
    }
    if (!any)
        throw Error(stationtexts::noStandardRate);
    return cells;
}

QString summaryRow(const QString &station, std::vector<StationDay> days, const std::optional<YearRange> &years,
                   QStringList &fewYears)
{
    QStringList cells{station};
    try {
        const StationSeries series = makeStationSeries(station, std::move(days), years, point);
        const SeriesQuality &quality = series.quality;
        cells << QString::number(quality.years.first) << QString::number(quality.years.last)
              << QString::number(quality.daysUsed) << QString::number(quality.missingDays());
        if (quality.yearCount < guidelineYears)
            fewYears.append(QStringLiteral("%1（%2年）").arg(station).arg(quality.yearCount));
        try {
            cells << standardRainfalls(series.values);
        } catch (const Error &error) {
            cells << csvCell(error.message());
        }
    } catch (const Error &error) {
        cells << QString() << QString() << QString() << QString() << csvCell(error.message());
    }
    return cells.join(QLatin1Char(','));
}

QString summaryHeader()
{
    QString header = stationtexts::summaryHeader;
    for (int rate = 5; rate <= 95; rate += 5)
        header += QStringLiteral(",%1%").arg(rate);
    return header;
}

} // namespace

QByteArray stationSummaryCsv(AllStationsCollector &stations, const std::optional<YearRange> &years,
                             QStringList &warnings, const std::function<void(qsizetype, qsizetype)> &progress)
{
    const QStringList names = stations.stations();
    QStringList lines{summaryHeader()};
    QStringList fewYears;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Each station's days are given up once its row is made.
        lines.append(summaryRow(names.at(i), stations.takeDays(names.at(i)), years, fewYears));
        if (progress)
            progress(i + 1, names.size());
    }
    if (!fewYears.isEmpty()) {
        QStringList shown = fewYears.first(std::min<qsizetype>(fewYears.size(), 10));
        QString list = shown.join(stationtexts::listSeparator);
        if (fewYears.size() > shown.size())
            list += stationtexts::andMore;
        warnings.append(stationtexts::fewerYearsSummary.arg(fewYears.size()).arg(list));
    }
    return standardCsv(lines);
}

} // namespace pluvex
