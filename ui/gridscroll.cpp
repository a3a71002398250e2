#include "gridscroll.h"

#include <algorithm>

namespace pluvex {

GridScroll scrollToShow(const GridGeometry &geometry, int row, int column, QAbstractItemView::ScrollHint hint,
                        GridScroll current, qint64 rowTop, QSize view, int page)
{
    GridScroll scroll = current;
    switch (hint) {
    case QAbstractItemView::PositionAtTop:
        scroll.topRow = row;
        break;
    case QAbstractItemView::PositionAtBottom:
        scroll.topRow = row - page + 1;
        break;
    case QAbstractItemView::PositionAtCenter:
        scroll.topRow = row - page / 2;
        break;
    case QAbstractItemView::EnsureVisible:
        if (rowTop < 0)
            scroll.topRow = row;
        else if (rowTop + geometry.rowHeight() > view.height())
            scroll.topRow = row - page + 1;
        break;
    }
    const int left = geometry.columnStart(column);
    const int right = left + geometry.columnWidth(column);
    if (left < current.left)
        scroll.left = left;
    else if (right > current.left + view.width())
        scroll.left = std::min(left, right - view.width());
    return scroll;
}

} // namespace pluvex
