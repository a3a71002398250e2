#include "gridgeometry.h"

#include <algorithm>
#include <limits>

namespace pluvex {

namespace {

// A column's width until it is set, as a table view's.
constexpr int defaultColumnWidth = 100;

// Integer division rounding towards minus infinity: a point above the first row lies in no row.
qint64 floorDivide(qint64 value, qint64 divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

} // namespace

void GridGeometry::setRowHeight(int height)
{
    m_rowHeight = std::max(1, height);
}

int GridGeometry::columnWidth(int column) const
{
    return m_columnWidths.value(column, defaultColumnWidth);
}

void GridGeometry::setColumnWidth(int column, int width)
{
    if (column < 0)
        return;
    while (m_columnWidths.size() <= column)
        m_columnWidths.append(defaultColumnWidth);
    m_columnWidths[column] = std::max(0, width);
}

int GridGeometry::columnStart(int column) const
{
    int start = 0;
    for (int c = 0; c < column; ++c)
        start += columnWidth(c);
    return start;
}

int GridGeometry::clampedColumnAt(int x, int columns) const
{
    int start = 0;
    for (int c = 0; c < columns; ++c) {
        start += columnWidth(c);
        if (x < start)
            return c;
    }
    return std::max(0, columns - 1);
}

qint64 GridGeometry::rowAt(qint64 y) const
{
    return floorDivide(y, m_rowHeight);
}

int GridGeometry::rowsPerPage(int height) const
{
    return std::max(1, height / m_rowHeight);
}

qint64 GridGeometry::contentTop(int barValue, int barMaximum, int rows, int viewHeight) const
{
    if (barMaximum > 0 && barValue == barMaximum)
        return qint64(rows) * m_rowHeight - viewHeight;
    return qint64(barValue) * m_rowHeight;
}

int GridGeometry::toCoordinate(qint64 pixels)
{
    constexpr qint64 limit = std::numeric_limits<int>::max() / 2;
    return int(std::clamp(pixels, -limit, limit));
}

} // namespace pluvex
