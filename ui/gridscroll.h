#pragma once

#include "gridgeometry.h"

#include <QAbstractItemView>
#include <QSize>

namespace pluvex {

// Where a grid's scroll bars stand: the vertical bar counts rows, the horizontal one pixels.
struct GridScroll
{
    int topRow = 0;
    int left = 0;
};

// Where the bars go to show a cell as `hint` asks, from where they stand. `rowTop` is the
// cell's row's top edge in the view now, `page` the rows that fit wholly in the view. A row cut
// by an edge counts as out of view.
GridScroll scrollToShow(const GridGeometry &geometry, int row, int column, QAbstractItemView::ScrollHint hint,
                        GridScroll current, qint64 rowTop, QSize view, int page);

} // namespace pluvex
