#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace pluvex {

// Standard output and standard error of the command-line tool. Every write is flushed at once
// and checked: a stream that refuses its bytes (a full disk, a closed pipe) is reported with the
// system's reason on standard error where that still works, and marks the run as failed.
class Console
{
public:
    Console();

    // Writes bytes (a CSV file) to standard output as they are; false when they could not be
    // written.
    bool out(QByteArrayView bytes);
    // Writes text (the table, the help) to standard output, in the console's characters on a
    // Windows console and as UTF-8 elsewhere; false when it could not be written.
    bool outText(const QString &text);
    // "pluvex-cli: MESSAGE" on a line of standard error.
    void error(const QString &message);
    // "警告：MESSAGE" on a line of standard error.
    void warning(const QString &message);
    // A line for the user on standard error, as it stands (the quality summary, warnings).
    void note(const QString &line);

    // True once any write to either stream failed.
    bool failed() const { return m_failed; }

private:
    // Reports a failed write to standard output; true when there was none.
    bool outcome(const std::optional<QString> &reason);

    bool m_failed = false;
};

// Keeps Qt's own diagnostic lines (a runtime folder it dislikes, a font it lacks) off standard
// error, which carries the program's messages alone. Call before the application is made.
void silenceQtDiagnostics();

} // namespace pluvex
