#pragma once

namespace pluvex::bench {

// The chart of a 30-year curve with at least 200 charted points: the time of a whole demo
// walk, and how many mouse moves over the curve are read out and painted per second.
void runChartBench();

} // namespace pluvex::bench
