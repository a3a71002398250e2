#include "clioptions.h"

#include "clioptiontable.h"
#include "clitexts.h"

#include "core/error.h"

#include <QCommandLineParser>
#include <QHash>

#include <algorithm>

namespace pluvex {

namespace {

const CliOption &optionNamed(const QString &name)
{
    for (const CliOption &row : cliOptionTable()) {
        if (row.option.names().contains(name))
            return row;
    }
    Q_UNREACHABLE();
}

// A long option typed with one dash ("-area"), which the parser reads as short options
// a, r, e, a: the error names the option meant.
std::optional<QString> singleDashOption(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')) || argument.startsWith(QLatin1String("--")) || argument.size() < 3)
            continue;
        const QString name = argument.sliced(1).section(QLatin1Char('='), 0, 0);
        for (const CliOption &row : cliOptionTable()) {
            if (row.option.names().contains(name))
                return clitexts::unknownOptionLike.arg(argument, QStringLiteral("--") + name);
        }
    }
    return std::nullopt;
}

// Stores the options in the order given, so that repeated read-offs keep their order.
QString storeOptions(const QCommandLineParser &parser, CliReading &reading)
{
    QHash<const CliOption *, qsizetype> given;
    for (const QString &name : parser.optionNames()) {
        const CliOption &row = optionNamed(name);
        const qsizetype index = given[&row]++;
        if (index > 0 && !row.repeatable)
            return clitexts::givenTwice.arg(optionName(row.option));
        const bool takesValue = !row.option.valueName().isEmpty();
        const QString value = takesValue ? parser.values(name).at(index) : QString();
        if (takesValue && value.isEmpty())
            return clitexts::emptyValue.arg(optionName(row.option));
        if (const QString error = row.store(reading, value); !error.isEmpty())
            return error;
    }
    return QString();
}

// An option given for a run in which it does nothing.
QString optionWithoutEffect(const QCommandLineParser &parser, const CliOptions &options)
{
    const bool station = !options.station.isEmpty();
    const bool summary = !options.summaryPath.isEmpty();
    for (const CliOption &row : cliOptionTable()) {
        if (!parser.isSet(row.option.names().constFirst()))
            continue;
        const QString name = optionName(row.option);
        if (summary && !row.notWithSummary.isEmpty())
            return clitexts::notWith.arg(name, QStringLiteral("--summary"), row.notWithSummary);
        if (station && !row.notWithStation.isEmpty())
            return clitexts::notWith.arg(name, QStringLiteral("--station"), row.notWithStation);
        if (!station && !summary && !row.onlyWithStations.isEmpty())
            return clitexts::onlyWith.arg(name, clitexts::stationsOrSummary, row.onlyWithStations);
    }
    return QString();
}

// The rules of --city, which stands in place of an input: the table holds design rainfalls
// alone, so what needs the daily record is refused.
QString cityConflict(const QCommandLineParser &parser, const CliOptions &options, const CliReading &reading)
{
    if (!parser.positionalArguments().isEmpty())
        return clitexts::cityWithInput;
    for (const QString &name :
         {QStringLiteral("format"), QStringLiteral("unit"), QStringLiteral("all"), QStringLiteral("standard"),
          QStringLiteral("report"), QStringLiteral("chart"), QStringLiteral("depth"), QStringLiteral("simulate"),
          QStringLiteral("capture-curves")}) {
        if (parser.isSet(name))
            return clitexts::notWith.arg(QStringLiteral("--") + name, QStringLiteral("--city"),
                                         clitexts::cityNeedsRecord);
    }
    const bool rate = std::any_of(reading.readOffs.cbegin(), reading.readOffs.cend(),
                                  [](const auto &readOff) { return readOff.first == ReadOffKind::DesignRainfall; });
    if (!rate && options.volume.projectPath.isEmpty())
        return clitexts::cityNeedsQuery;
    return QString();
}

// The rules between options and the inputs.
QString conflict(const QCommandLineParser &parser, const CliOptions &options, const CliReading &reading)
{
    const QString station = !options.station.isEmpty()       ? QStringLiteral("--station")
                            : !options.summaryPath.isEmpty() ? QStringLiteral("--summary")
                                                             : QString();
    if (!station.isEmpty() && options.format == DataFormat::Plain)
        return clitexts::notWith.arg(QStringLiteral("--format plain"), station, clitexts::plainIsNoStation);
    if (parser.isSet(QStringLiteral("window-years")) && options.windowsPath.isEmpty())
        return clitexts::onlyWith.arg(QStringLiteral("--window-years"), QStringLiteral("--windows"), clitexts::ofWindows);
    for (const QString &name : {QStringLiteral("band-runs"), QStringLiteral("seed")}) {
        if (parser.isSet(name) && options.bandPath.isEmpty())
            return clitexts::onlyWith.arg(QStringLiteral("--") + name, QStringLiteral("--band"), clitexts::ofBand);
    }
    if (!options.windowsPath.isEmpty() || !options.bandPath.isEmpty()) {
        const QString study = options.windowsPath.isEmpty() ? QStringLiteral("--band") : QStringLiteral("--windows");
        if (options.station.isEmpty())
            return clitexts::onlyWith.arg(study, QStringLiteral("--station"), clitexts::yearsOfDatedData);
        for (const QString &name : {QStringLiteral("all"), QStringLiteral("standard"), QStringLiteral("report"),
                                   QStringLiteral("chart"), QStringLiteral("rate"), QStringLiteral("depth"),
                                   QStringLiteral("area"), QStringLiteral("runoff"), QStringLiteral("surfaces"),
                                   QStringLiteral("storage")}) {
            if (parser.isSet(name))
                return clitexts::notWith.arg(QStringLiteral("--") + name, study, clitexts::yearStudyWritesOnlyItsFiles);
        }
        if (options.windowsPath == QLatin1String("-") && options.bandPath == QLatin1String("-"))
            return clitexts::notWith.arg(QStringLiteral("--windows -"), QStringLiteral("--band -"),
                                         clitexts::standardOutputTaken);
    }
    if (parser.isSet(QStringLiteral("size")) && options.chartPath.isEmpty())
        return clitexts::onlyWith.arg(QStringLiteral("--size"), QStringLiteral("--chart"), clitexts::sizeOfChart);
    const bool allOut = options.allDataPath == QLatin1String("-");
    const bool standardOut = options.standardPath == QLatin1String("-");
    if (allOut && standardOut)
        return clitexts::bothToStandardOutput;
    if ((!reading.readOffs.empty() || !options.volume.storageTexts.empty()) && (allOut || standardOut)) {
        const QString readOff = reading.readOffs.empty() ? QStringLiteral("--storage")
                                : reading.readOffs.front().first == ReadOffKind::DesignRainfall
                                    ? QStringLiteral("--rate")
                                    : QStringLiteral("--depth");
        return clitexts::notWith.arg(readOff, allOut ? QStringLiteral("--all -") : QStringLiteral("--standard -"),
                                     clitexts::standardOutputTaken);
    }
    const QStringList inputs = parser.positionalArguments();
    if (!options.city.isEmpty())
        return cityConflict(parser, options, reading);
    if (inputs.isEmpty())
        return clitexts::noInput;
    if (station.isEmpty() && inputs.size() > 1)
        return clitexts::oneInput;
    if (!station.isEmpty() && inputs.contains(QStringLiteral("-")))
        return clitexts::stationsFromFiles;
    return QString();
}

} // namespace

