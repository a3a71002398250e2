/*
 * Finds the curve point under the pointer in two passes, points before segments, so a point within
 * tolerance wins even over a line that passes closer.
 */
#include "curvehittest.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace pluvex {

namespace {

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double lengthSquared = QPointF::dotProduct(ab, ab);
    // Coinciding ends have length 0, so t stays 0 and the distance is taken to `a`; the clamp
    // keeps the foot between the ends.
    const double t = lengthSquared > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / lengthSquared, 0.0, 1.0) : 0.0;
    return QLineF(p, a + t * ab).length();
}

} // namespace

qsizetype curvePointAt(const QList<QPointF> &pixels, QPointF pointer, double tolerance)
{
    qsizetype nearest = -1;
    double nearestDistance = tolerance;
    for (qsizetype i = 0; i < pixels.size(); ++i) {
        const double distance = QLineF(pixels.at(i), pointer).length();
        // Of equally near points the later one wins.
        if (distance <= nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    if (nearest >= 0)
        return nearest;
    for (qsizetype i = 1; i < pixels.size(); ++i) {
        if (distanceToSegment(pointer, pixels.at(i - 1), pixels.at(i)) <= tolerance)
            return i;
    }
    return -1;
}

} // namespace pluvex
