#pragma once

namespace pluvex {

// A cell of a grid by row and column.
struct GridCell
{
    int row = 0;
    int column = 0;
};

// The ways a cursor key moves the current cell.
enum class GridMove { Up, Down, PageUp, PageDown, Left, Right, Home, End };

// Where a move takes the current cell of a grid of rows by columns (both at least one),
// clamped into it; a page is the rows that fit in the view. Home and End go to the first and
// the last cell, as in a list.
GridCell movedGridCell(GridMove move, GridCell current, int rows, int columns, int page);

} // namespace pluvex
