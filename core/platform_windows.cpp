#include "platform.h"

#include "streamwrite.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <io.h>

#include <windows.h>

// Windows: the ANSI code page is the system's own (GetACP); conversions go through Win32.
namespace pluvex {

namespace {

constexpr UINT gbkCodePage = 936;

// Win32 conversions take int lengths: a longer text goes in pieces, each ending after a line
// feed where there is one (a line feed is never part of a multi-byte character).
constexpr qsizetype pieceLimit = INT_MAX / 4;

template <typename Char>
int pieceLength(const Char *data, qsizetype size)
{
    if (size <= pieceLimit)
        return int(size);
    for (qsizetype i = pieceLimit; i > 0; --i) {
        if (data[i - 1] == Char('\n'))
            return int(i);
    }
    return int(pieceLimit);
}

QString decode(UINT codePage, const QByteArray &bytes)
{
    QString text;
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const int length = pieceLength(data, left);
        const int units = MultiByteToWideChar(codePage, 0, data, length, nullptr, 0);
        const qsizetype start = text.size();
        text.resize(start + units);
        MultiByteToWideChar(codePage, 0, data, length, reinterpret_cast<wchar_t *>(text.data() + start), units);
        data += length;
        left -= length;
    }
    return text;
}

// A character outside the Basic Multilingual Plane becomes one "?", as any other character
// that an ANSI code page lacks; Win32 would write one for each half of its surrogate pair.
QString withSupplementaryAsQuestionMarks(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result += QLatin1Char('?');
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

QByteArray encode(UINT codePage, const QString &text)
{
    const bool utf8 = codePage == CP_UTF8;
    const QString source = utf8 ? text : withSupplementaryAsQuestionMarks(text);
    // Without WC_NO_BEST_FIT_CHARS Win32 writes a look-alike ("8" for "∞"): a silent change.
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char *questionMark = utf8 ? nullptr : "?";
    QByteArray bytes;
    const wchar_t *data = reinterpret_cast<const wchar_t *>(source.utf16());
    qsizetype left = source.size();
    while (left > 0) {
        int length = pieceLength(data, left);
        if (length < left && QChar::isHighSurrogate(char16_t(data[length - 1])))
            --length;
        const int size = WideCharToMultiByte(codePage, flags, data, length, nullptr, 0, questionMark, nullptr);
        const qsizetype start = bytes.size();
        bytes.resize(start + size);
        WideCharToMultiByte(codePage, flags, data, length, bytes.data() + start, size, questionMark, nullptr);
        data += length;
        left -= length;
    }
    return bytes;
}

} // namespace

QStringDecoder unmarkedTextDecoder(bool, QStringConverter::Flags flags)
{
    // Qt's System converter is the ANSI code page (CP_ACP) on Windows.
    return QStringDecoder(QStringConverter::System, flags);
}

bool readsValidUtf8AsUtf8()
{
    return GetACP() == CP_UTF8;
}

QByteArray encodeAnsi(const QString &text)
{
    return encode(GetACP(), text);
}

QByteArray encodeGbk(const QString &text)
{
    return encode(gbkCodePage, text);
}

QString decodeGbk(QByteArrayView bytes)
{
    return decode(gbkCodePage, bytes.toByteArray());
}

qsizetype fileNameStart(const QString &path)
{
    return std::max({path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')),
                     path.lastIndexOf(QLatin1Char(':'))}) + 1;
}

bool hasDefaultProgramFor(const QString &)
{
    return true;
}

bool standardErrorIsTerminal()
{
    return _isatty(_fileno(stderr)) != 0;
}

namespace {

// The console behind a stream, or nothing when the stream is a file, a pipe or closed.
std::optional<HANDLE> consoleOf(std::FILE *stream)
{
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr || !GetConsoleMode(handle, &mode))
        return std::nullopt;
    return handle;
}

// WriteConsoleW takes a DWORD count and a limited buffer: a longer text goes in pieces, never
// between the two halves of a surrogate pair.
constexpr DWORD consolePiece = 8192;

} // namespace

bool isConsole(std::FILE *stream)
{
    return consoleOf(stream).has_value();
}

