#pragma once

#include "stationseries.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <optional>

namespace pluvex {

class AllStationsCollector;

// The summary of every station read: one CSV row per station in ascending station number
// (the years used, the days used, the missing days and the design rainfall in mm at
// 5 % ... 95 %, two decimals, as in that station's standard table), GBK, CR LF, decimal
// point always ".". A station whose series cannot be computed gets the reason in place of
// the numbers. `warnings` receives the lines for stations of fewer than 30 years.
QByteArray stationSummaryCsv(AllStationsCollector &stations, const std::optional<YearRange> &years,
                             QStringList &warnings,
                             const std::function<void(qsizetype done, qsizetype total)> &progress = {});

} // namespace pluvex
