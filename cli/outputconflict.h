#pragma once

#include <QString>

namespace pluvex {

struct CliOptions;

// Checked before anything is read: an output that is the input file, or the same file as
// another output, would destroy what it replaces. Files are compared by their identities, not
// as spelled. Returns the message naming both, or an empty string.
QString outputConflict(const CliOptions &options);

} // namespace pluvex
