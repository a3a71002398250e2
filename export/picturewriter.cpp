#include "picturewriter.h"

#include "metafiledevice.h"

#include "core/error.h"
#include "core/savefile.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace pluvex {

namespace {

QByteArray metafileBytes(const QString &path, MetafileFormat format, QSize size,
                         const std::function<void(QPainter &)> &render)
{
    QBuffer buffer;
    MetafileDevice device(format, size, &buffer);
    QPainter painter;
    if (!painter.begin(&device))
        throw FileError(FileAction::Create, path, device.errorString());
    render(painter);
    if (!painter.end())
        throw FileError(FileAction::Create, path, device.errorString());
    return buffer.data();
}

QByteArray imageBytes(const QString &path, const char *format, QSize size,
                      const std::function<void(QPainter &)> &render)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        render(painter);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        throw FileError(FileAction::Create, path, QStringLiteral("The picture could not be encoded."));
    return buffer.data();
}

QByteArray svgBytes(QSize size, const std::function<void(QPainter &)> &render)
{
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(96);
    {
        QPainter painter(&generator);
        render(painter);
    }
    return buffer.data();
}

} // namespace

void writePicture(const QString &path, PictureFormat format, QSize size,
                  const std::function<void(QPainter &)> &render)
{
    // A picture without pixels (a chart of no size) would be a file that shows nothing.
    if (size.isEmpty())
        throw FileError(FileAction::Create, path, QStringLiteral("The picture has no size."));
    QByteArray bytes;
    switch (format) {
    case PictureFormat::Emf:
        bytes = metafileBytes(path, MetafileFormat::Emf, size, render);
        break;
    case PictureFormat::Wmf:
        bytes = metafileBytes(path, MetafileFormat::Wmf, size, render);
        break;
    case PictureFormat::Bmp:
        bytes = imageBytes(path, "BMP", size, render);
        break;
    case PictureFormat::Png:
        bytes = imageBytes(path, "PNG", size, render);
        break;
    case PictureFormat::Svg:
        bytes = svgBytes(size, render);
        break;
    }
    saveFile(path, bytes);
}

} // namespace pluvex
