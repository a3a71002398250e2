#include "surfacesfile.h"

#include "csvrecord.h"
#include "error.h"
#include "messagequote.h"
#include "numbers.h"
#include "platform.h"
#include "runofftable.h"
#include "textlines.h"
#include "volumetexts.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <array>

namespace pluvex {

namespace {

// Turns the lines of a surfaces file into surfaces; the header decides the columns and the
// encoding.
class SurfacesParser
{
public:
    SurfacesParser(const QString &fileName, const std::function<void(const Surface &)> &take)
        : m_fileName(fileName), m_take(take)
    {
    }

    void line(QByteArrayView bytes, qint64 number)
    {
        try {
            parseLine(bytes, number);
        } catch (const Error &error) {
            throw Error(volumetexts::fileLine.arg(m_fileName).arg(number).arg(error.message()));
        }
    }

    void finish() const
    {
        if (!m_headerRead)
            throw Error(volumetexts::emptyFile.arg(m_fileName, volumetexts::surfacesHeader));
    }

private:
    enum class Encoding { Undecided, Utf8, Gbk };

    void parseLine(QByteArrayView bytes, qint64 number)
    {
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        if (number == 1) {
            if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
                throw Error(volumetexts::utf16File);
            if (bytes.startsWith("\xEF\xBB\xBF")) {
                bytes = bytes.sliced(3);
                m_encoding = Encoding::Utf8;
            }
        }
        if (bytes.contains('\r'))
            throw Error(volumetexts::loneCarriageReturn);
        // UTF-16 without a mark: its ASCII characters have a zero byte.
        if (!m_headerRead && bytes.contains('\0'))
            throw Error(volumetexts::utf16File);
        if (bytes.trimmed().isEmpty())
            return;
        if (csvInsideQuotes(bytes, false))
            throw Error(volumetexts::openQuote);
        if (m_encoding == Encoding::Undecided)
            m_encoding = isUtf8(bytes) ? Encoding::Utf8 : Encoding::Gbk;
        else if (m_encoding == Encoding::Utf8 && !isUtf8(bytes))
            throw Error(volumetexts::notUtf8);
        QStringList fields;
        CsvFields reader(bytes);
        QByteArrayView field;
        while (reader.next(field))
            fields.append(trimmedOfControls(decoded(field)).toString());
        if (!m_headerRead) {
            readHeader(fields);
            return;
        }
        if (fields.size() > m_headerFields)
            throw Error(volumetexts::moreFieldsThanHeader.arg(fields.size()).arg(m_headerFields));
        m_take(surface(fields));
    }

    void readHeader(const QStringList &header)
    {
        const std::array<QString, 3> names{volumetexts::nameColumn, volumetexts::areaColumn,
                                           volumetexts::coefficientColumn};
        for (std::size_t c = 0; c < names.size(); ++c) {
            m_columns[c] = header.indexOf(names[c]);
            if (m_columns[c] < 0)
                throw Error(volumetexts::missingColumn.arg(names[c], volumetexts::surfacesHeader));
            if (header.indexOf(names[c], m_columns[c] + 1) >= 0)
                throw Error(volumetexts::columnTwice.arg(names[c]));
        }
        m_headerFields = header.size();
        m_headerRead = true;
    }

    Surface surface(const QStringList &fields) const
    {
        const auto field = [&fields](qsizetype column) { return column < fields.size() ? fields.at(column) : QString(); };
        Surface surface{field(m_columns[0]), 0, 0};
        if (surface.name.isEmpty())
            throw Error(volumetexts::emptyName);
        surface.area = number(field(m_columns[1]));
        const QString coefficient = field(m_columns[2]);
        if (coefficient.isEmpty()) {
            const SurfaceKind *kind = surfaceKindNamed(surface.name);
            if (!kind)
                throw Error(volumetexts::unknownSurface.arg(messageQuote(surface.name)));
            surface.coefficient = kind->preset();
        } else {
            surface.coefficient = number(coefficient);
        }
        return surface;
    }

    static double number(const QString &text)
    {
        const std::optional<double> value = parseNumber(text, QLatin1Char('.'));
        if (!value)
            throw Error(volumetexts::notANumber.arg(messageQuote(text)));
        return *value;
    }

