/*
 * Thins rated groups to one point per whole number of rainfall, then orders those points by rate.
 */
#include "curvepoints.h"

#include <algorithm>

namespace pluvex {

CurvePoints curvePoints(const CalculationResult &result)
{
    CurvePoints curve;
    WholeNumberRuns runs;
    double largest = 0;
    for (const RainfallGroup &group : result.groups()) {
        // The first negative rate ends the reading: later groups neither give points nor widen the
        // axis.
        if (group.rate < 0)
            break;
        if (runs.startsRun(group.value))
            curve.points.append(QPointF(group.value, group.rate / 100.0));
        // Relies on groups in ascending rainfall: a last value of 32.7 ends the axis at 42.
        largest = group.value;
    }
    std::stable_sort(curve.points.begin(), curve.points.end(),
                     [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
    curve.bottomAxisMaximum = std::trunc(largest) + 10;
    return curve;
}

qsizetype locateX(const QList<QPointF> &points, double x)
{
    const auto found = std::find_if(points.cbegin(), points.cend(), [x](const QPointF &p) { return p.x() == x; });
    return found == points.cend() ? -1 : qsizetype(found - points.cbegin());
}

} // namespace pluvex
