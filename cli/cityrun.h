#pragma once

namespace pluvex {

class CliDocuments;
class Console;
struct CliOptions;

// A run with --city: the design rainfalls of the guideline's table (表F2-1) in place of a
// curve computed from an input. Each --rate prints the table's value (one of its five rates);
// with a catchment or a project the volume lines follow as they do for a curve, the rates of
// storages read on the table's straight lines, and --volume-sheet writes the sheet with the
// city as the source of H. Returns the exit status; throws Error.
int runCityTable(const CliOptions &options, Console &console, CliDocuments *documents);

} // namespace pluvex
