#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>

namespace pluvex {

// The read-out of one curve point: "日降雨量(mm):25.4", a line break, "年径流总量控制率: 85.23%".
QString readoutText(QPointF point, quint8 unit, QChar separator);

// The read-out of a read-off point: as readoutText, with the rainfall to two decimals.
QString readOffText(QPointF point, quint8 unit, QChar separator);

// The fixed text whose width, plus 8 pixels, is the read-out panel's width.
QString readoutWidthText();

// Height of the read-out panel in pixels.
constexpr int ReadoutPanelHeight = 38;

// Top-left corner of the read-out panel for the point at pixel `point` of a chart `chartWidth`
// wide: centred over the point, 5 pixels above it (below it when there is no room above),
// kept inside the chart's right and left edges.
QPoint readoutPanelPosition(QPoint point, int panelWidth, int chartWidth);

} // namespace pluvex
