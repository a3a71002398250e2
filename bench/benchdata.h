#pragma once

#include <QByteArray>
#include <QString>

namespace pluvex::bench {

// A rainfall file of `days` daily values in millimetres with one decimal, LF line ends:
// about two days in three are dry or light (up to 2 mm), the rest follow a long-tailed
// distribution of heavier rain, as a real 30-year series does.
QByteArray dailyRainfallFile(int days, unsigned seed = 20261215);

// That file of `days` values written to `path`; false when it cannot be written.
bool writeDailyRainfallFile(const QString &path, int days);

} // namespace pluvex::bench
