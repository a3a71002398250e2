#pragma once

namespace pluvex::bench {

// 年份的影响 in its dialog on a generated station of 70 years (1951–2020): from the click on
// "计算" to the rows shown, for the moving 30-year windows and for the band of 1000 runs of the
// latest 30 years; for each, the longest time the window went without handling its events.
void runYearStudyBench();

} // namespace pluvex::bench
