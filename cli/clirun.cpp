#include "clirun.h"

#include "clioptions.h"
#include "cliprogress.h"
#include "clitexts.h"
#include "core/csv.h"
#include "core/datawarnings.h"
#include "core/error.h"
#include "core/inputfile.h"
#include "core/numbers.h"
#include "core/rainunit.h"
#include "core/runcalculation.h"
#include "core/savefile.h"
#include "core/stationcollectors.h"
#include "core/stationsummary.h"
#include "core/stationtexts.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <optional>

namespace pluvex {

namespace {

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
            printCliError(error.message());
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
        printCliError(error.message());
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

RainfallList readInput(const QString &input)
{
    if (input != QLatin1String("-"))
        return readRainfallList(input);
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot read standard input. %1").arg(in.errorString()));
    return rawListFromBytes(in.readAll());
}

} // namespace

void printCliError(const QString &message)
{
    const QByteArray bytes = QByteArrayLiteral("pluvex-cli: ") + message.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}

void printUsageError(const QString &error)
{
    const QByteArray text = QByteArrayLiteral("pluvex-cli: ") + error.toUtf8() + "\n\n" + cliUsage().toUtf8();
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
}

std::optional<CliOptions> commandLineOptions(int &status)
{
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QString error;
    std::optional<CliOptions> options = parseCliOptions(arguments, decimalSeparator(), error);
    if (!options) {
        printUsageError(error);
        status = CliUsageError;
        return std::nullopt;
    }
    if (options->help) {
        const QByteArray text = cliUsage().toUtf8();
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
        status = CliSuccess;
        return std::nullopt;
    }
    return options;
}

int runCli(const CliOptions &given, CliDocuments *documents)
{
    if (!given.summaryPath.isEmpty())
        return runSummary(given);
    CliOptions options = given;
    RainfallList raw;
    if (isStationRun(options)) {
        if (options.station.isEmpty()) {
            printCliError(clitexts::stationNeeded.arg(options.inputs.constFirst()));
            return CliUsageError;
        }
        // A station's series is in millimetres, whatever --unit says.
        options.unit = RainUnitMillimetre;
        StationDaysCollector collector(options.station);
        try {
            CliProgress progress;
            readStations(options, collector, progress);
        } catch (const Error &error) {
            printCliError(error.message());
            return CliUsageError;
        }
        try {
            raw = rawListFromLines(stationSeries(options, collector));
        } catch (const Error &error) {
            printCliError(error.message());
            return CliDataError;
        }
    } else {
        try {
            raw = readInput(options.inputs.constFirst());
        } catch (const Error &error) {
            printCliError(error.message());
            return CliUsageError;
        }
    }
    printLines(calculationWarnings(raw, options.unit, options.separator));

    try {
        if (documents)
            documents->prepare();
    } catch (const Error &error) {
        printCliError(error.message());
        return CliUsageError;
    }

    RainfallList data;
    QStringList table;
    try {
        if (documents) {
            documents->calculate(raw, options.unit, data, table);
        } else {
            SilentListener listener;
            runCalculation(raw, options.unit, options.separator, listener, data, table);
        }
    } catch (const Error &error) {
        printCliError(error.message());
        return CliDataError;
    }
    raw.clear(); // the results keep the texts they need

    try {
        if (!options.allDataPath.isEmpty())
            saveFile(options.allDataPath, allDataCsv(data, options.unit));
        if (!options.standardPath.isEmpty())
            saveFile(options.standardPath, standardCsv(table));
        if (documents)
            documents->save(data, options.unit);
    } catch (const Error &error) {
        printCliError(error.message());
        return CliUsageError;
    }

    QByteArray out;
    for (const QString &line : table)
        out += line.toUtf8() + '\n';
    std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
    return std::fflush(stdout) == 0 ? CliSuccess : CliUsageError;
}

} // namespace pluvex
