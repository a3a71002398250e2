#pragma once

#include "core/calculationresult.h"
#include "export/picturewriter.h"

#include <QSize>
#include <QString>

namespace pluvex {

// The chart of a rated result saved as a picture of `size` pixels without showing a window:
// the program's own chart, filled and drawn the same way. Needs a QApplication. Throws Error
// when the file cannot be written.
void saveCurvePicture(const CalculationResult &result, const QString &path, PictureFormat format, QSize size);

} // namespace pluvex
