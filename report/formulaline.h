#pragma once

#include <QChar>
#include <QString>

namespace pluvex {

struct RateTerms;

// One line of the day-by-day table, "X:(below+above)/total×100%=rate%", as
// 10.5:(1234.5+5250)/20000×100%=32.42%: the numbers in the general format, the rate with
// two decimals.
QString formulaLine(const RateTerms &terms, QChar separator);

} // namespace pluvex
