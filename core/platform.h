#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringDecoder>

#include <cstdio>
#include <memory>
#include <optional>

class QFileDevice;
class QTemporaryDir;

// Everything that differs between Windows and the other systems. Each system has its own
// implementation file (platform_windows.cpp, platform_unix.cpp); nothing else asks which
// system it runs on.
namespace pluvex {

// The decoder of a file that has no byte-order mark, without error checking: the system's ANSI
// code page on Windows; on systems without one, UTF-8 when the whole file is valid UTF-8
// (`fileIsUtf8`), otherwise GBK (code page 936).
QStringDecoder unmarkedTextDecoder(bool fileIsUtf8, QStringConverter::Flags flags);

// Whether that decoder reads a file of valid UTF-8 as UTF-8: always on systems without an ANSI
// code page; on Windows only when the ANSI code page is UTF-8.
bool readsValidUtf8AsUtf8();

// Text in the system's ANSI code page, GBK where the system has none. A character that the
// code page cannot represent is written as "?".
QByteArray encodeAnsi(const QString &text);

// Text in GBK on every system, a character that GBK cannot represent written as "?".
QByteArray encodeGbk(const QString &text);

// GBK bytes as text on every system, a byte sequence that GBK does not hold as U+FFFD.
QString decodeGbk(QByteArrayView bytes);

// Where the last component of a path starts: after the last "/", and on Windows also after
// the last "\\" or drive colon.
qsizetype fileNameStart(const QString &path);

// Whether the desktop names a program that opens the file's type. On Windows the shell
// answers only when the file is opened, so this is always true there.
bool hasDefaultProgramFor(const QString &path);

// Whether standard error is a terminal (a console window on Windows).
bool standardErrorIsTerminal();

// Whether a standard stream is a Windows console window, which shows text in its own code page
// (936 on a Chinese system) and so would garble UTF-8 bytes. Never on other systems, whose
// terminals take UTF-8.
bool isConsole(std::FILE *stream);

// Writes text for the user to a standard stream and flushes it: to a console window as UTF-16
// through WriteConsoleW, so that it reads right whatever the console's code page; to anything
// else (files, pipes, the terminals of other systems) as UTF-8 bytes, unchanged. On failure
// returns the system's reason.
std::optional<QString> writeStreamText(std::FILE *stream, const QString &text);

// Writes text over the line the cursor is on, for a counter that counts on in place: back to
// the line's start, the text, the rest of the line cleared. Terminals clear it on the escape
// sequence "\x1b[K"; a Windows console may show that sequence as it stands (Wine's, and
// Windows' before 10), so there the console's own calls clear it. A failed write is not
// reported: such a line is a counter, not a result.
void writeOverLine(std::FILE *stream, const QString &text);

// Whether windows can be shown: always on Windows; elsewhere when an X11 or Wayland display
// is named in the environment.
bool hasWindowSystem();

// A private runtime folder for Qt's window system when the session names none
// (XDG_RUNTIME_DIR), set in the environment before the application starts; without it Qt
// warns on standard error. Nothing where the session names one, and nothing on Windows,
// which has no such folder. The folder is removed with the returned object.
std::unique_ptr<QTemporaryDir> providePrivateRuntimeFolder();

// The system's temporary folder as the environment names it (TMPDIR; TEMP on Windows), for a
// message when that folder is missing.
QString temporaryFolderSetting();

// One text per file, however its path is spelled: the device and inode where the file exists
// (on Windows the volume and file index), otherwise the resolved folder and the name (on
// Windows the folder's identity and the name in one case). Two paths name the same file when
// their identities are equal.
QString fileIdentity(const QString &path);

// The identity of the file behind standard input, or an empty text when it is no file.
QString standardInputIdentity();

// Writes what the system holds of an open file to the disk (fsync, FlushFileBuffers), so that
// it outlives the program and the system; false on failure, with the reason in errno's text.
bool syncFile(QFileDevice &file);

// The first of the program's arguments whose bytes Qt cannot hold as text (on systems where
// arguments are bytes: a name that is not valid UTF-8), as Qt shows it; nothing when every
// argument is held exactly. Such an argument, as a path, would name another file or none.
std::optional<QString> argumentNotText(int argc, char **argv);

// Whether the last component of `path` may stand for a name that Qt could not decode exactly:
// its folder holds an entry whose bytes are not valid in the system's encoding and that reads
// as that component. Never on Windows, whose names are UTF-16 as Qt's are.
bool namesUndecodableFile(const QString &path);

// The names in a folder that Qt cannot decode exactly, as Qt shows them (U+FFFD for the bytes
// it cannot read). Qt's listings leave such names out. None on Windows.
QStringList undecodableNames(const QString &folder);

// The system's reason why a folder cannot be listed (no permission), or nothing when it can.
std::optional<QString> folderListingError(const QString &folder);

// Asks for a block of memory to be mapped in large pages where the system can: a block of many
// megabytes then costs a few page faults instead of one per 4 KB. Only advice; nothing on Windows.
void adviseLargePages(void *block, std::size_t size);

// Standard output passes bytes as they are (no CR added before LF on Windows).
void setBinaryStandardOutput();

// Whether file dialogs are the system's own: on Windows they are; elsewhere Qt's dialog keeps
// the same look and behaviour on every desktop.
bool usesNativeFileDialogs();

} // namespace pluvex
