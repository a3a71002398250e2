// pluvex-cli-gui: the runs of pluvex-cli that write a report, a chart picture or a calculation
// sheet.
#include "clidocuments.h"
#include "clirun.h"
#include "console.h"
#include "core/platform.h"
#include "core/qtchinese.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The chart is drawn by the widgets of the program: saving it, alone or in the calculation
// sheet, needs a QApplication, on the offscreen platform when there is no display. The report
// needs no GUI.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char *argv[])
{
    const bool chart = std::any_of(argv + 1, argv + argc, [](const char *argument) {
        return std::strcmp(argument, "--chart") == 0 || std::strcmp(argument, "--volume-sheet") == 0;
    });
    if (!chart)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (!pluvex::hasWindowSystem() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    // Standard error carries our messages alone: Qt's warning about a missing runtime folder
    // (a run without a login session) is not one of them. The folder outlives the application.
    pluvex::silenceQtDiagnostics();
    const std::unique_ptr<QTemporaryDir> runtimeFolder = pluvex::providePrivateRuntimeFolder();
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    pluvex::installQtChineseTexts(*app);
    pluvex::Console console;
    int status = pluvex::CliSuccess;
    const std::optional<pluvex::CliOptions> options = pluvex::commandLineOptions(console, status);
    if (!options)
        return status;
    QString error;
    std::optional<pluvex::ReportAndChart> documents = pluvex::ReportAndChart::forOptions(*options, error);
    if (!documents) {
        pluvex::printUsageError(console, error);
        return pluvex::CliUsageError;
    }
    return pluvex::runCli(*options, console, &*documents);
}
