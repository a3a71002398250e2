#pragma once

namespace pluvex {

struct CliOptions;

enum CliExit { CliSuccess = 0, CliDataError = 1, CliUsageError = 2 };

// Reads the input, computes, writes the requested files and prints the standard table.
int runCli(const CliOptions &options);

} // namespace pluvex
