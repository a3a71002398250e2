#include "curvepoints.h"

#include "core/numbers.h"

#include <algorithm>
#include <cmath>

namespace pluvex {

CurvePoints curvePoints(const RainfallList &data, QChar separator)
{
    CurvePoints curve;
    double previousWhole = 0;
    double largestWhole = 0;
    for (const RainfallEntry &entry : data.entries()) {
        const double x = toNumber(entry.name, separator);
        const double y = toNumber(QStringView(entry.value).chopped(entry.value.isEmpty() ? 0 : 1), separator);
        const double whole = std::trunc(x);
        if (whole != previousWhole)
            curve.points.append(QPointF(x, y));
        previousWhole = whole;
        if (x > largestWhole)
            largestWhole = whole;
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
