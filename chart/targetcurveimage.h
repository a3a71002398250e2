#pragma once

#include "core/ratecurve.h"

#include <QImage>
#include <QSize>

#include <vector>

namespace pluvex {

// The control-rate curve of `curveMm` (rainfall in mm) drawn for the calculation sheet, with the
// target marked: dashed lines from the axes to (rainfall, rate) and a dot there. `size` in
// pixels at 2× the sheet's resolution, so it prints sharply. Needs a QApplication.
QImage targetCurveImage(const std::vector<RatePoint> &curveMm, double rate, double rainfall, QSize size);

} // namespace pluvex
