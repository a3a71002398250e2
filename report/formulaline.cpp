/*
 * Joins a value and the terms of its rate into one line; the rate is printed as the terms carry
 * it, not recomputed from the printed numbers.
 */
#include "formulaline.h"

#include "core/calculation.h"
#include "core/numbers.h"

namespace pluvex {

QString formulaLine(const RateTerms &terms, QChar separator)
{
    return formatGeneral(terms.value, separator) + QLatin1String(":(") + formatGeneral(terms.below, separator)
        + QLatin1Char('+') + formatGeneral(terms.above, separator) + QLatin1String(")/")
        + formatGeneral(terms.total, separator) + QStringLiteral("×100%=") + formatFixed(terms.rate, 2, separator)
        + QLatin1Char('%');
}

} // namespace pluvex
