#include "console.h"

#include "core/platform.h"

#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <optional>

namespace pluvex {

namespace {

// Writes and flushes; on failure returns the system's reason.
std::optional<QString> writeAll(std::FILE *stream, QByteArrayView bytes)
{
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, std::size_t(bytes.size()), stream) == std::size_t(bytes.size());
    if (std::fflush(stream) == 0 && written)
        return std::nullopt;
    const int error = errno;
    std::clearerr(stream);
    return qt_error_string(error);
}

} // namespace

Console::Console()
{
    // The CSV files keep their CR LF as they are.
    setBinaryStandardOutput();
}

bool Console::out(QByteArrayView bytes)
{
    const std::optional<QString> reason = writeAll(stdout, bytes);
    if (!reason)
        return true;
    error(QStringLiteral("Cannot write to standard output. %1").arg(*reason));
    m_failed = true;
    return false;
}

void Console::error(const QString &message)
{
    const QByteArray line = QByteArrayLiteral("pluvex-cli: ") + message.toUtf8() + '\n';
    if (writeAll(stderr, line))
        m_failed = true;
}

void Console::warning(const QString &message)
{
    note(QStringLiteral("警告：") + message);
}

void Console::note(const QString &line)
{
    if (writeAll(stderr, line.toUtf8() + '\n'))
        m_failed = true;
}

} // namespace pluvex
