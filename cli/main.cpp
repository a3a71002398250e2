#include "clioptions.h"
#include "clirun.h"
#include "core/numbers.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    QString error;
    const std::optional<pluvex::CliOptions> options =
        pluvex::parseCliOptions(arguments, pluvex::decimalSeparator(), error);
    if (!options) {
        const QByteArray text = QByteArrayLiteral("pluvex-cli: ") + error.toUtf8() + "\n\n" + pluvex::cliUsage().toUtf8();
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
        return pluvex::CliUsageError;
    }
    if (options->help) {
        const QByteArray text = pluvex::cliUsage().toUtf8();
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
        return pluvex::CliSuccess;
    }
    return pluvex::runCli(*options);
}
