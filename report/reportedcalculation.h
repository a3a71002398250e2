#pragma once

#include "core/calculation.h"

#include <QStringList>

namespace pluvex {

class ReportWriter;

// One calculation as the window, the command line and the benchmark run it: the control rates
// of `raw` into `data` and, once every entry is rated, the standard table into `standardTable`.
// With a writer, the report's tables are written along the way, from the raw data to the
// standard table. `data` is filled in place, so that the listener can show it while the run
// goes on; a stopped run leaves `standardTable` as it was. Throws Error as calculateRates does.
CalculationOutcome runReportedCalculation(const RainfallList &raw, quint8 unit, QChar separator,
                                          CalculationListener &listener, ReportWriter *writer, RainfallList &data,
                                          QStringList &standardTable);

} // namespace pluvex
