#pragma once

#include "calculation.h"
#include "standardtable.h"

namespace pluvex {

// One calculation as every program runs it: the control rates of `raw` into `result` and,
// once every group is rated, the standard table into `standardTable`. `result` is filled in
// place, so that the listener can show it while the run goes on; a stopped run leaves
// `standardTable` as it was. Throws Error as calculateRates does.
CalculationOutcome runCalculation(const RainfallSeries &raw, quint8 unit, QChar separator, CalculationListener &listener,
                                  CalculationResult &result, StandardTable &standardTable);

} // namespace pluvex
