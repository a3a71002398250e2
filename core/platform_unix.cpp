/*
 * Does the system-dependent work with POSIX calls and Qt: text encoding, terminals, the
 * environment, file identity and folder listing. GBK conversions fall back to Latin-1 when Qt
 * offers no GBK converter. A path and standard input get their identity from the same helper, so
 * the two can be compared as text. The checks for undecodable names all rest on one round trip
 * through Qt's file name encoding. Only providePrivateRuntimeFolder changes the environment.
 */
#include "platform.h"

#include "streamwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include <dirent.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Systems without an ANSI code page: GBK stands in for it, through Qt's ICU converters.
namespace pluvex {

QStringDecoder unmarkedTextDecoder(bool fileIsUtf8, QStringConverter::Flags flags)
{
    if (fileIsUtf8)
        return QStringDecoder(QStringConverter::Utf8, flags);
    QStringDecoder gbk("GBK", flags);
    // Qt may lack the GBK converter. Latin-1 gives every byte a character, so the file can still
    // be read, though its Chinese text comes out as other characters.
    if (gbk.isValid())
        return gbk;
    return QStringDecoder(QStringConverter::Latin1, flags);
}

bool readsValidUtf8AsUtf8()
{
    return true;
}

QByteArray encodeGbk(const QString &text)
{
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return text.toLatin1();
    // Encode piecewise: a character GBK cannot hold becomes "?".
    QByteArray bytes;
    bytes.reserve(text.size() + text.size() / 2);
    // Text before runStart is already in `bytes`, and from there up to i it is ASCII. For "ab中c"
    // the loop writes "ab", then "中", and the line after the loop writes "c".
    qsizetype runStart = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80)
            continue;
        // Non-ASCII characters go one by one (a surrogate pair as one character).
        bytes += QByteArray(encoder.encode(QStringView(text).sliced(runStart, i - runStart)));
        qsizetype length = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(text.at(i + 1).unicode()))
            length = 2;
        // A new encoder for each character, so that an earlier failure does not still show in
        // hasError.
        QStringEncoder single("GBK", QStringConverter::Flag::Stateless);
        const QByteArray encoded = single.encode(QStringView(text).sliced(i, length));
        // Failure can show as an error, as no bytes, or as a single ASCII byte, which must be a
        // substitute because c is not ASCII here.
        if (single.hasError() || encoded.isEmpty() || (encoded.size() == 1 && uchar(encoded.at(0)) < 0x80))
            bytes += '?';
        else
            bytes += encoded;
        // Steps over the low half of a surrogate pair; the loop's own increment does the rest.
        i += length - 1;
        runStart = i + 1;
    }
    bytes += QByteArray(encoder.encode(QStringView(text).sliced(runStart)));
    return bytes;
}

QString decodeGbk(QByteArrayView bytes)
{
    QStringDecoder gbk("GBK", QStringConverter::Flag::Stateless);
    if (!gbk.isValid())
        return QString::fromLatin1(bytes);
    return gbk.decode(bytes);
}

QByteArray encodeAnsi(const QString &text)
{
    return encodeGbk(text);
}

qsizetype fileNameStart(const QString &path)
{
    // Without a "/" lastIndexOf gives -1, so the name starts at 0; a path ending in "/" gives its
    // length, an empty name.
    return path.lastIndexOf(QLatin1Char('/')) + 1;
}

// The program that `xdg-mime query default` names for the file's type.
bool hasDefaultProgramFor(const QString &path)
{
    // The type is taken from the name alone, without reading the file.
    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    // Also false when xdg-mime cannot be started, so a system without it answers no. After a
    // timeout of ten seconds the process is killed and waited for before `query` is destroyed.
    if (!query.waitForFinished(10000)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
        && !query.readAllStandardOutput().trimmed().isEmpty();
}

bool standardErrorIsTerminal()
{
    return isatty(fileno(stderr)) != 0;
}

bool isConsole(std::FILE *)
{
    return false;
}

std::optional<QString> writeStreamText(std::FILE *stream, const QString &text)
{
    return writeStreamBytes(stream, text.toUtf8());
}

void writeOverLine(std::FILE *stream, const QString &text)
{
    // The text must stay on one line, as "\r" goes back only to the start of the line the cursor
    // is on.
    writeStreamText(stream, QLatin1Char('\r') + text + QStringLiteral("\x1b[K"));
}

bool hasWindowSystem()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool usesNativeFileDialogs()
{
    return false;
}

std::unique_ptr<QTemporaryDir> providePrivateRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return nullptr;
    // Made with the owner's permissions alone (0700), as Qt requires of it.
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return nullptr;
    // The variable outlasts the folder, which goes with the returned object, so the caller must
    // hold that object while Qt needs the folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
}

