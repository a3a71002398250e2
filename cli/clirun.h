#pragma once

#include "core/calculation.h"
#include "core/citydesignrainfall.h"
#include "core/dailyrecord.h"
#include "core/standardtable.h"

#include "clioptions.h"

#include <QStringList>

#include <optional>

namespace pluvex {

class Console;
class Error;

enum CliExit { CliSuccess = 0, CliDataError = 1, CliUsageError = 2 };

// The report and the chart picture of a run, written by the program that links their
// libraries. Each step throws Error with the user's text.
class CliDocuments
{
public:
    virtual ~CliDocuments() = default;
    // Before the calculation: whatever can fail before any work is done (the report template).
    virtual void prepare() = 0;
    // The calculation, with the report's tables written along the way.
    virtual void calculate(const RainfallSeries &raw, quint8 unit, CalculationResult &result, StandardTable &table) = 0;
    // After the CSV files: the report, the picture and the calculation sheet of `project`, checked
    // day by day on `record`.
    virtual void save(const CalculationResult &result, const std::optional<VolumeProject> &project,
                      const std::optional<DailyRecord> &record) = 0;
    // The calculation sheet of `project` with the design rainfall of `city` from the
    // guideline's table, when one is asked for.
    virtual void saveCitySheet(const VolumeProject &project, const CityDesignRainfall &city) = 0;
};

// The options of this process's command line. On bad usage, --help or --version, prints what
// is due and returns nothing, with the exit status in `status`.
std::optional<CliOptions> commandLineOptions(Console &console, int &status);
// The command line's text of an error: a file error in its own words, with the system's reason.
QString cliErrorText(const Error &error);
// Prints a usage error and the hint at --help to standard error.
void printUsageError(Console &console, const QString &error);

// Refuses outputs that would destroy the input or each other (see outputConflict): prints the
// error and returns true. Checked before anything is read or handed on.
bool refuseOutputConflict(const CliOptions &options, Console &console);

// Refuses conflicting outputs, reads the input, computes, writes the requested files and
// prints the standard table; `documents` writes the report and the picture when they are
// asked for.
int runCli(const CliOptions &options, Console &console, CliDocuments *documents);

} // namespace pluvex
