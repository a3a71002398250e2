/*
 * Tells the rainfall file formats apart by the first line that is not blank, reading only the head
 * of a file. Detection ends in Plain whenever nothing else fits, and Auto comes only from a name,
 * never from detection.
 */
#include "dataformat.h"

#include "stationline.h"

#include <QFile>
#include <QFileInfo>

namespace pluvex {

std::optional<DataFormat> dataFormatNamed(const QString &name)
{
    if (name == QLatin1String("auto"))
        return DataFormat::Auto;
    if (name == QLatin1String("plain"))
        return DataFormat::Plain;
    if (name == QLatin1String("cma"))
        return DataFormat::Cma;
    if (name == QLatin1String("portal"))
        return DataFormat::Portal;
    return std::nullopt;
}

DataFormat detectFormat(QByteArrayView firstLine)
{
    // A UTF-8 byte order mark would otherwise stand before the first field and be judged as part
    // of it.
    if (firstLine.startsWith("\xEF\xBB\xBF"))
        firstLine = firstLine.sliced(3);
    if (looksLikeCmaLine(firstLine))
        return DataFormat::Cma;
    if (firstLine.contains(',') && looksLikePortalHeader(firstLine))
        return DataFormat::Portal;
    return DataFormat::Plain;
}

DataFormat detectFileFormat(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return DataFormat::Plain;
    // A station file's first line is short; a plain file's first lines are numbers.
    const QByteArray head = file.read(64 * 1024);
    for (QByteArrayView rest(head); !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView line = end < 0 ? rest : rest.first(end);
        if (!line.trimmed().isEmpty())
            return detectFormat(line);
        // No line break is left, so the head held only blank text up to here and the file counts
        // as plain.
        if (end < 0)
            break;
        rest = rest.sliced(end + 1);
    }
    return DataFormat::Plain;
}

bool isStationData(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() || (info.isFile() && detectFileFormat(path) != DataFormat::Plain);
}

} // namespace pluvex
