#pragma once

namespace pluvex::bench {

// pluvex-cli --volume-project on a project of 100 000 drainage zones (one surface and one
// facility each, 7 MB) and 30 years of data: the median wall time of three runs and their
// peak memory.
void runVolumeZonesBench();

// pluvex-cli --volume-project /dev/zero, refused at its size bound: wall time and peak memory.
void runVolumeEndlessBench();

} // namespace pluvex::bench
