#pragma once

#include <QList>
#include <QPointF>

namespace pluvex {

// The curve point under the pointer: a point within `tolerance` pixels, else the point that the
// line segment under the pointer is drawn to (segment i-1 → i gives i); -1 when there is none.
// `pixels` are the points' positions on screen, in the order the line joins them.
qsizetype curvePointAt(const QList<QPointF> &pixels, QPointF pointer, double tolerance);

} // namespace pluvex
