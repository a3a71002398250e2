#include "clirun.h"

#include "clioptions.h"
#include "core/csv.h"
#include "core/error.h"
#include "core/inputfile.h"
#include "core/numbers.h"
#include "core/runcalculation.h"
#include "core/savefile.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <optional>

namespace pluvex {

namespace {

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

int runCli(const CliOptions &options, CliDocuments *documents)
{
    RainfallList raw;
    try {
        raw = readInput(options.input);
    } catch (const Error &error) {
        printCliError(error.message());
        return CliUsageError;
    }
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
            documents->calculate(raw, data, table);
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
            documents->save(data);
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
