#pragma once

#include "core/rainfalllist.h"
#include "export/picturewriter.h"

#include <QSize>
#include <QString>

namespace pluvex {

// The chart of a rated result list saved as a picture of `size` pixels without showing a
// window: the program's own chart, filled and drawn the same way. Needs a QApplication.
// Throws Error when a text is not a number or the file cannot be written.
void saveCurvePicture(const RainfallList &data, quint8 unit, QChar separator, const QString &path,
                      PictureFormat format, QSize size);

} // namespace pluvex
