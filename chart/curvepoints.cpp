#include "curvepoints.h"

#include "core/numbers.h"

#include <algorithm>

namespace pluvex {

namespace {

// A calculated list: ascending, every entry rated, every rainfall a positive number.
bool isCalculated(const RainfallList &data, QChar separator)
{
    if (!data.isAscending() || data.rateSeparator() != separator)
        return false;
    for (qsizetype i = 0; i < data.count(); ++i) {
        if (data.rate(i) < 0)
            return false;
    }
    const std::optional<double> smallest = data.isEmpty() ? std::optional<double>(1) : data.number(0, separator);
    return smallest && *smallest > 0;
}

// The points of a calculated list. Its whole parts rise, so each run ends where a binary
// search finds the first rainfall of the next whole number: only a few texts per run are read.
CurvePoints calculatedCurvePoints(const RainfallList &data, QChar separator)
{
    CurvePoints curve;
    WholeNumberRuns runs;
    const qsizetype n = data.count();
    for (qsizetype i = 0; i < n;) {
        const double x = *data.number(i, separator);
        if (runs.startsRun(x))
            curve.points.append(QPointF(x, data.rate(i) / 100.0));
        const double nextWhole = std::trunc(x) + 1;
        qsizetype low = i + 1;
        qsizetype high = n;
        while (low < high) {
            const qsizetype middle = low + (high - low) / 2;
            if (*data.number(middle, separator) < nextWhole)
                low = middle + 1;
            else
                high = middle;
        }
        i = low;
    }
    std::stable_sort(curve.points.begin(), curve.points.end(),
                     [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
    curve.bottomAxisMaximum = (n > 0 ? std::trunc(*data.number(n - 1, separator)) : 0) + 10;
    return curve;
}

} // namespace

CurvePoints curvePoints(const RainfallList &data, QChar separator)
{
    if (isCalculated(data, separator))
        return calculatedCurvePoints(data, separator);
    CurvePoints curve;
    WholeNumberRuns runs;
    double largestWhole = 0;
    for (qsizetype i = 0; i < data.count(); ++i) {
        const double x = toNumber(data.name(i), separator);
        const QString value = data.value(i);
        const double y = toNumber(QStringView(value).chopped(value.isEmpty() ? 0 : 1), separator);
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
