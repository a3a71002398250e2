#pragma once

#include "core/calculation.h"

#include "core/standardtable.h"

namespace pluvex {

class ReportWriter;

// runCalculation with the calculation report: with a writer, the report's tables are written
// along the way, from the raw data to the standard table.
CalculationOutcome runReportedCalculation(const RainfallSeries &raw, quint8 unit, QChar separator,
                                          CalculationListener &listener, ReportWriter *writer,
                                          CalculationResult &result, StandardTable &standardTable);

} // namespace pluvex
