#include "outputconflict.h"

#include "clioptions.h"

#include "core/fileidentity.h"

#include <QDir>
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
                                 Output{QStringLiteral("--chart"), options.chartPath}}) {
        if (!output.path.isEmpty() && output.path != QLatin1String("-"))
            outputs.append(output);
    }

    const bool standardInput = options.input == QLatin1String("-");
    const QString inputKey = standardInput ? standardInputIdentity() : fileIdentity(options.input);
    QStringList keys;
    for (const Output &output : outputs) {
        const QString key = fileIdentity(output.path);
        if (!inputKey.isEmpty() && key == inputKey) {
            const QString input = standardInput ? QStringLiteral("the standard input") : QStringLiteral("the input file %1").arg(quoted(options.input));
            return QStringLiteral("the output file %1 (%2) is %3").arg(quoted(output.path), output.option, input);
        }
        const qsizetype earlier = keys.indexOf(key);
        if (earlier >= 0) {
            return QStringLiteral("the output files %1 (%2) and %3 (%4) are the same file")
                .arg(quoted(outputs.at(earlier).path), outputs.at(earlier).option, quoted(output.path), output.option);
        }
        keys.append(key);
    }
    return QString();
}

} // namespace pluvex