    static bool isUtf8(QByteArrayView bytes)
    {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        return !utf8.hasError();
    }

    QString decoded(QByteArrayView bytes) const
    {
        return m_encoding == Encoding::Utf8 ? QString::fromUtf8(bytes) : decodeGbk(bytes);
    }

    const QString &m_fileName;
    const std::function<void(const Surface &)> &m_take;
    Encoding m_encoding = Encoding::Undecided;
    bool m_headerRead = false;
    qsizetype m_headerFields = 0;
    std::array<qsizetype, 3> m_columns{};
};

} // namespace

QByteArray surfacesCsv(const QList<Surface> &surfaces)
{
    QStringList lines{volumetexts::surfacesHeader};
    for (const Surface &surface : surfaces)
        lines.append(csvField(surface.name) + QLatin1Char(',') + formatGeneral(surface.area, QLatin1Char('.')) +
                     QLatin1Char(',') + formatGeneral(surface.coefficient, QLatin1Char('.')));
    return encodeGbk(crlfLines(lines));
}

void readSurfaceRows(QIODevice &device, const QString &fileName, const std::function<void(const Surface &)> &take)
{
    SurfacesParser parser(fileName, take);
    QByteArray block(64 * 1024, Qt::Uninitialized);
    QByteArray line;
    qint64 number = 1;
    const auto tooMany = [&] {
        if (number > MaxSurfaceLines)
            throw Error(volumetexts::tooManyLines.arg(fileName).arg(MaxSurfaceLines));
    };
    for (;;) {
        const qint64 count = device.read(block.data(), block.size());
        if (count < 0)
            throw Error(volumetexts::cannotRead.arg(fileName, device.errorString()));
        if (count == 0)
            break;
        QByteArrayView rest(block.constData(), count);
        while (!rest.isEmpty()) {
            tooMany();
            const qsizetype end = rest.indexOf('\n');
            const QByteArrayView part = end < 0 ? rest : rest.first(end);
            if (line.size() + part.size() > MaxSurfaceLineBytes)
                throw Error(volumetexts::lineTooLong.arg(fileName).arg(number).arg(MaxSurfaceLineBytes));
            line += part;
            if (end < 0)
                break;
            parser.line(line, number++);
            line.clear();
            rest = rest.sliced(end + 1);
        }
    }
    if (!line.isEmpty())
        parser.line(line, number);
    parser.finish();
}

namespace {

// Every surface that `read` hands out, checked as a catchment's.
QList<Surface> collectSurfaces(const std::function<void(const std::function<void(const Surface &)> &)> &read)
{
    QList<Surface> surfaces;
    CatchmentSum sum;
    read([&](const Surface &surface) {
        sum.add(surface, surfaces.size() + 1);
        surfaces.append(surface);
    });
    sum.catchment();
    return surfaces;
}

// Opens the file and reads its surfaces; the messages name it with native separators.
void readFileRows(const QString &path, const std::function<void(const Surface &)> &take)
{
    const QString name = QDir::toNativeSeparators(path);
    if (namesUndecodableFile(path))
        throw Error(volumetexts::cannotRead.arg(name, FileError::nameNotText(FileAction::Open, path).reason()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(volumetexts::cannotRead.arg(name, file.errorString()));
    readSurfaceRows(file, name, take);
}

} // namespace

QList<Surface> readSurfaces(QByteArrayView bytes, const QString &fileName)
{
    return collectSurfaces([&](const std::function<void(const Surface &)> &take) {
        QByteArray data = bytes.toByteArray();
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        readSurfaceRows(buffer, fileName, take);
    });
}

QList<Surface> readSurfacesFile(const QString &path)
{
    return collectSurfaces([&](const std::function<void(const Surface &)> &take) { readFileRows(path, take); });
}

Catchment surfacesFileCatchment(const QString &path)
{
    CatchmentSum sum;
    qsizetype count = 0;
    readFileRows(path, [&](const Surface &surface) { sum.add(surface, ++count); });
    return sum.catchment();
}

} // namespace pluvex
