#pragma once

#include "rainfallseries.h"

#include <QChar>
#include <QStringList>

namespace pluvex {

// What to tell the user before a calculation of the series, one line per kind, each
// beginning with "警告" and naming the file's lines: codes of the station data sets left in a
// plain file (in 0.1 mm 32700, 32766 and 30000-32699; in mm 999990-999999), days above the
// world's record daily rainfall (2000 mm), negative values (left out like any day at or below
// the threshold), and data read in 0.1 mm of which more than 5 % of the values above the
// threshold have decimals (probably millimetres). Texts that are not numbers are left to the
// calculation. Empty when nothing looks wrong.
QStringList calculationWarnings(const RainfallSeries &raw, quint8 unit, QChar separator);

} // namespace pluvex
