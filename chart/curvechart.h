#pragma once

#include "core/calculationresult.h"
#include "curvepoints.h"
#include "plainchartview.h"

#include <QList>
#include <QPointF>

#include <optional>

class QChart;
class QLineSeries;
class QMenu;
class QValueAxis;

namespace pluvex {

class ReadoutPanel;

// The control-rate curve: one line series over a rainfall axis (bottom) and a rate axis
// (left), on white, without title or legend, zoom or pan. Beside the series it keeps the
// hover index, the point being read out: always -1 or the index of a point. A mouse move
// sets it from our own hit test and then signals `mouseMoved`; the read-out itself (panel
// and red diamond) is shown on request, and follows its point when the chart is resized.
class CurveChart : public PlainChartView
{
    Q_OBJECT

public:
    explicit CurveChart(QWidget *parent = nullptr);

    // The bottom axis names the rainfall unit: "设计降雨量(mm)" or "设计降雨量(0.1mm)".
    void setBottomAxisTitle(const QString &title);
    QString bottomAxisTitle() const;
    QString leftAxisTitle() const;
    QValueAxis *bottomAxis() const { return m_bottomAxis; }
    QValueAxis *leftAxis() const { return m_leftAxis; }

    // Replaces the curve with the points of a rated result and fixes the axes: the rate from 0
    // to 100, the rainfall from 0 to the largest whole rainfall + 10.
    void fill(const CalculationResult &result);
    // The same for a curve's points picked already.
    void setCurve(CurvePoints curve);

    // The points in series order (ascending rate), and the index of the first point whose
    // rainfall is exactly `x`, or -1.
    const QList<QPointF> &points() const { return m_points; }
    qsizetype locateX(double x) const;

    qsizetype hoverIndex() const { return m_hoverIndex; }
    // An index that names no point sets -1. A different index clears the diamond.
    void setHoverIndex(qsizetype index);

    // The read-out of the hovered point: `text` in the panel placed beside the point, and the
    // red diamond on it. Does nothing without a hovered point.
    void showReadout(const QString &text);
    // The read-out of any point of the plot, on the curve's points or between them (a
    // read-off); the hover index becomes -1. A point outside the plot area shows nothing.
    void showReadoutAt(QPointF point, const QString &text);
    void hideReadout();
    // The point that the read-out panel and the diamond stand at, if any.
    std::optional<QPointF> readoutPoint() const { return m_readoutPoint; }
    ReadoutPanel *readoutPanel() const { return m_readoutPanel; }

    // Where point `index`, or any point of the plot, is drawn, in the chart's pixels.
    QPoint pointPosition(qsizetype index) const;
    QPoint positionOf(QPointF point) const;
    // The index of the point under `position` (on it or on the line drawn to it), or -1.
    qsizetype pointAt(QPointF position) const;

    // The menu of the right button.
    void setPopupMenu(QMenu *menu) { m_popupMenu = menu; }

signals:
    // The mouse moved over the chart; the hover index names the point under it, or is -1.
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Fewer ticks when the plot area is too small for every label to be written whole.
    void fitTicks();
    QRect diamondRect(QPointF point) const;
    void setMarker(std::optional<QPointF> point);
    void placeReadout(QPointF point);
    void followReadout();

    QChart *m_chart;
    QLineSeries *m_series;
    QValueAxis *m_bottomAxis;
    QValueAxis *m_leftAxis;
    ReadoutPanel *m_readoutPanel;
    QMenu *m_popupMenu = nullptr;
    QList<QPointF> m_points;
    double m_bottomMaximum = 10;
    qsizetype m_hoverIndex = -1;
    // The point marked with the diamond; cleared when the hover index changes.
    std::optional<QPointF> m_marker;
    // The point of the read-out shown last, which the panel and the diamond follow.
    std::optional<QPointF> m_readoutPoint;
};

} // namespace pluvex
