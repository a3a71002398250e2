#include "clirun.h"

#include "chart/chartpicture.h"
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
#include "report/reportedcalculation.h"
#include "report/reporttemplate.h"
#include "report/reportwriter.h"

#include <optional>

namespace pluvex {

namespace {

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
        runReportedCalculation(raw, options.unit, options.separator, listener, writer ? &*writer : nullptr, data,
                               table);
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
