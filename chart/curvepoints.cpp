#include "curvepoints.h"

#include "core/numbers.h"

#include <algorithm>

namespace pluvex {

CurvePoints curvePoints(const RainfallList &data, QChar separator)
{
    CurvePoints curve;
    WholeNumberRuns runs;
    double largestWhole = 0;
    for (qsizetype i = 0; i < data.count(); ++i) {
        const std::optional<double> number = data.number(i, separator);
        const double x = number ? *number : toNumber(data.name(i), separator);
        double y;
        if (data.rate(i) >= 0 && data.rateSeparator() == separator) {
            y = data.rate(i) / 100.0; // the value its rate text reads
        } else {
            const QString value = data.value(i);
            y = toNumber(QStringView(value).chopped(value.isEmpty() ? 0 : 1), separator);
        }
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
