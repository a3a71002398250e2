#include "chartpicture.h"

#include "core/rainunit.h"
#include "curvechart.h"

#include <QCoreApplication>
#include <QChart>
#include <QGraphicsLayout>
#include <QResizeEvent>

namespace pluvex {

void saveCurvePicture(const CalculationResult &result, const QString &path, PictureFormat format, QSize size)
{
    CurveChart chart;
    chart.resize(size);
    // A view fits its chart to the resize events of its viewport, which a hidden view gets
    // only when shown; the chart is never shown, so it gets one here.
    QResizeEvent resized(chart.viewport()->size(), QSize());
    QCoreApplication::sendEvent(chart.viewport(), &resized);
    chart.setBottomAxisTitle(designRainfallCaption(result.unit()));
    chart.fill(result);
    // The chart lays out its plot area, axes and labels here, not in the posted events that
    // a shown chart would get.
    chart.chart()->layout()->activate();
    writePicture(path, format, size, [&chart](QPainter &painter) { chart.renderPicture(painter); });
}

} // namespace pluvex
