#include "targetcurveimage.h"

#include "core/rainunit.h"
#include "font/formfont.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace pluvex {

QImage targetCurveImage(const std::vector<RatePoint> &curveMm, double rate, double rainfall, QSize size)
{
    QGraphicsScene scene;
    auto *chart = new QChart;
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(Qt::white);
    chart->setDropShadowEnabled(false);
    chart->setMargins(QMargins(4, 4, 12, 4));

    auto *curve = new QLineSeries(chart);
    double maximum = rainfall;
    for (const RatePoint &point : curveMm) {
        curve->append(point.rainfall, point.rate);
        maximum = std::max(maximum, point.rainfall);
    }
    curve->setPen(QPen(QColor(0, 0, 192), 3));
    auto *guide = new QLineSeries(chart);
    guide->append(0, rate);
    guide->append(rainfall, rate);
    guide->append(rainfall, 0);
    guide->setPen(QPen(QColor(192, 0, 0), 2, Qt::DashLine));
    auto *target = new QScatterSeries(chart);
    target->append(rainfall, rate);
    target->setColor(QColor(192, 0, 0));
    target->setBorderColor(QColor(192, 0, 0));
    target->setMarkerSize(12);
    for (QAbstractSeries *series : std::initializer_list<QAbstractSeries *>{curve, guide, target})
        chart->addSeries(series);

    QFont font = formFont();
    font.setPixelSize(std::max(12, size.height() / 30));
    auto *bottom = new QValueAxis(chart);
    auto *left = new QValueAxis(chart);
    bottom->setTitleText(designRainfallCaption(RainUnitMillimetre));
    left->setTitleText(controlRateCaption());
    // The whole curve but its long tail of rare storms: up to twice the target, at least 40 mm.
    const double shown = std::min(maximum, std::max(40.0, rainfall * 2));
    bottom->setRange(0, std::ceil(shown / 10) * 10);
    bottom->setTickType(QValueAxis::TicksDynamic);
    bottom->setTickAnchor(0);
    bottom->setTickInterval(std::ceil(shown / 100) * 10);
    bottom->setLabelFormat(QStringLiteral("%.0f"));
    left->setRange(0, 100);
    left->setTickCount(11);
    left->setLabelFormat(QStringLiteral("%.0f"));
    for (QValueAxis *axis : {bottom, left}) {
        axis->setTitleFont(font);
        axis->setLabelsFont(font);
        axis->setGridLinePen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
    }
    chart->addAxis(bottom, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(bottom);
        series->attachAxis(left);
    }

    // The chart lays out its plot area, axes and labels here, not in the posted events that a
    // shown chart would get.
    chart->layout()->activate();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(image.rect()), QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace pluvex
