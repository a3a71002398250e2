#include "clioptions.h"
#include "clirun.h"
#include "console.h"
#include "core/numbers.h"
#include "core/platform.h"

#include <QApplication>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The chart is drawn by the widgets of the program: saving it needs a QApplication, on the
// offscreen platform when there is no display. Everything else runs without a GUI.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char *argv[])
{
    const bool chart = std::any_of(argv + 1, argv + argc, [](const char *argument) {
        return std::strcmp(argument, "--chart") == 0;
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
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    pluvex::Console console;
    QString error;
    const std::optional<pluvex::CliOptions> options =
        pluvex::parseCliOptions(arguments, pluvex::decimalSeparator(), error);
    if (!options) {
        console.error(error + QLatin1Char('\n') + QLatin1Char('\n') + pluvex::cliUsage().chopped(1));
        return pluvex::CliUsageError;
    }
    if (options->help)
        return console.out(pluvex::cliUsage().toUtf8()) ? pluvex::CliSuccess : pluvex::CliUsageError;
    return pluvex::runCli(*options, console);
}
