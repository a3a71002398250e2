#include "clioptions.h"

#include "core/error.h"
#include "core/rainunit.h"

#include <QRegularExpression>

namespace pluvex {

namespace {

// "WxH" with both sides from 1 to 10000 pixels.
std::optional<QSize> pictureSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < 1 || size.height() < 1 || size.width() > 10000 || size.height() > 10000)
        return std::nullopt;
    return size;
}

// The options that do not go together with --station or --summary.
std::optional<QString> stationConflict(const CliOptions &options)
{
    const bool station = !options.station.isEmpty();
    const bool summary = !options.summaryPath.isEmpty();
    if (station && summary)
        return QStringLiteral("--station and --summary do not go together");
    if ((station || summary) && options.format == DataFormat::Plain)
        return QStringLiteral("--format plain does not go with --station or --summary");
    if (options.years && !station && !summary)
        return QStringLiteral("--years needs --station or --summary");
    if (summary && (!options.allDataPath.isEmpty() || !options.standardPath.isEmpty() ||
                    !options.reportPath.isEmpty() || !options.chartPath.isEmpty()))
        return QStringLiteral("--summary does not go with --all, --standard, --report or --chart");
    return std::nullopt;
}

} // namespace

QString cliUsage()
{
    return QStringLiteral(
        "Usage: pluvex-cli [options] INPUT\n"
        "       pluvex-cli --station ID [--years A-B] [options] PATH...\n"
        "       pluvex-cli --summary FILE [--years A-B] PATH...\n"
        "Computes the annual runoff total volume control rate curve of a daily rainfall file\n"
        "(one value per line; INPUT - reads standard input) and prints the standard table.\n"
        "Station data (the national daily data set's monthly PRE-13011 files or the data\n"
        "portal's CSV; PATH a file or a folder) give the series of one station, or with\n"
        "--summary a CSV of the design rainfall of every station.\n"
        "\n"
        "Options:\n"
        "  --format auto|plain|cma|portal  format of the input (default auto: from the content)\n"
        "  --station ID               the station whose daily rainfall is computed\n"
        "  --years A-B                the years used (default: the latest 30 with data)\n"
        "  --summary FILE             write the design rainfall of every station to FILE\n"
        "  --unit mm|0.1mm            unit of a plain file's values (default mm)\n"
        "  --decimal-separator C      decimal separator of the input values (default: the system's)\n"
        "  --all FILE                 write the all-data CSV file (FILE - writes it to standard\n"
        "                             output instead of the table)\n"
        "  --standard FILE            write the standard-table CSV file (FILE - as for --all;\n"
        "                             at most one of the two can be -)\n"
        "  --report FILE              write the calculation report (FILE ending in .docx or .dotx)\n"
        "  --chart FILE               save the chart of the curve as a picture; the extension of\n"
        "                             FILE picks the format: .emf, .wmf, .bmp, .png or .svg\n"
        "  --size WxH                 size of the chart picture in pixels (default 513x472)\n"
        "  --rate R                   print the design rainfall at the control rate R (0 to 100),\n"
        "                             such as 17.83, instead of the standard table\n"
        "  --depth D                  print the control rate of the daily rainfall D, such as\n"
        "                             86.41%, instead of the standard table\n"
        "                             (--rate and --depth may be repeated; printed in order)\n") +
        volumeUsage() +
        QStringLiteral("  --help                     show this text\n"
        "\n"
        "An output may be neither the input file nor another output.\n"
        "\n"
        "Exit status: 0 success; 1 the data cannot be computed (a value that is not a number,\n"
        "or no day above 2 mm: nothing is written); 2 bad usage, or a file or standard stream\n"
        "that cannot be read or written.\n");
}

