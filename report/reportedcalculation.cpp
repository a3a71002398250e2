#include "reportedcalculation.h"

#include "core/standardtable.h"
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
    if (calculateRates(raw, data, unit, separator, heard) == CalculationOutcome::Stopped)
        return CalculationOutcome::Stopped;
    standardTable = makeStandardTable(data, unit, separator);
    if (writer)
        writer->writeStandardTable(standardTable);
    return CalculationOutcome::Completed;
}

} // namespace pluvex
