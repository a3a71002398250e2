/*
 * Supplies the discard threshold and the wording that depend on the rainfall unit; each choice
 * tests for millimetres alone, so any other value falls to tenths.
 */
#include "rainunit.h"

namespace pluvex {

int discardThreshold(quint8 unit)
{
    return unit == RainUnitMillimetre ? 2 : 20;
}

QString rainfallCaption(quint8 unit)
{
    return unit == RainUnitMillimetre ? QStringLiteral("日降雨量(mm)") : QStringLiteral("日降雨量(0.1mm)");
}

QString designRainfallCaption(quint8 unit)
{
    return unit == RainUnitMillimetre ? QStringLiteral("设计降雨量(mm)") : QStringLiteral("设计降雨量(0.1mm)");
}

QString controlRateCaption()
{
    return QStringLiteral("年径流总量控制率(%)");
}

QString csvHeader(quint8 unit)
{
    return rainfallCaption(unit) + QLatin1Char(',') + controlRateCaption();
}

QString noRainfallAboveThresholdMessage(quint8 unit)
{
    // Written out separately from discardThreshold, so a changed threshold must be changed in both
    // places.
    const QString threshold = unit == RainUnitMillimetre ? QStringLiteral("2mm") : QStringLiteral("20(0.1mm)");
    return QStringLiteral("没有大于%1的日降雨量，无法计算控制率曲线").arg(threshold);
}

} // namespace pluvex
