#pragma once

#include "calculationresult.h"

#include <QChar>
#include <QStringList>

#include <array>
#include <optional>

namespace pluvex {

// The standard rates: 5 %, 10 % ... 95 %.
inline constexpr int standardRateCount = 19;

// The design rainfall at each standard rate, nothing for a rate without a result, in the unit
// of the data. A table that was never built has no lines, not even the header.
struct StandardTable
{
    bool built = false;
    quint8 unit = 0;
    std::array<std::optional<double>, standardRateCount> rainfalls{};

    // True when no standard rate has a result.
    bool hasNoRates() const
    {
        for (const std::optional<double> &rainfall : rainfalls) {
            if (rainfall)
                return false;
        }
        return true;
    }
};

// The standard rate of entry k: 5, 10 ... 95.
inline int standardRate(int k)
{
    return (k + 1) * 5;
}

// The design rainfall at the standard control rates, read from a rated result: a rate the curve
// hits exactly takes that point's rainfall; any other is interpolated linearly between two
// points, or extrapolated beyond the ends. The rates are the two-decimal rates.
StandardTable makeStandardTable(const CalculationResult &result);

// The table as its lines: the header for the unit, then "rainfall,rate%" per standard rate
// that has a result ("0.33,5%"); no lines for a table never built.
QStringList standardTableLines(const StandardTable &table, QChar separator);

// Why a table holds its header alone although the curve has points: no two of them have
// different rates, so there is no line to read a rate from.
QString emptyStandardTableMessage();

} // namespace pluvex
