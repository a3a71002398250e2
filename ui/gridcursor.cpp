#include "gridcursor.h"

#include <QtGlobal>

#include <algorithm>

namespace pluvex {

GridCell movedGridCell(GridMove move, GridCell current, int rows, int columns, int page)
{
    // 64-bit, so that a page past the last row cannot overflow.
    qint64 row = current.row;
    int column = current.column;
    switch (move) {
    case GridMove::Up:
        --row;
        break;
    case GridMove::Down:
        ++row;
        break;
    case GridMove::PageUp:
        row -= page;
        break;
    case GridMove::PageDown:
        row += page;
        break;
    case GridMove::Left:
        --column;
        break;
    case GridMove::Right:
        ++column;
        break;
    case GridMove::Home:
        row = 0;
        column = 0;
        break;
    case GridMove::End:
        row = rows - 1;
        column = columns - 1;
        break;
    }
    return {int(std::clamp<qint64>(row, 0, rows - 1)), std::clamp(column, 0, columns - 1)};
}

} // namespace pluvex
