#include "surfacesfile.h"

#include "error.h"
#include "numbers.h"
#include "platform.h"
#include "runofftable.h"
#include "textlines.h"
#include "volumetexts.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace pluvex {

namespace {

QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The fields of one line: comma-separated, a field in double quotes may hold commas and
// doubled quotes. Each field trimmed of blanks.
QStringList csvFields(QStringView line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields.append(trimmedOfControls(field).toString());
            field.clear();
        } else {
            field += c;
        }
    }
    fields.append(trimmedOfControls(field).toString());
    return fields;
}

QString decodeText(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder gbk("GBK");
    return gbk.decode(bytes);
}

double numberAt(const QString &text)
{
    const std::optional<double> value = parseNumber(text, QLatin1Char('.'));
    if (!value)
        throw Error(volumetexts::notANumber.arg(text));
    return *value;
}

} // namespace

QByteArray surfacesCsv(const QList<Surface> &surfaces)
{
    QStringList lines{volumetexts::surfacesHeader};
    for (const Surface &surface : surfaces)
        lines.append(csvField(surface.name) + QLatin1Char(',') + formatGeneral(surface.area, QLatin1Char('.')) +
                     QLatin1Char(',') + formatGeneral(surface.coefficient, QLatin1Char('.')));
    return encodeGbk(crlfLines(lines));
}

QList<Surface> readSurfaces(QByteArrayView bytes, const QString &fileName)
{
    const QStringList lines = decodeText(bytes).split(QLatin1Char('\n'));
    qsizetype headerLine = 0;
    while (headerLine < lines.size() && trimmedOfControls(lines.at(headerLine)).isEmpty())
        ++headerLine;
    if (headerLine == lines.size())
        throw Error(volumetexts::emptyFile.arg(fileName, volumetexts::surfacesHeader));
    const QStringList header = csvFields(lines.at(headerLine));
    qsizetype columns[3];
    const QString names[3] = {volumetexts::nameColumn, volumetexts::areaColumn, volumetexts::coefficientColumn};
    for (int c = 0; c < 3; ++c) {
        columns[c] = header.indexOf(names[c]);
        if (columns[c] < 0)
            throw Error(volumetexts::missingColumn.arg(fileName, names[c], volumetexts::surfacesHeader));
    }
    QList<Surface> surfaces;
    for (qsizetype i = headerLine + 1; i < lines.size(); ++i) {
        if (trimmedOfControls(lines.at(i)).isEmpty())
            continue;
        const QStringList fields = csvFields(lines.at(i));
        auto field = [&fields](qsizetype column) { return column < fields.size() ? fields.at(column) : QString(); };
        try {
            if (field(columns[0]).isEmpty())
                throw Error(volumetexts::emptyName);
            Surface surface{field(columns[0]), numberAt(field(columns[1])), 0};
            const QString coefficient = field(columns[2]);
            if (coefficient.isEmpty()) {
                const SurfaceKind *kind = surfaceKindNamed(surface.name);
                if (!kind)
                    throw Error(volumetexts::unknownSurface.arg(surface.name));
                surface.coefficient = kind->preset();
            } else {
                surface.coefficient = numberAt(coefficient);
            }
            catchmentOf({surface});
            surfaces.append(surface);
        } catch (const Error &error) {
            throw Error(volumetexts::fileLine.arg(fileName).arg(i + 1).arg(error.message()));
        }
    }
    catchmentOf(surfaces);
    return surfaces;
}

QList<Surface> readSurfacesFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(volumetexts::cannotRead.arg(QDir::toNativeSeparators(path), file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Error(volumetexts::cannotRead.arg(QDir::toNativeSeparators(path), file.errorString()));
    return readSurfaces(bytes, QDir::toNativeSeparators(path));
}

} // namespace pluvex
