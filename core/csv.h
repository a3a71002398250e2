#pragma once

#include "calculationresult.h"
#include "standardtable.h"

#include <QByteArray>

namespace pluvex {

// The all-data CSV file: the header for the result's unit, then one line per row: the day's
// own text up to its first "=", a comma and its rate text; a row not yet rated has its value
// part instead, every "=" turned into ",". Each line ends in CR LF; the text is in the ANSI
// code page.
QByteArray allDataCsv(const CalculationResult &result, QChar separator);

// The standard CSV file: the lines of the standard table, each ending in CR LF (a table never
// built gives an empty file).
QByteArray standardCsv(const StandardTable &table, QChar separator);

// Lines as a CSV file: each ends in CR LF; the text is in the ANSI code page.
QByteArray csvLines(const QStringList &lines);

} // namespace pluvex
