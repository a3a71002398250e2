/*
 * Compares the requested output files with the inputs and with one another, and stops at the first
 * clash. Outputs are gathered in a fixed order of options, inputs are expanded to the files they
 * stand for, and then one pass over the outputs makes both comparisons.
 */
#include "outputconflict.h"

#include "clioptions.h"
#include "clitexts.h"

#include "core/error.h"
#include "core/platform.h"
#include "core/replacedinput.h"
#include "core/stationreader.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

namespace pluvex {

namespace {

struct Output
{
    QString option;
    QString path;
};

QString quoted(const QString &path)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

} // namespace

QString outputConflict(const CliOptions &options)
{
    QList<Output> outputs;
    for (const Output &output : {Output{QStringLiteral("--all"), options.allDataPath},
                                 Output{QStringLiteral("--standard"), options.standardPath},
                                 Output{QStringLiteral("--report"), options.reportPath},
                                 Output{QStringLiteral("--chart"), options.chartPath},
                                 Output{QStringLiteral("--volume-sheet"), options.volume.sheetPath},
                                 Output{QStringLiteral("--capture-curves"), options.volume.captureCurvesPath},
                                 Output{QStringLiteral("--summary"), options.summaryPath},
                                 Output{QStringLiteral("--windows"), options.windowsPath},
                                 Output{QStringLiteral("--band"), options.bandPath}}) {
        // "-" is standard output and has no file to overwrite, so two such outputs never clash
        // here.
        if (!output.path.isEmpty() && output.path != QLatin1String("-"))
            outputs.append(output);
    }

    // A folder of station data stands for the files that would be read from it; a folder
    // without any is reported by the read.
    QStringList inputs;
    // Expanding a folder lets an output be matched against the individual data files inside it.
    for (const QString &input : options.inputs) {
        try {
            inputs += QFileInfo(input).isDir() ? stationDataFiles({input}) : QStringList{input};
        } catch (const Error &) {
        }
    }
    // These two options also name files that are read, so an output must not replace them.
    for (const QString &input : {options.volume.surfacesPath, options.volume.projectPath}) {
        if (!input.isEmpty())
            inputs.append(input);
    }
    QStringList keys;
    for (const Output &output : outputs) {
        // Tested before the comparison between outputs, so a file that breaks both rules is
        // reported as an input.
        if (const std::optional<QString> input = replacedInput(output.path, inputs)) {
            const QString name =
                *input == QLatin1String("-") ? clitexts::standardInput : clitexts::inputFile.arg(quoted(*input));
            return clitexts::outputIsInput.arg(quoted(output.path), output.option, name);
        }
        const QString key = fileIdentity(output.path);
        // Each pass either returns or appends one key, so a position in keys is also the position
        // in outputs. If --all and --standard name one file, the second finds index 0, which leads
        // back to the path and option of --all.
        const qsizetype earlier = keys.indexOf(key);
        if (earlier >= 0) {
            return clitexts::sameOutputs.arg(quoted(outputs.at(earlier).path), outputs.at(earlier).option,
                                             quoted(output.path), output.option);
        }
        keys.append(key);
    }
    return QString();
}

} // namespace pluvex
