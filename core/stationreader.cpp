#include "stationreader.h"

#include "error.h"
#include "stationtexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cstring>

namespace pluvex {

namespace {

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QStringList folderDataFiles(const QString &folder)
{
    const QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files | QDir::Readable, QDir::Name);
    QStringList monthly;
    QStringList textFiles;
    for (const QString &name : files) {
        if (name.contains(QLatin1String("PRE-13011"), Qt::CaseInsensitive))
            monthly.append(dir.filePath(name));
        else if (name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ||
                 name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
            textFiles.append(dir.filePath(name));
    }
    const QStringList &chosen = monthly.isEmpty() ? textFiles : monthly;
    if (chosen.isEmpty())
        throw Error(stationtexts::noDataFiles.arg(nativePath(folder)));
    return chosen;
}

// Hands out a file's lines one by one, reading it in blocks into a buffer that the files of
// one run share: memory stays that of one block however large the files are.
class LineReader
{
public:
    LineReader(const QString &path, QByteArray &buffer) : m_file(path), m_buffer(buffer)
    {
        if (!m_file.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("Cannot open file \"%1\". %2").arg(nativePath(path), m_file.errorString()));
        if (m_buffer.size() < blockSize)
            m_buffer.resize(blockSize);
    }

    // The next line without its line end, or false at the end of the file.
    bool next(QByteArrayView &line)
    {
        while (true) {
            const char *begin = m_buffer.constData() + m_position;
            const auto *end = static_cast<const char *>(std::memchr(begin, '\n', std::size_t(m_end - m_position)));
            if (end) {
                line = QByteArrayView(begin, end - begin);
                m_position += end - begin + 1;
                ++m_number;
                return true;
            }
            if (m_atEnd) {
                if (m_position >= m_end)
                    return false;
                line = QByteArrayView(begin, m_end - m_position);
                m_position = m_end;
                ++m_number;
                return true;
            }
            fill();
        }
    }

    qint64 lineNumber() const { return m_number; }

private:
    // Moves the unread rest to the front and reads the next block behind it.
    void fill()
    {
        std::memmove(m_buffer.data(), m_buffer.constData() + m_position, std::size_t(m_end - m_position));
        m_end -= m_position;
        m_position = 0;
        if (m_end == m_buffer.size())
            m_buffer.resize(m_buffer.size() * 2); // a line longer than the buffer
        const qint64 read = m_file.read(m_buffer.data() + m_end, m_buffer.size() - m_end);
        if (read < 0)
            throw Error(QStringLiteral("Cannot open file \"%1\". %2")
                            .arg(nativePath(m_file.fileName()), m_file.errorString()));
        m_atEnd = read == 0;
        m_end += read;
    }

    static constexpr qsizetype blockSize = 4 << 20;
    QFile m_file;
    QByteArray &m_buffer;
    qsizetype m_position = 0;
    qsizetype m_end = 0;
    qint64 m_number = 0;
    bool m_atEnd = false;
};

[[noreturn]] void throwBadLine(const QString &path, qint64 number, const QString &reason, QByteArrayView line)
{
    QString text = QString::fromUtf8(line.trimmed());
    if (text.size() > 100)
        text = text.left(100) + QStringLiteral("…");
    throw Error(stationtexts::badLine.arg(nativePath(path)).arg(number).arg(reason, text));
}

void readFile(const QString &path, DataFormat format, StationVisitor &visitor, QByteArray &buffer)
{
    if (format == DataFormat::Auto)
        format = detectFileFormat(path);
    if (format == DataFormat::Plain)
        throw Error(stationtexts::notStationData.arg(nativePath(path)));

    LineReader reader(path, buffer);
    StationRecord record;
    QByteArrayView line;
    std::optional<PortalColumns> columns;
    while (reader.next(line)) {
        if (reader.lineNumber() == 1 && line.startsWith("\xEF\xBB\xBF"))
            line = line.sliced(3);
        if (line.trimmed().isEmpty())
            continue;
        std::optional<QString> reason;
        if (format == DataFormat::Cma) {
            reason = readCmaLine(line, record);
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
        visitor.visit(record);
    }
}

} // namespace

QStringList stationDataFiles(const QStringList &paths)
{
    QStringList files;
    QSet<QString> seen;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.exists())
            throw Error(stationtexts::fileNotFound.arg(nativePath(path)));
        const QStringList named = info.isDir() ? folderDataFiles(path) : QStringList{path};
        for (const QString &file : named) {
            const QString canonical = QFileInfo(file).canonicalFilePath();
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
        readFile(files.at(i), format, visitor, buffer);
        if (progress)
            progress(i + 1, files.size());
    }
}

} // namespace pluvex
