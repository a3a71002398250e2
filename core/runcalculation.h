#pragma once

#include "calculation.h"

#include <QStringList>

namespace pluvex {

// One calculation as every program runs it: the control rates of `raw` into `data` and, once
// every entry is rated, the standard table into `standardTable`. `data` is filled in place, so
// that the listener can show it while the run goes on; a stopped run leaves `standardTable` as
// it was. Throws Error as calculateRates does.
CalculationOutcome runCalculation(const RainfallList &raw, quint8 unit, QChar separator, CalculationListener &listener,
                                  RainfallList &data, QStringList &standardTable);

} // namespace pluvex
