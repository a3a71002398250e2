#include "plainchartview.h"

#include <QChart>

namespace pluvex {

PlainChartView::PlainChartView(QWidget *parent) : QChartView(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The whole view is painted on every change: new axis labels drawn only where the old
    // ones' bounds lay left fragments of the old texts between the new ticks.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setRenderHint(QPainter::Antialiasing);
    setBackgroundBrush(Qt::white);
    QChart *view = chart();
    view->setBackgroundBrush(Qt::white);
    view->setBackgroundRoundness(0);
    view->setDropShadowEnabled(false);
    view->setPlotAreaBackgroundVisible(true);
    view->setPlotAreaBackgroundBrush(Qt::white);
    view->setPlotAreaBackgroundPen(QPen(QColor(128, 128, 128), 1));
    view->setLocalizeNumbers(true);
}

void PlainChartView::renderPicture(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(size()));
    scene()->render(&painter, area, mapToScene(rect()).boundingRect());
}

} // namespace pluvex
