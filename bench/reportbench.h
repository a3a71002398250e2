#pragma once

namespace pluvex::bench {

// The time the calculation report adds to the calculation of `days` values: opening (the
// template written to the temporary folder and the desktop's program looked up), the tables,
// the formula lines and the document saved; the desktop is not asked to open it.
void runReportBench(int days, int rounds);

} // namespace pluvex::bench
