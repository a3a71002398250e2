#include "clirun.h"

#include "chart/chartpicture.h"
#include "clioptions.h"
#include "core/calculation.h"
#include "core/csv.h"
#include "core/error.h"
#include "core/inputfile.h"
#include "core/savefile.h"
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
        runReportedCalculation(rawListFromLines(lines), options.unit, options.separator, listener,
                               writer ? &*writer : nullptr, data, table);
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
