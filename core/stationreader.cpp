#include "stationreader.h"

#include "csvrecord.h"
#include "error.h"
#include "messagequote.h"
#include "platform.h"
#include "stationtexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cstring>

namespace pluvex {

namespace {

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// "TEM-12001" for a file of the national data set named for another element than
// precipitation (PRE-13011), nothing for any other name.
std::optional<QString> otherElement(const QString &path)
{
    static const QRegularExpression pattern(QStringLiteral("^SURF_CLI_CHN_MUL_DAY-([A-Z]+-[0-9]+)-"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(QFileInfo(path).fileName());
    if (!match.hasMatch() || match.captured(1).compare(QLatin1String("PRE-13011"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return match.captured(1).toUpper();
}

// A name of the national data set's precipitation files, or of a text file.
bool isDataFileName(const QString &name)
{
    return name.contains(QLatin1String("PRE-13011"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}

QStringList folderDataFiles(const QString &folder)
{
    if (const std::optional<QString> reason = folderListingError(folder))
        throw Error(stationtexts::cannotListFolder.arg(nativePath(folder), *reason));
    const QDir dir(folder);
    // A data file whose name Qt cannot hold would be left out unnoticed.
    for (const QString &name : undecodableNames(folder)) {
        if (isDataFileName(name) && !otherElement(name))
            throw FileError::nameNotText(FileAction::Open, dir.filePath(name));
    }
    // Unreadable files and links that lead nowhere are listed too, so that reading them fails
    // with their name instead of leaving their days out unnoticed.
    const QStringList files = dir.entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    QStringList monthly;
    QStringList textFiles;
    for (const QString &name : files) {
        const QString path = dir.filePath(name);
        const QFileInfo info(path);
        if ((info.exists() && !info.isFile()) || otherElement(name) || !isDataFileName(name))
            continue;
        if (name.contains(QLatin1String("PRE-13011"), Qt::CaseInsensitive))
            monthly.append(path);
        else
            textFiles.append(path);
    }
    const QStringList &chosen = monthly.isEmpty() ? textFiles : monthly;
    if (chosen.isEmpty())
        throw Error(stationtexts::noDataFiles.arg(nativePath(folder)));
    return chosen;
}

// Hands out a file's records one by one, reading it once, in blocks, into a buffer that the
// files of one run share. A record is a line, or for CSV the lines up to one that ends outside
// quotes. A record longer than any station data's is an error: memory stays that of one block
// however large the files are.
class RecordReader
{
public:
    RecordReader(const QString &path, QByteArray &buffer) : m_file(path), m_buffer(buffer)
    {
        if (namesUndecodableFile(path))
            throw FileError::nameNotText(FileAction::Open, path);
        if (!m_file.open(QIODevice::ReadOnly))
            throw FileError(FileAction::Open, path, m_file.errorString());
        if (m_buffer.size() < blockSize)
            m_buffer.resize(blockSize);
    }

    // The next record without its last line end, or false at the end of the file.
    bool next(QByteArrayView &record, bool quotedLineEnds)
    {
        qsizetype scanned = 0;
        qint64 lines = 0;
        bool insideQuotes = false;
        while (true) {
            const char *begin = m_buffer.constData() + m_position;
            const qsizetype available = m_end - m_position;
            const auto *end =
                static_cast<const char *>(std::memchr(begin + scanned, '\n', std::size_t(available - scanned)));
            if (end) {
                const qsizetype lineEnd = end - begin;
                if (quotedLineEnds)
                    insideQuotes = csvInsideQuotes(QByteArrayView(begin + scanned, lineEnd - scanned), insideQuotes);
                ++lines;
                scanned = lineEnd + 1;
                if (scanned > maxRecordSize)
                    throw Error(stationtexts::lineTooLong.arg(nativePath(m_file.fileName())).arg(m_number + 1));
                if (!insideQuotes) {
                    record = QByteArrayView(begin, lineEnd);
                    take(scanned, lines);
                    return true;
                }
            } else if (m_atEnd) {
                if (available == 0)
                    return false;
                if (available > maxRecordSize)
                    throw Error(stationtexts::lineTooLong.arg(nativePath(m_file.fileName())).arg(m_number + 1));
                record = QByteArrayView(begin, available);
                take(available, lines + 1);
                return true;
            }
            if (!end) {
                if (available > maxRecordSize)
                    throw Error(stationtexts::lineTooLong.arg(nativePath(m_file.fileName())).arg(m_number + 1));
                fill();
            }
        }
    }

    // The line on which the last record began.
    qint64 lineNumber() const { return m_recordLine; }

    // The bytes read from the file and not yet handed out.
    QByteArrayView unread() const { return {m_buffer.constData() + m_position, m_end - m_position}; }
    // Hands out the first `size` bytes of those, one line with its end, as a record.
    void takeLine(qsizetype size) { take(size, 1); }

private:
    void take(qsizetype size, qint64 lines)
    {
        m_position += size;
        m_recordLine = m_number + 1;
        m_number += lines;
    }

    // Moves the unread rest to the front and reads the next block behind it.
    void fill()
    {
        std::memmove(m_buffer.data(), m_buffer.constData() + m_position, std::size_t(m_end - m_position));
        m_end -= m_position;
        m_position = 0;
        // Read in pieces that stay in the processor's cache while they are parsed.
        const qint64 read = m_file.read(m_buffer.data() + m_end, std::min(m_buffer.size() - m_end, readSize));
        if (read < 0)
            throw FileError(FileAction::Open, m_file.fileName(), m_file.errorString());
        m_atEnd = read == 0;
        m_end += read;
    }

    static constexpr qsizetype blockSize = 4 << 20;
    static constexpr qsizetype readSize = 256 << 10;
    static constexpr qsizetype maxRecordSize = 1 << 20;
    QFile m_file;
    QByteArray &m_buffer;
    qsizetype m_position = 0;
    qsizetype m_end = 0;
    qint64 m_number = 0;
    qint64 m_recordLine = 0;
    bool m_atEnd = false;
};

[[noreturn]] void throwBadLine(const QString &path, qint64 number, const QString &reason, QByteArrayView line)
{
    // Enough bytes for the characters quoted and one more, which shows that the line goes on.
    const QByteArrayView trimmed = line.trimmed();
    const QString text =
        messageQuote(QString::fromUtf8(trimmed.first(std::min<qsizetype>(trimmed.size(), 4 * (MessageQuoteLength + 1)))));
    throw Error(stationtexts::badLine.arg(nativePath(path)).arg(number).arg(reason, text));
}

void readFile(const QString &path, qsizetype fileIndex, DataFormat format, StationVisitor &visitor, QByteArray &buffer)
{
    if (const std::optional<QString> element = otherElement(path))
        throw Error(stationtexts::otherElement.arg(nativePath(path), *element));
    RecordReader reader(path, buffer);
    StationRecord record;
    record.file = fileIndex;
    QByteArrayView line;
    std::optional<PortalColumns> columns;
    CmaLineReader cmaLines;
    while (true) {
        // A line laid out as the one before is read where it lies, without a search for its end.
        if (format == DataFormat::Cma) {
            if (const qsizetype size = cmaLines.readLaidOut(reader.unread(), record)) {
                reader.takeLine(size);
                record.line = reader.lineNumber();
                visitor.visit(record);
                continue;
            }
        }
        if (!reader.next(line, columns.has_value()))
            break;
        if (reader.lineNumber() == 1 && line.startsWith("\xEF\xBB\xBF"))
            line = line.sliced(3);
        // A line that starts with a digit is not blank: most are, and need no trimming.
        if ((line.isEmpty() || quint8(line.front() - '0') >= 10) && line.trimmed().isEmpty())
            continue;
        // The format is found from the first line that is not blank, read from the same stream.
        if (format == DataFormat::Auto)
            format = detectFormat(line);
        if (format == DataFormat::Plain)
            throw Error(stationtexts::notStationData.arg(nativePath(path)));
        std::optional<QString> reason;
        if (format == DataFormat::Cma) {
            reason = cmaLines.read(line, record);
        } else if (!columns) {
            columns = readPortalHeader(line);
            if (const std::optional<QString> missing = columns->missing())
                throw Error(stationtexts::missingColumn.arg(nativePath(path), *missing));
            continue;
        } else {
            reason = readPortalRow(line, *columns, record);
        }
        if (reason)
            throwBadLine(path, reader.lineNumber(), *reason, line);
        record.line = reader.lineNumber();
        visitor.visit(record);
    }
    if (format == DataFormat::Auto)
        throw Error(stationtexts::notStationData.arg(nativePath(path)));
}

} // namespace

QStringList stationDataFiles(const QStringList &paths)
{
    QStringList files;
    QSet<QString> seen;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (namesUndecodableFile(path))
            throw FileError::nameNotText(FileAction::Open, path);
        if (!info.exists())
            throw Error(stationtexts::fileNotFound.arg(nativePath(path)));
        const QStringList named = info.isDir() ? folderDataFiles(path) : QStringList{path};
        // A folder's entries that are not links lie in the folder's own canonical path, which
        // is found once instead of with a call to the system per folder above each file.
        const QString folder = info.isDir() ? info.canonicalFilePath() : QString();
        for (const QString &file : named) {
            const QFileInfo entry(file);
            QString canonical = !folder.isEmpty() && !entry.isSymLink() ? QDir(folder).filePath(entry.fileName())
                                                                        : entry.canonicalFilePath();
            // A link that leads nowhere has no canonical path; its own path stands for it.
            if (canonical.isEmpty())
                canonical = entry.absoluteFilePath();
            if (!seen.contains(canonical)) {
                seen.insert(canonical);
                files.append(file);
            }
        }
    }
    return files;
}

void readStationFiles(const QStringList &files, DataFormat format, StationVisitor &visitor,
                      const std::function<void(qsizetype, qsizetype)> &progress)
{
    QByteArray buffer;
    for (qsizetype i = 0; i < files.size(); ++i) {
        readFile(files.at(i), i, format, visitor, buffer);
        if (progress)
            progress(i + 1, files.size());
    }
}

} // namespace pluvex
