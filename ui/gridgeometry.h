#pragma once

#include <QList>
#include <QtGlobal>

namespace pluvex {

// The layout of a grid of rows of one fixed height and columns of their own widths. It keeps
// nothing per row, so its answers cost the same for millions of rows as for a few. Positions
// are content pixels; a far row lies beyond the range of an int, so row positions are 64-bit.
class GridGeometry
{
public:
    // The lines between cells take the last pixel of each cell, as in a table view.
    static constexpr int gridLine = 1;

    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int height);
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);

    // The left edge of a column, and the width of the first columns together.
    int columnStart(int column) const;
    // The column holding a content position, clamped into the first columns.
    int clampedColumnAt(int x, int columns) const;
    // The row holding a content position, before any clamping: above the first row is negative.
    qint64 rowAt(qint64 y) const;
    // Rows that fit wholly in a height, at least one.
    int rowsPerPage(int height) const;
    // The content position of the view's top edge, for a vertical bar that counts rows: at the
    // end of the bar the last row sits on the view's bottom edge, as in a table view.
    qint64 contentTop(int barValue, int barMaximum, int rows, int viewHeight) const;

    // A content position as a widget coordinate, clamped into the range of one.
    static int toCoordinate(qint64 pixels);

private:
    int m_rowHeight = 30;
    QList<int> m_columnWidths;
};

} // namespace pluvex
