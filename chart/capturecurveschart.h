#pragma once

#include "studychart.h"

#include <QImage>
#include <QSize>

#include <optional>

namespace pluvex {

struct CaptureCurves;

// The achieved control rate against the storage depth H, one line per emptying time, with the
// target rate drawn across and, on each line, the depth where it reaches the target marked.
class CaptureCurvesChart : public StudyChart
{
    Q_OBJECT

public:
    explicit CaptureCurvesChart(QWidget *parent = nullptr);

    // `target` in percent; without one nothing is marked.
    void setCurves(const CaptureCurves &curves, std::optional<double> target);
};

// The chart as the calculation sheet shows it, `size` pixels at twice the sheet's resolution.
// Needs a QApplication.
QImage captureCurvesImage(const CaptureCurves &curves, double target, QSize size);

} // namespace pluvex
