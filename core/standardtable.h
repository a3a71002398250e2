#pragma once

#include "rainfalllist.h"

#include <QChar>
#include <QStringList>

#include <array>
#include <optional>

namespace pluvex {

// The design rainfall at the standard control rates 5 %, 10 % ... 95 %, read from a rated
// result list (entries "rainfall=rate%", ascending): the header line for the unit, then one
// line "rainfall,rate%" per standard rate that has a result. A rate the curve hits exactly
// takes that point's rainfall; any other is interpolated linearly between two points, or
// extrapolated beyond the ends. The rates are read from their two-decimal texts.
QStringList makeStandardTable(const RainfallList &data, quint8 unit, QChar separator);

// The standard rates: 5 %, 10 % ... 95 %.
inline constexpr int standardRateCount = 19;

// The design rainfall at each standard rate by the rule of makeStandardTable, nothing for a
// rate without a result: the numbers of the table's lines, unformatted.
std::array<std::optional<double>, standardRateCount> standardRainfalls(const RainfallList &data, QChar separator);

// Why a table holds its header alone although the curve has points: no two of them have
// different rates, so there is no line to read a rate from.
QString emptyStandardTableMessage();

} // namespace pluvex
