#include "clirun.h"

#include "clioptions.h"
#include "core/calculation.h"
#include "core/csv.h"
#include "core/error.h"
#include "core/inputfile.h"
#include "core/ratecurve.h"
#include "core/savefile.h"
#include "core/standardtable.h"
#include "report/reportdocument.h"
#include "report/reportinglistener.h"
#include "report/reporttemplate.h"
#include "report/reportwriter.h"
#include "ui/chartpicture.h"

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

// Computes the rates and the standard table; with a writer, the report's tables are written
// along the way.
QStringList calculate(const RainfallList &raw, RainfallList &data, const CliOptions &options, ReportWriter *writer)
{
    SilentListener silent;
    if (!writer) {
        calculateRates(raw, data, options.unit, options.separator, silent);
        return makeStandardTable(data, options.unit, options.separator);
    }
    writer->writeRawData(raw);
    ReportingListener listener(silent, *writer, data);
    calculateRates(raw, data, options.unit, options.separator, listener);
    QStringList table = makeStandardTable(data, options.unit, options.separator);
    writer->writeStandardTable(table);
    return table;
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

// One line per read-off, in the order given: "17.83" for a rate, "86.41%" for a rainfall.
QStringList readOffLines(const RainfallList &data, const CliOptions &options)
{
    const std::vector<RatePoint> curve = readRateCurve(data, options.separator).value_or(std::vector<RatePoint>());
    QStringList lines;
    for (const auto &[kind, input] : options.readOffs)
        lines.append(readOffResultText(kind, readOff(curve, kind, input), options.separator));
    return lines;
}

} // namespace

int runCli(const CliOptions &options)
{
    QStringList lines;
    try {
        lines = readInput(options.input);
    } catch (const Error &error) {
        printError(error.message());
        return CliUsageError;
    }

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
        table = calculate(rawListFromLines(lines), data, options, writer ? &*writer : nullptr);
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

    QStringList printed = table;
    if (!options.readOffs.empty()) {
        try {
            printed = readOffLines(data, options);
        } catch (const Error &error) {
            printError(error.message());
            return CliDataError;
        }
    }
    QByteArray out;
    for (const QString &line : printed)
        out += line.toUtf8() + '\n';
    std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
    return std::fflush(stdout) == 0 ? CliSuccess : CliUsageError;
}

} // namespace pluvex
