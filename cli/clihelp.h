#pragma once

#include <QString>

namespace pluvex {

// The text of --help: usage, every option of cliOptionTable() with its help lines, the codes
// of station data, the quality summary, the summary file and the exit status.
QString cliHelp();

// The text of --version: "pluvex-cli" and the project's version.
QString cliVersion();

} // namespace pluvex
