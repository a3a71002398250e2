#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace pluvex::fuzz {

// A broken invariant stops the run, so that libFuzzer keeps the input.
inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Each target feeds arbitrary bytes to one part of pluvex and aborts on a broken invariant.
// libFuzzer drives them (fuzz_*.cpp); tst_fuzzregressions replays the stored cases.

// A rainfall file through decoding, the calculation in both units, the standard table and CSV.
void rainfallFile(const uint8_t *data, std::size_t size);
// Text through the number conversion and formatting.
void numberText(const uint8_t *data, std::size_t size);
// A national monthly precipitation file through the station reader, as a national file and
// with its format found from the content, and the summary of its stations.
void stationFile(const uint8_t *data, std::size_t size);
// The data portal's CSV through the CSV reader and the station reader, and the summary.
void portalCsv(const uint8_t *data, std::size_t size);
// A surfaces file of the volume method through its reader, the catchment and the writer.
void surfacesFile(const uint8_t *data, std::size_t size);
// A volume project file through the strict JSON reader, the project's checks, the writer and
// the plan check.
void projectFile(const uint8_t *data, std::size_t size);
// Drawing commands painted as EMF and WMF, checking that the files hold together. Needs a
// QGuiApplication, and makes one when there is no application yet.
void metafile(const uint8_t *data, std::size_t size);

} // namespace pluvex::fuzz
