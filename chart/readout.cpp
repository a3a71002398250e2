/*
 * Words the two-line read-out and places its panel above the point, or below it where the top
 * lacks room.
 */
#include "readout.h"

#include "core/numbers.h"
#include "core/rainunit.h"

namespace pluvex {

namespace {

QString readoutLines(const QString &rainfall, double rate, quint8 unit, QChar separator)
{
    return rainfallCaption(unit) + QLatin1Char(':') + rainfall + QLatin1Char('\n') + QStringLiteral("年径流总量控制率: ")
        + formatFixed(rate, 2, separator) + QLatin1Char('%');
}

} // namespace

QString readoutText(QPointF point, quint8 unit, QChar separator)
{
    return readoutLines(formatGeneral(point.x(), separator), point.y(), unit, separator);
}

QString readOffText(QPointF point, quint8 unit, QChar separator)
{
    // A read-off can lie between the curve's points, so its rainfall is rounded to two decimals.
    return readoutLines(formatFixed(point.x(), 2, separator), point.y(), unit, separator);
}

QString readoutWidthText()
{
    return QStringLiteral("年径流总量控制率: 100.00%");
}

QPoint readoutPanelPosition(QPoint point, int panelWidth, int chartWidth)
{
    const int half = panelWidth / 2;
    int left = point.x() - half;
    if (left + panelWidth > chartWidth)
        left = chartWidth - panelWidth - 1;
    // Comes after the right-edge test so that the left edge wins: a panel of 120 in a chart of
    // 100, point at 50, goes from -10 to -21, then to 0.
    if (left < 0)
        left = 0;
    const int above = point.y() - ReadoutPanelHeight - 5;
    return QPoint(left, above < 0 ? point.y() + 5 : above);
}

} // namespace pluvex
