#pragma once

namespace pluvex {

class RainfallGrid;

// Fits each column of the grid to its widest text (trimmed of blanks and control
// characters) plus a margin of 16 pixels, at least 42 pixels.
void fitGridColumns(RainfallGrid *grid);

} // namespace pluvex
