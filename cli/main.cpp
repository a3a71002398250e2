// pluvex-cli: the command-line tool. Its own path needs Qt Core and the core library alone; a
// run that asks for a report, a chart picture or a calculation sheet is handed whole to pluvex-cli-gui, which links
// the report, chart and widget libraries.
#include "clirun.h"
#include "clitexts.h"
#include "console.h"
#include "core/messagequote.h"
#include "core/platform.h"
#include "core/qtchinese.h"
#include "core/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace {

int runGuiProgram(pluvex::Console &console)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/pluvex-cli-gui");
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QProcess gui;
    gui.setProcessChannelMode(QProcess::ForwardedChannels);
    gui.setInputChannelMode(QProcess::ForwardedInputChannel);
    gui.start(program, arguments);
    if (!gui.waitForStarted(-1)) {
        console.error(pluvex::clitexts::cannotStart.arg(QDir::toNativeSeparators(program), gui.errorString()));
        return pluvex::CliUsageError;
    }
    gui.waitForFinished(-1);
    if (gui.exitStatus() == QProcess::NormalExit)
        return gui.exitCode();
    // Killed or crashed: its messages, if any, may never have come; the user learns how it ended.
    console.error(pluvex::clitexts::helperDied.arg(QDir::toNativeSeparators(program)).arg(gui.exitCode()));
    return pluvex::CliUsageError;
}

} // namespace

int main(int argc, char *argv[])
{
    pluvex::silenceQtDiagnostics();
    QCoreApplication app(argc, argv);
    pluvex::installQtChineseTexts(app);
    pluvex::Console console;
    if (const QList<pluvex::InterruptedRewrite> rewrites = pluvex::interruptedRewrites(); !rewrites.isEmpty())
        console.warning(pluvex::interruptedRewritesMessage(rewrites));
    // A name that Qt cannot hold would read or write another file.
    if (const std::optional<QString> argument = pluvex::argumentNotText(argc, argv)) {
        pluvex::printUsageError(console, pluvex::clitexts::argumentNotText.arg(pluvex::messageQuote(*argument)));
        return pluvex::CliUsageError;
    }
    int status = pluvex::CliSuccess;
    const std::optional<pluvex::CliOptions> options = pluvex::commandLineOptions(console, status);
    if (!options)
        return status;
    if (!options->reportPath.isEmpty() || !options->chartPath.isEmpty() || !options->volume.sheetPath.isEmpty()) {
        // The outputs are checked here, before the other program reads anything.
        if (pluvex::refuseOutputConflict(*options, console))
            return pluvex::CliUsageError;
        return runGuiProgram(console);
    }
    return pluvex::runCli(*options, console, nullptr);
}
