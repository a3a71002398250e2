#include "clirunner.h"

#include <QFile>
#include <QProcess>

Run runCli(const QStringList &arguments, const QByteArray &input)
{
    return runCli(arguments, Streams{input, {}, {}, {}});
}

Run runCli(const QStringList &arguments, const Streams &streams)
{
    QProcess process;
    if (!streams.inputFile.isEmpty())
        process.setStandardInputFile(streams.inputFile);
    if (!streams.outputFile.isEmpty())
        process.setStandardOutputFile(streams.outputFile);
    if (!streams.errorFile.isEmpty())
        process.setStandardErrorFile(streams.errorFile);
    process.start(QStringLiteral(PLUVEX_CLI), arguments);
    if (streams.inputFile.isEmpty()) {
        process.write(streams.input);
        process.closeWriteChannel();
    }
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
