#pragma once

namespace pluvex::bench {

// Decode + compute + standard table + CSV text for `days` values; prints the time.
void runCoreBench(int days, int rounds);

} // namespace pluvex::bench
