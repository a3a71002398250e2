#include "standardtable.h"

#include "numbers.h"
#include "ratecurve.h"
#include "rainunit.h"

namespace pluvex {

std::array<std::optional<double>, standardRateCount> standardRainfalls(const RainfallList &data, QChar separator)
{
    std::array<std::optional<double>, standardRateCount> rainfalls;
    // An entry that does not convert leaves every rate without a result, as every rate's
    // computation would fail on it.
    const std::optional<std::vector<RatePoint>> curve = readRateCurve(data, separator);
    if (!curve)
        return rainfalls;
    for (int k = 0; k < standardRateCount; ++k)
        rainfalls[k] = designRainfallAt(*curve, (k + 1) * 5);
    return rainfalls;
}

QStringList makeStandardTable(const RainfallList &data, quint8 unit, QChar separator)
{
    QStringList table{csvHeader(unit)};
    const auto rainfalls = standardRainfalls(data, separator);
    for (int k = 0; k < standardRateCount; ++k) {
        if (rainfalls[k])
            table.append(formatFixed(*rainfalls[k], 2, separator) + QLatin1Char(',') + QString::number((k + 1) * 5) +
                         QLatin1Char('%'));
    }
    return table;
}

QString emptyStandardTableMessage()
{
    return QStringLiteral("标准数据表为空：控制率曲线上不同的控制率少于两个，无法插值推算设计降雨量");
}

} // namespace pluvex
