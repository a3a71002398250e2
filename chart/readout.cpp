#include "readout.h"

#include "core/numbers.h"
#include "core/rainunit.h"

namespace pluvex {

QString readoutText(QPointF point, quint8 unit, QChar separator)
{
    return rainfallCaption(unit) + QLatin1Char(':') + formatGeneral(point.x(), separator) + QLatin1Char('\n')
        + QStringLiteral("年径流总量控制率: ") + formatFixed(point.y(), 2, separator) + QLatin1Char('%');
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
    if (left < 0)
        left = 0;
    const int above = point.y() - ReadoutPanelHeight - 5;
    return QPoint(left, above < 0 ? point.y() + 5 : above);
}

} // namespace pluvex
