#include "clirun.h"

#include "clioptions.h"
#include "console.h"
#include "outputconflict.h"
#include "core/calculation.h"
#include "core/csv.h"
#include "core/error.h"
#include "core/inputfile.h"
#include "core/rainunit.h"
#include "core/savefile.h"
#include "core/standardtable.h"
#include "report/reportdocument.h"
#include "report/reportinglistener.h"
#include "report/reporttemplate.h"
#include "report/reportwriter.h"
#include "ui/chartpicture.h"

#include <optional>

namespace pluvex {

namespace {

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

RainfallList readInput(const QString &input)
{
    if (input == QLatin1String("-"))
        return readRainfallStandardInput();
    return readRainfallFile(input);
}

// Writes one CSV output: "-" is standard output, anything else a file.
bool writeOutput(Console &console, const QString &path, const QByteArray &bytes)
{
    if (path == QLatin1String("-"))
        return console.out(bytes);
    saveFile(path, bytes);
    return true;
}

} // namespace

int runCli(const CliOptions &options, Console &console)
{
    const QString conflict = outputConflict(options);
    if (!conflict.isEmpty()) {
        console.error(conflict);
        return CliUsageError;
    }

    RainfallList raw;
    try {
        raw = readInput(options.input);
    } catch (const Error &error) {
        console.error(error.message());
        return CliUsageError;
    }

    std::optional<ReportDocument> report;
    if (!options.reportPath.isEmpty()) {
        try {
            report = loadReportTemplate();
        } catch (const Error &error) {
            console.error(error.message());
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
        table = calculate(raw, data, options, writer ? &*writer : nullptr);
    } catch (const Error &error) {
        console.error(error.message());
        return CliDataError;
    }
    // No curve: nothing is written, so no output suggests that there was a result.
    if (data.isEmpty()) {
        console.error(noRainfallAboveThresholdMessage(options.unit));
        return CliDataError;
    }
    if (table.size() <= 1)
        console.warning(emptyStandardTableMessage());

    try {
        if (!options.allDataPath.isEmpty() && !writeOutput(console, options.allDataPath, allDataCsv(data, options.unit)))
            return CliUsageError;
        if (!options.standardPath.isEmpty() && !writeOutput(console, options.standardPath, standardCsv(table)))
            return CliUsageError;
        if (report)
            saveFile(options.reportPath, report->package(*packageKindForPath(options.reportPath)));
        if (!options.chartPath.isEmpty())
            saveCurvePicture(data, options.unit, options.separator, options.chartPath, options.chartFormat,
                             options.chartSize);
    } catch (const Error &error) {
        console.error(error.message());
        return CliUsageError;
    }

    // Standard output carries the table unless a CSV file goes there instead.
    if (options.allDataPath != QLatin1String("-") && options.standardPath != QLatin1String("-")) {
        QByteArray out;
        for (const QString &line : table)
            out += line.toUtf8() + '\n';
        console.out(out);
    }
    return console.failed() ? CliUsageError : CliSuccess;
}

} // namespace pluvex
