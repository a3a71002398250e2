#pragma once

#include "benchclock.h"

namespace pluvex::bench {

// Start-up: from `processStart` to the main window's first complete paint.
void runStartupBench(Clock::time_point processStart);

// A file of `days` values: from the chosen file to the painted grid, and from the click on
// "计算" to the painted grid of rates (the closing pause of the run is not counted); for each,
// the longest time the window went without handling its events, the delay a click (a press of
// "终止") can meet.
void runLoadAndCalculateBench(int days);

// The national set's size (the fixture of station-800) loaded in the window: from the folder
// picked to the series in the document, with the longest time without events.
void runStationLoadBench();

} // namespace pluvex::bench
