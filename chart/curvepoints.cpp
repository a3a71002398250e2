#include "curvepoints.h"

#include "core/numbers.h"

#include <algorithm>

namespace pluvex {

CurvePoints curvePoints(const RainfallList &data, QChar separator)
{
    CurvePoints curve;
    WholeNumberRuns runs;
    double largestWhole = 0;
    for (const RainfallEntry &entry : data.entries()) {
        const double x = toNumber(entry.name, separator);
        const double y = toNumber(QStringView(entry.value).chopped(entry.value.isEmpty() ? 0 : 1), separator);
        if (runs.startsRun(x))
            curve.points.append(QPointF(x, y));
        if (x > largestWhole)
            largestWhole = std::trunc(x);
    }
    std::stable_sort(curve.points.begin(), curve.points.end(),
                     [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
    curve.bottomAxisMaximum = largestWhole + 10;
    return curve;
}

qsizetype locateX(const QList<QPointF> &points, double x)
{
    const auto found = std::find_if(points.cbegin(), points.cend(), [x](const QPointF &p) { return p.x() == x; });
    return found == points.cend() ? -1 : qsizetype(found - points.cbegin());
}

} // namespace pluvex