std::optional<CliOptions> parseCliOptions(const QStringList &arguments, QChar defaultSeparator, QString &error)
{
    CliOptions options;
    options.separator = defaultSeparator;
    QStringList inputs;
    // The typed read-offs, read once the decimal separator is known.
    std::vector<std::pair<ReadOffKind, QString>> readOffTexts;
    bool sizeGiven = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        auto value = [&](QString &target) {
            if (i + 1 >= arguments.size()) {
                error = QStringLiteral("%1 needs a value").arg(argument);
                return false;
            }
            target = arguments.at(++i);
            return true;
        };
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
        } else if (argument == QLatin1String("--unit")) {
            QString unit;
            if (!value(unit))
                return std::nullopt;
            if (unit == QLatin1String("mm")) {
                options.unit = RainUnitMillimetre;
            } else if (unit == QLatin1String("0.1mm")) {
                options.unit = RainUnitTenthMillimetre;
            } else {
                error = QStringLiteral("--unit must be mm or 0.1mm, not '%1'").arg(unit);
                return std::nullopt;
            }
        } else if (argument == QLatin1String("--decimal-separator")) {
            QString separator;
            if (!value(separator))
                return std::nullopt;
            if (separator.size() != 1) {
                error = QStringLiteral("--decimal-separator must be one character, not '%1'").arg(separator);
                return std::nullopt;
            }
            options.separator = separator.at(0);
        } else if (argument == QLatin1String("--format")) {
            QString name;
            if (!value(name))
                return std::nullopt;
            const std::optional<DataFormat> format = dataFormatNamed(name);
            if (!format) {
                error = QStringLiteral("--format must be auto, plain, cma or portal, not '%1'").arg(name);
                return std::nullopt;
            }
            options.format = *format;
        } else if (argument == QLatin1String("--station")) {
            if (!value(options.station))
                return std::nullopt;
        } else if (argument == QLatin1String("--years")) {
            QString years;
            if (!value(years))
                return std::nullopt;
            options.years = parseYearRange(years);
            if (!options.years) {
                error = QStringLiteral("--years must be A-B with A <= B, such as 1991-2020, not '%1'").arg(years);
                return std::nullopt;
            }
        } else if (argument == QLatin1String("--summary")) {
            if (!value(options.summaryPath))
                return std::nullopt;
        } else if (argument == QLatin1String("--all")) {
            if (!value(options.allDataPath))
                return std::nullopt;
        } else if (argument == QLatin1String("--standard")) {
            if (!value(options.standardPath))
                return std::nullopt;
        } else if (argument == QLatin1String("--report")) {
            if (!value(options.reportPath))
                return std::nullopt;
        } else if (argument == QLatin1String("--chart")) {
            if (!value(options.chartPath))
                return std::nullopt;
        } else if (argument == QLatin1String("--size")) {
            QString size;
            if (!value(size))
                return std::nullopt;
            const std::optional<QSize> parsed = pictureSize(size);
            if (!parsed) {
                error = QStringLiteral("--size must be WxH with each side from 1 to 10000 pixels, not '%1'").arg(size);
                return std::nullopt;
            }
            options.chartSize = *parsed;
            sizeGiven = true;
        } else if (argument == QLatin1String("--rate") || argument == QLatin1String("--depth")) {
            QString typed;
            if (!value(typed))
                return std::nullopt;
            readOffTexts.emplace_back(argument == QLatin1String("--rate") ? ReadOffKind::DesignRainfall
                                                                          : ReadOffKind::ControlRate,
                                      typed);
        } else if (isVolumeOption(argument)) {
            QString typed;
            if (!value(typed))
                return std::nullopt;
            addVolumeOption(options.volume, argument, typed, qsizetype(readOffTexts.size()));
        } else if (argument.startsWith(QLatin1String("--"))) {
            error = QStringLiteral("unknown option %1").arg(argument);
            return std::nullopt;
        } else {
            inputs.append(argument);
        }
    }
    if (options.help)
        return options;
    if (sizeGiven && options.chartPath.isEmpty()) {
        error = QStringLiteral("--size needs --chart");
        return std::nullopt;
    }
    if (options.allDataPath == QLatin1String("-") && options.standardPath == QLatin1String("-")) {
        error = QStringLiteral("only one of --all and --standard can write to standard output (-)");
        return std::nullopt;
    }
    if (const std::optional<QString> conflict = stationConflict(options)) {
        error = *conflict;
        return std::nullopt;
    }
    const bool station = !options.station.isEmpty() || !options.summaryPath.isEmpty();
    if (inputs.isEmpty() || (inputs.size() > 1 && !station)) {
        error = inputs.isEmpty() ? QStringLiteral("no INPUT given") : QStringLiteral("more than one INPUT given");
        return std::nullopt;
    }
    if (station && inputs.contains(QStringLiteral("-"))) {
        error = QStringLiteral("station data are read from files, not from standard input");
        return std::nullopt;
    }
    options.inputs = inputs;
    for (const auto &[kind, typed] : readOffTexts) {
        try {
            options.readOffs.emplace_back(kind, readOffInput(typed, kind, options.separator));
        } catch (const Error &bad) {
            error = QStringLiteral("%1: %2").arg(kind == ReadOffKind::DesignRainfall ? QStringLiteral("--rate")
                                                                                     : QStringLiteral("--depth"),
                                                 bad.message());
            return std::nullopt;
        }
    }
    if (const std::optional<QString> volumeError = finishVolumeOptions(
            options.volume, options.separator, qsizetype(options.readOffs.size()), !options.summaryPath.isEmpty())) {
        error = *volumeError;
        return std::nullopt;
    }
    return options;
}

} // namespace pluvex
