#pragma once

namespace pluvex {

class Console;
struct CliOptions;

enum CliExit { CliSuccess = 0, CliDataError = 1, CliUsageError = 2 };

// Refuses outputs that would destroy the input or each other, reads the input, computes,
// writes the requested files and prints the standard table.
int runCli(const CliOptions &options, Console &console);

} // namespace pluvex