std::optional<QString> writeStreamText(std::FILE *stream, const QString &text)
{
    const std::optional<HANDLE> console = consoleOf(stream);
    if (!console)
        return writeStreamBytes(stream, text.toUtf8());
    // Whatever the C library still holds goes first, so that the order stays.
    std::fflush(stream);
    const wchar_t *data = reinterpret_cast<const wchar_t *>(text.utf16());
    qsizetype left = text.size();
    while (left > 0) {
        DWORD length = DWORD(std::min<qsizetype>(left, consolePiece));
        if (length < left && QChar::isHighSurrogate(char16_t(data[length - 1])))
            --length;
        DWORD written = 0;
        if (!WriteConsoleW(*console, data, length, &written, nullptr))
            return qt_error_string(int(GetLastError()));
        if (written == 0)
            return qt_error_string(ERROR_WRITE_FAULT);
        data += written;
        left -= written;
    }
    return std::nullopt;
}

void writeOverLine(std::FILE *stream, const QString &text)
{
    const std::optional<HANDLE> console = consoleOf(stream);
    if (!console) {
        writeStreamText(stream, QLatin1Char('\r') + text + QStringLiteral("\x1b[K"));
        return;
    }
    if (writeStreamText(stream, QLatin1Char('\r') + text))
        return;
    CONSOLE_SCREEN_BUFFER_INFO screen;
    if (!GetConsoleScreenBufferInfo(*console, &screen))
        return;
    const DWORD rest = DWORD(std::max(0, screen.dwSize.X - screen.dwCursorPosition.X));
    DWORD cleared = 0;
    FillConsoleOutputCharacterW(*console, L' ', rest, screen.dwCursorPosition, &cleared);
    FillConsoleOutputAttribute(*console, screen.wAttributes, rest, screen.dwCursorPosition, &cleared);
}

bool hasWindowSystem()
{
    return true;
}

bool usesNativeFileDialogs()
{
    return true;
}

std::unique_ptr<QTemporaryDir> providePrivateRuntimeFolder()
{
    return nullptr;
}

QString temporaryFolderSetting()
{
    return QDir::toNativeSeparators(qEnvironmentVariable("TEMP"));
}

namespace {

// The volume and the file index of an open file: the same for every name of the file.
QString fileIndex(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info))
        return QString();
    const quint64 index = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return QStringLiteral("%1:%2").arg(info.dwVolumeSerialNumber, 8, 16, QLatin1Char('0')).arg(index, 16, 16, QLatin1Char('0'));
}

// The file index of an existing file or folder, opened through symbolic links and junctions;
// an empty text when there is none.
QString fileIndex(const QString &path)
{
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return QString();
    const QString index = fileIndex(handle);
    CloseHandle(handle);
    return index;
}

} // namespace

QString fileIdentity(const QString &path)
{
    const QString index = fileIndex(path);
    if (!index.isEmpty())
        return index;
    // A file not there yet. Windows reads ".." in a path as text, before any link, as
    // QFileInfo does, and compares names without their case.
    const QFileInfo info(path);
    const QString folder = fileIndex(info.absolutePath());
    if (folder.isEmpty())
        return info.absoluteFilePath().toCaseFolded();
    return folder + QLatin1Char('/') + info.fileName().toCaseFolded();
}

QString standardInputIdentity()
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == INVALID_HANDLE_VALUE || input == nullptr || GetFileType(input) != FILE_TYPE_DISK)
        return QString();
    return fileIndex(input);
}

void setBinaryStandardOutput()
{
    _setmode(_fileno(stdout), _O_BINARY);
}

void adviseLargePages(void *, std::size_t) {}

bool syncFile(QFileDevice &file)
{
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()))) != 0;
}

std::optional<QString> argumentNotText(int, char **)
{
    return std::nullopt;
}

QStringList undecodableNames(const QString &)
{
    return {};
}

bool namesUndecodableFile(const QString &)
{
    return false;
}

std::optional<QString> folderListingError(const QString &folder)
{
    const QString pattern = QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("*")));
    WIN32_FIND_DATAW data;
    const HANDLE find = FindFirstFileW(reinterpret_cast<const wchar_t *>(pattern.utf16()), &data);
    if (find == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND)
            return std::nullopt;
        return qt_error_string(int(error));
    }
    FindClose(find);
    return std::nullopt;
}

} // namespace pluvex
