/*
 * Runs the calculation and, given a writer, puts a reporting listener in front of the caller's so
 * that the tables are written during the run; with a null writer it is the plain calculation.
 */
#include "reportedcalculation.h"

#include "core/runcalculation.h"
#include "reportinglistener.h"
#include "reportwriter.h"

#include <optional>

namespace pluvex {

CalculationOutcome runReportedCalculation(const RainfallSeries &raw, quint8 unit, QChar separator,
                                          CalculationListener &listener, ReportWriter *writer,
                                          CalculationResult &result, StandardTable &standardTable)
{
    std::optional<ReportingListener> reporting;
    if (writer) {
        writer->writeRawData(raw);
        reporting.emplace(listener, *writer, result);
    }
    // The cast gives both arms one type, so the reference binds to the chosen listener itself.
    CalculationListener &heard = reporting ? static_cast<CalculationListener &>(*reporting) : listener;
    const CalculationOutcome outcome = runCalculation(raw, unit, separator, heard, result, standardTable);
    // A run that did not complete leaves the standard table out of the report.
    if (writer && outcome == CalculationOutcome::Completed)
        writer->writeStandardTable(standardTable);
    return outcome;
}

} // namespace pluvex
