#pragma once

#include "rainfalllist.h"

#include <QByteArray>
#include <QStringList>

namespace pluvex {

// The all-data CSV file: the header for the unit, then every entry's text with every "="
// turned into ",". Each line ends in CR LF; the text is in the ANSI code page.
QByteArray allDataCsv(const RainfallList &data, quint8 unit);

// The standard CSV file: the lines of the standard table as they are, each ending in CR LF
// (an empty table gives an empty file).
QByteArray standardCsv(const QStringList &table);

} // namespace pluvex
