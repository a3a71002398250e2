#include "clioptions.h"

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

} // namespace

QString cliUsage()
{
    return QStringLiteral(
        "Usage: pluvex-cli [options] INPUT\n"
        "Computes the annual runoff total volume control rate curve of a daily rainfall file\n"
        "(one value per line; INPUT - reads standard input) and prints the standard table.\n"
        "\n"
        "Options:\n"
        "  --unit mm|0.1mm            unit of the input values (default mm)\n"
        "  --decimal-separator C      decimal separator of the input values (default: the system's)\n"
        "  --all FILE                 write the all-data CSV file\n"
        "  --standard FILE            write the standard-table CSV file\n"
        "  --report FILE              write the calculation report (FILE ending in .docx or .dotx)\n"
        "  --chart FILE               save the chart of the curve as a picture; the extension of\n"
        "                             FILE picks the format: .emf, .wmf, .bmp, .png or .svg\n"
        "  --size WxH                 size of the chart picture in pixels (default 513x472)\n"
        "  --help                     show this text\n"
        "\n"
        "Exit status: 0 success, 1 the data cannot be computed, 2 bad usage or a file that\n"
        "cannot be read or written.\n");
}

std::optional<CliOptions> parseCliOptions(const QStringList &arguments, QChar defaultSeparator, QString &error)
{
    CliOptions options;
    options.separator = defaultSeparator;
    QStringList inputs;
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
    if (inputs.size() != 1) {
        error = inputs.isEmpty() ? QStringLiteral("no INPUT given") : QStringLiteral("more than one INPUT given");
        return std::nullopt;
    }
    options.input = inputs.constFirst();
    return options;
}

} // namespace pluvex
