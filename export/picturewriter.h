#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace pluvex {

enum class PictureFormat { Emf, Wmf, Bmp, Png, Svg };

// Draws a picture of `size` pixels (96 dpi) with `render` and saves it at `path` in `format`:
// EMF and WMF as vector metafiles, BMP and PNG as 32-bit images on white, SVG as vectors.
// The picture is made in memory first, so an existing file is replaced only by a complete new
// one. Throws Error with the file error text when the file cannot be written, when `size` is
// empty, and when it is too large for a WMF file (32767 pixels on a side).
void writePicture(const QString &path, PictureFormat format, QSize size,
                  const std::function<void(QPainter &)> &render);

} // namespace pluvex
