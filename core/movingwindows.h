#pragma once

#include "stationday.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace pluvex {

// How the design rainfall moves with the chosen years: one row per window of `length`
// consecutive calendar years, from the station's first year with data to its last, oldest
// first, each row the summary's cells for those years (起始年,终止年,有效日数,缺测日数, the design
// rainfall at 5 % ... 95 %, the sparse years), or the reason why a window has no numbers.
// A station of fewer years than `length` gets one row of all its years and a warning in
// `warnings`. GBK, CR LF, decimal point ".". Throws Error when the station has no used day.
QByteArray movingWindowsCsv(const QString &station, const std::vector<StationDay> &days, int length,
                            QStringList &warnings);

} // namespace pluvex
