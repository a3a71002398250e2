#include "standardtable.h"

#include "numbers.h"
#include "ratecurve.h"
#include "rainunit.h"

namespace pluvex {

QStringList makeStandardTable(const RainfallList &data, quint8 unit, QChar separator)
{
    QStringList table{csvHeader(unit)};
    // An entry that does not convert leaves the table with its header alone, as every rate's
    // computation would fail on it.
    const std::optional<std::vector<RatePoint>> curve = readRateCurve(data, separator);
    if (!curve)
        return table;
    for (int s = 5; s <= 95; s += 5) {
        if (const std::optional<double> rainfall = designRainfallAt(*curve, s))
            table.append(formatFixed(*rainfall, 2, separator) + QLatin1Char(',') + QString::number(s) + QLatin1Char('%'));
    }
    return table;
}

QString emptyStandardTableMessage()
{
    return QStringLiteral("标准数据表为空：控制率曲线上不同的控制率少于两个，无法插值推算设计降雨量");
}

} // namespace pluvex
