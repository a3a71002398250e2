#pragma once

#include "core/calculationresult.h"

#include <QList>
#include <QPointF>

#include <cmath>

namespace pluvex {

// The points of the control-rate curve: one per whole number of rainfall (the first entry of
// each run of entries with the same whole part), ordered by ascending rate, ties in rainfall
// order; and the bottom axis's maximum, the largest whole part + 10.
struct CurvePoints
{
    QList<QPointF> points;
    double bottomAxisMaximum = 10;
};

// Picks the curve's points from rated entries in rainfall order: the first entry of each run
// of entries with the same whole part of rainfall (entries below 1 give none).
class WholeNumberRuns
{
public:
    // True when `rainfall` starts a new run.
    bool startsRun(double rainfall)
    {
        const double whole = std::trunc(rainfall);
        const bool starts = whole != m_previousWhole;
        m_previousWhole = whole;
        return starts;
    }

private:
    double m_previousWhole = 0;
};

// The points of a result's rated groups.
CurvePoints curvePoints(const CalculationResult &result);

// Index of the first point whose x equals `x` exactly, or -1.
qsizetype locateX(const QList<QPointF> &points, double x);

} // namespace pluvex
