#include "capturecurveschart.h"

#include "charttexts.h"

#include "core/capturecurves.h"
#include "core/numbers.h"
#include "font/formfont.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace pluvex {

namespace {

const QColor targetColour(192, 0, 0);
// The faster the emptying, the darker the line: the curve itself in the chart's blue.
const QColor curveColours[] = {QColor(0, 0, 192), QColor(0, 128, 160), QColor(200, 120, 0), QColor(120, 120, 120)};

// The depth where the rates first reach `target`, read between the depths in a straight line.
std::optional<double> depthReaching(const std::vector<double> &depths, const std::vector<double> &rates, double target)
{
    for (std::size_t i = 0; i < rates.size(); ++i) {
        if (rates[i] < target)
            continue;
        if (i == 0)
            return depths[0];
        const double share = (target - rates[i - 1]) / (rates[i] - rates[i - 1]);
        return depths[i - 1] + share * (depths[i] - depths[i - 1]);
    }
    return std::nullopt;
}

} // namespace

CaptureCurvesChart::CaptureCurvesChart(QWidget *parent)
    : StudyChart(charttexts::captureDepthAxis, charttexts::captureRateAxis, parent)
{
    setObjectName(QStringLiteral("ChartCapture"));
    m_bottomAxis->setLabelFormat(QStringLiteral("%.0f"));
    m_leftAxis->setLabelFormat(QStringLiteral("%.0f"));
    m_leftAxis->setRange(0, 100);
    m_leftAxis->setTickCount(6);
}

void CaptureCurvesChart::setCurves(const CaptureCurves &curves, std::optional<double> target)
{
    chart()->removeAllSeries();
    const auto add = [this](QAbstractSeries *series) {
        chart()->addSeries(series);
        series->attachAxis(m_bottomAxis);
        series->attachAxis(m_leftAxis);
    };
    double largest = curves.depths.empty() ? 40 : curves.depths.back();
    double needed = 0;
    auto *marks = new QScatterSeries(chart());
    for (std::size_t c = 0; c < curves.curves.size(); ++c) {
        const CaptureCurve &curve = curves.curves[c];
        auto *series = new QLineSeries(chart());
        const QString hours = formatGeneral(curve.hours, QLatin1Char('.'));
        series->setName(curve.hours == 24 ? charttexts::captureDayCurve.arg(hours)
                                          : charttexts::captureCurve.arg(hours));
        series->setPen(QPen(curveColours[std::min<std::size_t>(c, std::size(curveColours) - 1)], 2));
        // The curve starts at no storage, no control.
        series->append(0, 0);
        for (std::size_t i = 0; i < curves.depths.size() && i < curve.rates.size(); ++i)
            series->append(curves.depths[i], curve.rates[i]);
        add(series);
        if (target) {
            if (const std::optional<double> depth = depthReaching(curves.depths, curve.rates, *target)) {
                marks->append(*depth, *target);
                needed = std::max(needed, *depth);
            }
        }
    }
    // The curves up to where the slowest reaches the target, and some beyond it; the long tail of
    // rare storms is left out.
    const double shown = std::min(largest, std::max(40.0, needed > 0 ? needed * 1.6 : 60.0));
    const double tick = shown > 100 ? 20 : 10;
    m_bottomAxis->setRange(0, std::ceil(shown / tick) * tick);
    m_bottomAxis->setTickType(QValueAxis::TicksDynamic);
    m_bottomAxis->setTickAnchor(0);
    m_bottomAxis->setTickInterval(tick);
    if (!target) {
        delete marks;
        return;
    }
    auto *line = new QLineSeries(chart());
    line->setName(charttexts::captureTarget.arg(formatRate(*target, QLatin1Char('.'))));
    line->append(0, *target);
    line->append(m_bottomAxis->max(), *target);
    line->setPen(QPen(targetColour, 1.5, Qt::DashLine));
    add(line);
    marks->setColor(targetColour);
    marks->setBorderColor(targetColour);
    marks->setMarkerSize(9);
    add(marks);
    // The marks are the lines' own points: no entry of their own in the legend.
    chart()->legend()->markers(marks).constFirst()->setVisible(false);
}

QImage captureCurvesImage(const CaptureCurves &curves, double target, QSize size)
{
    // Drawn at half the size and scaled up, so that lines and texts keep the chart's proportions
    // and print sharply.
    const QSize logical = size / 2;
    CaptureCurvesChart view;
    QFont font = formFont();
    font.setPixelSize(std::max(12, logical.height() / 32));
    view.chart()->legend()->setFont(font);
    for (QValueAxis *axis : {view.bottomAxis(), view.leftAxis()}) {
        axis->setTitleFont(font);
        axis->setLabelsFont(font);
    }
    view.leftAxis()->setTickCount(11);
    view.setCurves(curves, target);
    view.chart()->setGeometry(QRectF(QPointF(0, 0), QSizeF(logical)));
    // The chart lays out its plot area, axes and labels here, not in the posted events that a
    // shown chart would get.
    view.chart()->layout()->activate();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    view.scene()->render(&painter, QRectF(image.rect()), QRectF(QPointF(0, 0), QSizeF(logical)));
    return image;
}

} // namespace pluvex
