#pragma once

#include <QString>

namespace pluvex {

struct CliOptions;

// Checked before anything is read: an output that is an input file (the rainfall or station
// data, the surfaces file, the project file), or the same file as another output, would
// destroy what it replaces. Files are compared by their identities, not as spelled: through
// "..", symbolic and hard links. Returns the message naming both, or an empty string.
QString outputConflict(const CliOptions &options);

} // namespace pluvex
