#pragma once

#include "benchclock.h"

namespace pluvex::bench {

// Start-up: from `processStart` to the main window's first complete paint.
void runStartupBench(Clock::time_point processStart);

// A 30-year file (10957 values): from the chosen file to the painted grid, and from the click
// on "计算" to the painted grid of rates (the closing pause of the run is not counted).
void runLoadAndCalculateBench();

} // namespace pluvex::bench