QString temporaryFolderSetting()
{
    return qEnvironmentVariable("TMPDIR");
}

namespace {

// Inode numbers are unique only within one file system, hence the device in front.
QString identity(const struct stat &status)
{
    return QStringLiteral("%1:%2").arg(quint64(status.st_dev)).arg(quint64(status.st_ino));
}

} // namespace

QString fileIdentity(const QString &path)
{
    // A link at the last component is followed even when what it names does not exist yet:
    // writing through it creates that file.
    QByteArray target = QFile::encodeName(path);
    // Each round follows one link by hand; the limit ends a circle of links, which stat never
    // resolves.
    for (int links = 0; links < 40; ++links) {
        struct stat status;
        if (::stat(target.constData(), &status) == 0)
            return identity(status);
        // Reached when stat fails: a link here leads to something missing, and anything else ends
        // the search with `target` as it stands.
        if (::lstat(target.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            break;
        // readlink neither ends the text with a zero nor reports that it was cut, so one spare
        // byte is kept: a result that fills the buffer may be incomplete and is not used.
        QByteArray next(std::size_t(status.st_size) + 1, Qt::Uninitialized);
        const ssize_t size = ::readlink(target.constData(), next.data(), std::size_t(next.size()));
        if (size < 0 || size >= next.size())
            break;
        next.truncate(size);
        const qsizetype slash = target.lastIndexOf('/');
        // A relative link counts from the folder that holds it: /a/b pointing to c/d becomes
        // /a/c/d.
        target = next.startsWith('/') || slash < 0 ? next : target.left(slash + 1) + next;
    }
    // The folder is resolved by the system, so ".." after a linked folder leads where writing
    // would lead, not where the text suggests.
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    const QByteArray name = target.sliced(slash + 1);
    char resolved[PATH_MAX];
    // This needs an existing folder; without one the identity is the absolute path as spelled, its
    // links unresolved.
    if (::realpath(folder.constData(), resolved))
        return QFile::decodeName(resolved) + QLatin1Char('/') + QFile::decodeName(name);
    return QFileInfo(path).absoluteFilePath();
}

QString standardInputIdentity()
{
    struct stat status;
    // A pipe or a terminal is no regular file and gives the empty text.
    if (::fstat(STDIN_FILENO, &status) == 0 && S_ISREG(status.st_mode))
        return identity(status);
    return QString();
}

void setBinaryStandardOutput() {}

// The result of madvise is ignored: a refusal costs speed, not correctness.
void adviseLargePages(void *block, std::size_t size)
{
#ifdef MADV_HUGEPAGE
    ::madvise(block, size, MADV_HUGEPAGE);
#else
    Q_UNUSED(block);
    Q_UNUSED(size);
#endif
}

bool syncFile(QFileDevice &file)
{
    // Covers only what the system already has; data still in Qt's own buffer must be flushed
    // first.
    return ::fsync(file.handle()) == 0;
}

namespace {

// Whether Qt reads the bytes of a name as a text that it writes back as the same bytes.
bool decodesExactly(const QByteArray &name)
{
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

} // namespace

std::optional<QString> argumentNotText(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (!decodesExactly(argument))
            return QFile::decodeName(argument);
    }
    return std::nullopt;
}

QStringList undecodableNames(const QString &folder)
{
    QStringList names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    // A folder that cannot be opened looks the same as one without such names; folderListingError
    // tells the two apart.
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray bytes(entry->d_name);
        if (!decodesExactly(bytes))
            names.append(QFile::decodeName(bytes));
    }
    ::closedir(dir);
    return names;
}

bool namesUndecodableFile(const QString &path)
{
    const qsizetype start = fileNameStart(path);
    const QString name = path.sliced(start);
    // Bytes that do not decode become U+FFFD.
    if (!name.contains(QChar::ReplacementCharacter))
        return false;
    // A name may really contain U+FFFD, so the character alone proves nothing and the folder is
    // searched. path.left(start) keeps the "/", so that the root folder stays "/".
    return undecodableNames(start == 0 ? QStringLiteral(".") : path.left(start)).contains(name);
}

std::optional<QString> folderListingError(const QString &folder)
{
    // Opening the folder is the whole test; no entry is read.
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return qt_error_string(errno);
    ::closedir(dir);
    return std::nullopt;
}

} // namespace pluvex
