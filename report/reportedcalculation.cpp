#include "reportedcalculation.h"

#include "core/runcalculation.h"
#include "reportinglistener.h"
#include "reportwriter.h"

#include <optional>

namespace pluvex {

CalculationOutcome runReportedCalculation(const RainfallList &raw, quint8 unit, QChar separator,
                                          CalculationListener &listener, ReportWriter *writer, RainfallList &data,
                                          QStringList &standardTable)
{
    std::optional<ReportingListener> reporting;
    if (writer) {
        writer->writeRawData(raw);
        reporting.emplace(listener, *writer, data);
    }
    CalculationListener &heard = reporting ? static_cast<CalculationListener &>(*reporting) : listener;
    const CalculationOutcome outcome = runCalculation(raw, unit, separator, heard, data, standardTable);
    if (writer && outcome == CalculationOutcome::Completed)
        writer->writeStandardTable(standardTable);
    return outcome;
}

} // namespace pluvex
