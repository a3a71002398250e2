/*
 * Reads the design rainfalls off a result's rate curve into a table, then writes that table as CSV
 * lines.
 */
#include "standardtable.h"

#include "numbers.h"
#include "ratecurve.h"
#include "rainunit.h"

namespace pluvex {

StandardTable makeStandardTable(const CalculationResult &result)
{
    StandardTable table;
    table.built = true;
    table.unit = result.unit();
    table.rainfalls = standardRainfalls(rateCurve(result));
    return table;
}

QStringList standardTableLines(const StandardTable &table, QChar separator)
{
    // An empty list thus means never built; a built table without results still gives its header.
    if (!table.built)
        return {};
    QStringList lines{csvHeader(table.unit)};
    for (int k = 0; k < standardRateCount; ++k) {
        // A rate without a result is skipped, so a line's position need not match k.
        if (const std::optional<double> &rainfall = table.rainfalls[std::size_t(k)])
            lines.append(formatFixed(*rainfall, 2, separator) + QLatin1Char(',') + QString::number(standardRate(k)) +
                         QLatin1Char('%'));
    }
    return lines;
}

QString emptyStandardTableMessage()
{
    return QStringLiteral("标准数据表为空：控制率曲线上不同的控制率少于两个，无法插值推算设计降雨量");
}

} // namespace pluvex
