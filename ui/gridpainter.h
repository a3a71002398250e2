#pragma once

#include <QStyleOptionViewItem>

class QAbstractItemView;
class QPainter;

namespace pluvex {

class GridGeometry;

// The cells a paint covers, and the edges of that block in the viewport: left and top are
// the first cell's, right and bottom the last pixels before the lines past the last cell.
struct GridBlock
{
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Paints a block of a grid's cells onto its viewport: each cell's panel and delegate, in the
// state the view gives it, then the lines along each row's bottom and each column's right edge.
class GridPainter
{
public:
    GridPainter(const QAbstractItemView &view, const GridGeometry &geometry, const QStyleOptionViewItem &option);

    void paint(QPainter &painter, const GridBlock &block) const;

private:
    void paintCells(QPainter &painter, const GridBlock &block) const;
    void paintLines(QPainter &painter, const GridBlock &block) const;

    const QAbstractItemView &m_view;
    const GridGeometry &m_geometry;
    const QStyleOptionViewItem m_option;
};

} // namespace pluvex
