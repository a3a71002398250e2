// pluvex-cli: the command-line tool. Its own path needs Qt Core and the core library alone; a
// run that asks for a report or a chart picture is handed whole to pluvex-cli-gui, which links
// the report, chart and widget libraries.
#include "clirun.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace {

int runGuiProgram()
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/pluvex-cli-gui");
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QProcess gui;
    gui.setProcessChannelMode(QProcess::ForwardedChannels);
    gui.setInputChannelMode(QProcess::ForwardedInputChannel);
    gui.start(program, arguments);
    if (!gui.waitForStarted(-1)) {
        pluvex::printCliError(
            QStringLiteral("Cannot start \"%1\". %2").arg(QDir::toNativeSeparators(program), gui.errorString()));
        return pluvex::CliUsageError;
    }
    gui.waitForFinished(-1);
    return gui.exitStatus() == QProcess::NormalExit ? gui.exitCode() : pluvex::CliUsageError;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    int status = pluvex::CliSuccess;
    const std::optional<pluvex::CliOptions> options = pluvex::commandLineOptions(status);
    if (!options)
        return status;
    if (!options->reportPath.isEmpty() || !options->chartPath.isEmpty())
        return runGuiProgram();
    return pluvex::runCli(*options, nullptr);
}
