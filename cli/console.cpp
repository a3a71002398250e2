/*
 * Sends all output through the stream writers, which return a reason on failure and nothing on
 * success. Failed output is reported through the same path as ordinary errors.
 */
#include "console.h"

#include "clitexts.h"

#include "core/platform.h"
#include "core/streamwrite.h"

#include <QtGlobal>

#include <cstdio>
#include <optional>

namespace pluvex {

Console::Console()
{
    // The CSV files keep their CR LF as they are.
    setBinaryStandardOutput();
}

void silenceQtDiagnostics()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

bool Console::out(QByteArrayView bytes)
{
    return outcome(writeStreamBytes(stdout, bytes));
}

bool Console::outText(const QString &text)
{
    return outcome(writeStreamText(stdout, text));
}

bool Console::outcome(const std::optional<QString> &reason)
{
    if (!reason)
        return true;
    error(clitexts::cannotWriteStandardOutput.arg(*reason));
    // Set here as well, because error() marks a failure only if standard error refuses the message
    // too.
    m_failed = true;
    return false;
}

void Console::error(const QString &message)
{
    note(QStringLiteral("pluvex-cli: ") + message);
}

void Console::warning(const QString &message)
{
    note(QStringLiteral("警告：") + message);
}

void Console::note(const QString &line)
{
    // A returned reason means failure. With no stream left to report it on, only the flag records
    // it.
    if (writeStreamText(stderr, line + QLatin1Char('\n')))
        m_failed = true;
}

} // namespace pluvex