std::optional<CliOptions> parseCliOptions(const QStringList &arguments, QChar defaultSeparator, QString &error)
{
    QCommandLineParser parser;
    for (const CliOption &row : cliOptionTable())
        parser.addOption(row.option);
    if (!parser.parse(QStringList{QStringLiteral("pluvex-cli")} + arguments)) {
        error = singleDashOption(arguments).value_or(parser.errorText());
        return std::nullopt;
    }
    CliReading reading;
    reading.options.separator = defaultSeparator;
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
        reading.options.help = parser.isSet(QStringLiteral("help"));
        reading.options.version = !reading.options.help;
        return reading.options;
    }
    error = storeOptions(parser, reading);
    if (error.isEmpty())
        error = optionWithoutEffect(parser, reading.options);
    if (error.isEmpty())
        error = conflict(parser, reading.options, reading);
    if (!error.isEmpty())
        return std::nullopt;
    CliOptions options = reading.options;
    options.inputs = parser.positionalArguments();
    for (const auto &[kind, typed] : reading.readOffs) {
        try {
            options.readOffs.emplace_back(kind, readOffInput(typed, kind, options.separator));
        } catch (const Error &bad) {
            error = clitexts::badReadOff.arg(kind == ReadOffKind::DesignRainfall ? QStringLiteral("--rate")
                                                                                 : QStringLiteral("--depth"),
                                             bad.message());
            return std::nullopt;
        }
    }
    const auto rates = std::count_if(options.readOffs.cbegin(), options.readOffs.cend(),
                                     [](const auto &readOff) { return readOff.first == ReadOffKind::DesignRainfall; });
    if (const std::optional<QString> volumeError =
            finishVolumeOptions(options.volume, options.separator, qsizetype(rates))) {
        error = *volumeError;
        return std::nullopt;
    }
    return options;
}

} // namespace pluvex
