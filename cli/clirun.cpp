#include "clirun.h"

#include "chart/chartpicture.h"
#include "clioptions.h"
#include "cliprogress.h"
#include "clitexts.h"
#include "core/calculation.h"
#include "core/csv.h"
#include "core/datawarnings.h"
#include "core/error.h"
#include "core/inputfile.h"
#include "core/rainunit.h"
#include "core/savefile.h"
#include "core/stationcollectors.h"
#include "core/stationsummary.h"
#include "core/stationtexts.h"
#include "report/reportdocument.h"
#include "report/reportedcalculation.h"
#include "report/reporttemplate.h"
#include "report/reportwriter.h"

#include <QFile>

#include <cstdio>
#include <optional>

namespace pluvex {

namespace {

void printError(const QString &message)
{
    const QByteArray bytes = QByteArrayLiteral("pluvex-cli: ") + message.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}

// Lines for the user on standard error: the quality summary and the warnings.
void printLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}

// Station data were asked for, or the inputs are station data.
bool isStationRun(const CliOptions &options)
{
    if (!options.station.isEmpty() || !options.summaryPath.isEmpty())
        return true;
    if (options.format == DataFormat::Plain || options.inputs.constFirst() == QLatin1String("-"))
        return false;
    return options.format != DataFormat::Auto || isStationData(options.inputs.constFirst());
}

void readStations(const CliOptions &options, StationVisitor &visitor, CliProgress &progress)
{
    const QStringList files = stationDataFiles(options.inputs);
    readStationFiles(files, options.format, visitor, [&progress](qsizetype done, qsizetype total) {
        progress.show(clitexts::readingFiles.arg(done).arg(total));
    });
}

int runSummary(const CliOptions &options)
{
    AllStationsCollector stations;
    QByteArray csv;
    QStringList warnings;
    {
        CliProgress progress;
        try {
            readStations(options, stations, progress);
        } catch (const Error &error) {
            printError(error.message());
            return CliUsageError;
        }
        csv = stationSummaryCsv(stations, options.years, warnings, [&progress](qsizetype done, qsizetype total) {
            progress.show(clitexts::computingStations.arg(done).arg(total));
        });
    }
    printLines(warnings);
    try {
        saveFile(options.summaryPath, csv);
    } catch (const Error &error) {
        printError(error.message());
        return CliUsageError;
    }
    return CliSuccess;
}

// The values of the chosen station's series, with its quality summary on standard error.
QStringList stationSeries(const CliOptions &options, StationDaysCollector &collector)
{
    if (!collector.found())
        throw Error(stationtexts::unknownStation.arg(options.station));
    const StationSeries series =
        makeStationSeries(options.station, collector.takeDays(), options.years, options.separator);
    printLines(qualityLines(series.quality));
    return series.values;
}

QStringList readInput(const QString &input)
{
    if (input != QLatin1String("-"))
        return readRainfallFile(input);
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot read standard input. %1").arg(in.errorString()));
    return decodeRainfallText(in.readAll());
}

} // namespace

int runCli(const CliOptions &given)
{
    if (!given.summaryPath.isEmpty())
        return runSummary(given);
    CliOptions options = given;
    QStringList lines;
    if (isStationRun(options)) {
        if (options.station.isEmpty()) {
            printError(clitexts::stationNeeded.arg(options.inputs.constFirst()));
            return CliUsageError;
        }
        // A station's series is in millimetres, whatever --unit says.
        options.unit = RainUnitMillimetre;
        StationDaysCollector collector(options.station);
        try {
            CliProgress progress;
            readStations(options, collector, progress);
        } catch (const Error &error) {
            printError(error.message());
            return CliUsageError;
        }
        try {
            lines = stationSeries(options, collector);
        } catch (const Error &error) {
            printError(error.message());
            return CliDataError;
        }
    } else {
        try {
            lines = readInput(options.inputs.constFirst());
        } catch (const Error &error) {
            printError(error.message());
            return CliUsageError;
        }
    }
    const RainfallList raw = rawListFromLines(lines);
    printLines(calculationWarnings(raw, options.unit, options.separator));

    std::optional<ReportDocument> report;
    if (!options.reportPath.isEmpty()) {
        try {
            report = loadReportTemplate();
        } catch (const Error &error) {
            printError(error.message());
            return CliUsageError;
        }
    }

    RainfallList data;
    QStringList table;
    try {
        SilentListener listener;
        std::optional<ReportWriter> writer;
        if (report)
            writer.emplace(*report, listener, ReportMaxCharNum, options.separator);
        runReportedCalculation(raw, options.unit, options.separator, listener, writer ? &*writer : nullptr, data,
                               table);
    } catch (const Error &error) {
        printError(error.message());
        return CliDataError;
    }

    try {
        if (!options.allDataPath.isEmpty())
            saveFile(options.allDataPath, allDataCsv(data, options.unit));
        if (!options.standardPath.isEmpty())
            saveFile(options.standardPath, standardCsv(table));
        if (report)
            saveFile(options.reportPath, report->package(*packageKindForPath(options.reportPath)));
        if (!options.chartPath.isEmpty())
            saveCurvePicture(data, options.unit, options.separator, options.chartPath, options.chartFormat,
                             options.chartSize);
    } catch (const Error &error) {
        printError(error.message());
        return CliUsageError;
    }

    QByteArray out;
    for (const QString &line : table)
        out += line.toUtf8() + '\n';
    std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
    return std::fflush(stdout) == 0 ? CliSuccess : CliUsageError;
}

} // namespace pluvex
