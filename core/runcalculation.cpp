/*
 * Rates a rainfall series, then derives the standard table from the finished result.
 */
#include "runcalculation.h"

namespace pluvex {

CalculationOutcome runCalculation(const RainfallSeries &raw, quint8 unit, QChar separator, CalculationListener &listener,
                                  CalculationResult &result, StandardTable &standardTable)
{
    if (calculateRates(raw, result, unit, separator, listener) == CalculationOutcome::Stopped)
        return CalculationOutcome::Stopped;
    // Reads what calculateRates has just filled in, so it must come second.
    standardTable = makeStandardTable(result);
    return CalculationOutcome::Completed;
}

} // namespace pluvex
