#pragma once

#include "core/dataformat.h"

#include <cstddef>
#include <cstdint>

namespace pluvex::fuzz {

// Writes the bytes to a file of that name, reads it as `format` checking every record, and
// makes the summary of every station, checking its rows.
void readAsStationFile(const uint8_t *data, std::size_t size, DataFormat format, const char *name);

} // namespace pluvex::fuzz
