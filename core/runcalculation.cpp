#include "runcalculation.h"

#include "standardtable.h"

namespace pluvex {

CalculationOutcome runCalculation(const RainfallList &raw, quint8 unit, QChar separator, CalculationListener &listener,
                                  RainfallList &data, QStringList &standardTable)
{
    if (calculateRates(raw, data, unit, separator, listener) == CalculationOutcome::Stopped)
        return CalculationOutcome::Stopped;
    standardTable = makeStandardTable(data, unit, separator);
    return CalculationOutcome::Completed;
}

} // namespace pluvex
