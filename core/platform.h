#pragma once

#include <QByteArray>
#include <QString>

// Everything that differs between Windows and the other systems. Each system has its own
// implementation file (platform_windows.cpp, platform_unix.cpp); nothing else asks which
// system it runs on.
namespace pluvex {

// Text of a file that has no byte-order mark, decoded without error checking: in the system's
// ANSI code page on Windows; on systems without one, as UTF-8 when the bytes are valid UTF-8,
// otherwise as GBK (code page 936).
QString decodeUnmarkedText(const QByteArray &bytes);

// Text in the system's ANSI code page, GBK where the system has none. A character that the
// code page cannot represent is written as "?".
QByteArray encodeAnsi(const QString &text);

// Text in GBK on every system, a character that GBK cannot represent written as "?".
QByteArray encodeGbk(const QString &text);

// Where the last component of a path starts: after the last "/", and on Windows also after
// the last "\\" or drive colon.
qsizetype fileNameStart(const QString &path);

// Whether the desktop names a program that opens the file's type. On Windows the shell
// answers only when the file is opened, so this is always true there.
bool hasDefaultProgramFor(const QString &path);

// Whether standard error is a terminal (a console window on Windows).
bool standardErrorIsTerminal();

// Whether windows can be shown: always on Windows; elsewhere when an X11 or Wayland display
// is named in the environment.
bool hasWindowSystem();

// Whether file dialogs are the system's own: on Windows they are; elsewhere Qt's dialog keeps
// the same look and behaviour on every desktop.
bool usesNativeFileDialogs();

} // namespace pluvex
