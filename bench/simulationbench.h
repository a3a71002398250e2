#pragma once

namespace pluvex::bench {

// The day-by-day check of a plan of `zones` zones over a 30-year record (with the search for
// the storage each zone needs) and the capture curves at 24, 48 and 72 h; prints both times.
void runSimulationBench(int zones, int rounds);

} // namespace pluvex::bench
