#include "rowreadoff.h"

#include "core/numbers.h"

namespace pluvex {

std::optional<QPointF> ratedRowPoint(QStringView rainfall, QStringView rate, QChar separator)
{
    if (!rate.endsWith(u'%'))
        return std::nullopt;
    const std::optional<double> x = parseNumber(rainfall, separator);
    const std::optional<double> y = parseNumber(rate.chopped(1), separator);
    if (!x || !y)
        return std::nullopt;
    return QPointF(*x, *y);
}

} // namespace pluvex
