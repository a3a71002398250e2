#include "curvechart.h"

#include "core/rainunit.h"
#include "curvehittest.h"
#include "curvepoints.h"
#include "font/formfont.h"
#include "readout.h"
#include "readoutpanel.h"

#include <QChart>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace pluvex {

namespace {

const QColor curveColour(68, 102, 163);
const QColor gridColour(255, 128, 128);
const QColor axisLineColour(192, 192, 192);

// How far from a point or its line the pointer may be to read the point out, in pixels.
constexpr double hitTolerance = 5;
// Half the diagonal of the read-out's diamond, in pixels.
constexpr int diamondRadius = 4;
constexpr int bottomMarginPercent = 3;

// A tick step of 1, 2 or 5 times a power of ten that gives at most `steps` steps over `span`.
double tickInterval(double span, int steps)
{
    const double rough = span / steps;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10 * power;
}

void setBottomRange(QValueAxis *axis, double maximum, int steps)
{
    // The axis lays out its ticks after each call: the larger step goes first, so a wide
    // range never meets a small step (32766 mm at a step of 1 would be 32766 labels).
    const double interval = tickInterval(maximum, steps);
    if (axis->max() == maximum && axis->tickInterval() == interval)
        return;
    if (interval > axis->tickInterval()) {
        axis->setTickInterval(interval);
        axis->setRange(0, maximum);
    } else {
        axis->setRange(0, maximum);
        axis->setTickInterval(interval);
    }
}

} // namespace

CurveChart::CurveChart(QWidget *parent)
    : PlainChartView(parent)
    // The view's own chart: a chart set in its place would leave this one to leak.
    , m_chart(QChartView::chart())
    , m_series(new QLineSeries(m_chart))
    , m_bottomAxis(new QValueAxis(m_chart))
    , m_leftAxis(new QValueAxis(m_chart))
    , m_readoutPanel(new ReadoutPanel(this))
{
    setObjectName(QStringLiteral("Chart1"));
    setRubberBand(QChartView::NoRubberBand);
    setDragMode(QGraphicsView::NoDrag);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);

    m_chart->setTitle(QString());
    m_chart->legend()->hide();

    m_series->setObjectName(QStringLiteral("Series1"));
    m_series->setPen(QPen(curveColour, 2));
    m_series->setPointsVisible(false);
    m_chart->addSeries(m_series);

    const QFont font = formFont();
    const QPen gridPen(gridColour, 1, Qt::DotLine);
    for (QValueAxis *axis : {m_bottomAxis, m_leftAxis}) {
        axis->setTitleFont(font);
        axis->setLabelsFont(font);
        axis->setLinePen(QPen(axisLineColour, 1));
        axis->setGridLinePen(gridPen);
        axis->setMinorGridLineVisible(false);
    }
    m_leftAxis->setTitleText(controlRateCaption());
    m_leftAxis->setLabelFormat(QStringLiteral("%.2f"));
    m_leftAxis->setRange(0, 100);
    m_leftAxis->setTickCount(11);
    m_bottomAxis->setLabelFormat(QStringLiteral("%.0f"));
    m_bottomAxis->setTickType(QValueAxis::TicksDynamic);
    m_bottomAxis->setTickAnchor(0);
    setBottomRange(m_bottomAxis, m_bottomMaximum, 10);
    m_chart->addAxis(m_bottomAxis, Qt::AlignBottom);
    m_chart->addAxis(m_leftAxis, Qt::AlignLeft);
    m_series->attachAxis(m_bottomAxis);
    m_series->attachAxis(m_leftAxis);
    // The plot area moves after a resize, once the chart's layout has run; the series maps
    // its points anew only after that signal, so the read-out follows a moment later.
    connect(m_chart, &QChart::plotAreaChanged, this, &CurveChart::followReadout, Qt::QueuedConnection);
}

void CurveChart::fitTicks()
{
    // The plot area as the layout will make it from the view's size: the axes' labels and
    // titles take about this much. Estimated before the layout runs, so that the chart is
    // laid out once, with ticks whose labels are written whole.
    const QFontMetrics metrics(m_leftAxis->labelsFont());
    const double plotHeight = height() * (100 - bottomMarginPercent) / 100.0 - 5 * metrics.height();
    const double plotWidth = width() - 2 * metrics.height() - metrics.horizontalAdvance(QStringLiteral("100.00")) - 20;
    // A label needs its own height (rates) or width (rainfall) and a little space between.
    int rateSteps = 10;
    while (rateSteps > 2 && plotHeight / rateSteps < metrics.height() * 1.25)
        rateSteps /= 2;
    if (m_leftAxis->tickCount() != rateSteps + 1)
        m_leftAxis->setTickCount(rateSteps + 1);
    const double labelSpace = metrics.horizontalAdvance(QString::number(m_bottomMaximum, 'f', 0)) + metrics.height();
    setBottomRange(m_bottomAxis, m_bottomMaximum, std::clamp(int(plotWidth / labelSpace), 1, 10));
}

void CurveChart::setBottomAxisTitle(const QString &title)
{
    m_bottomAxis->setTitleText(title);
}

QString CurveChart::bottomAxisTitle() const
{
    return m_bottomAxis->titleText();
}

QString CurveChart::leftAxisTitle() const
{
    return m_leftAxis->titleText();
}

void CurveChart::fill(const CalculationResult &result)
{
    setCurve(curvePoints(result));
}

void CurveChart::setCurve(CurvePoints curve)
{
    setHoverIndex(-1);
    // A read-off's diamond belongs to the old curve as much as a hovered point's.
    setMarker(std::nullopt);
    m_readoutPoint.reset();
    m_points = std::move(curve.points);
    // One call, so the chart is redrawn once for the whole curve.
    m_series->replace(m_points);
    m_leftAxis->setRange(0, 100);
    m_bottomMaximum = curve.bottomAxisMaximum;
    fitTicks();
}

qsizetype CurveChart::locateX(double x) const
{
    return pluvex::locateX(m_points, x);
}

void CurveChart::setHoverIndex(qsizetype index)
{
    const qsizetype valid = index >= 0 && index < m_points.size() ? index : -1;
    if (valid == m_hoverIndex)
        return;
    m_hoverIndex = valid;
    setMarker(std::nullopt);
}

void CurveChart::showReadout(const QString &text)
{
    if (m_hoverIndex < 0)
        return;
    m_readoutPanel->setText(text);
    placeReadout(m_points.at(m_hoverIndex));
}

void CurveChart::showReadoutAt(QPointF point, const QString &text)
{
    setHoverIndex(-1);
    m_readoutPanel->setText(text);
    placeReadout(point);
}

void CurveChart::hideReadout()
{
    m_readoutPanel->hide();
}

// The diamond on the point and the panel beside it, or neither when the point lies outside
// the plot area.
void CurveChart::placeReadout(QPointF point)
{
    m_readoutPoint = point;
    const QRectF plot = m_chart->plotArea().adjusted(-1, -1, 1, 1);
    if (!plot.contains(m_chart->mapToPosition(point, m_series))) {
        setMarker(std::nullopt);
        m_readoutPanel->hide();
        return;
    }
    setMarker(point);
    m_readoutPanel->showAt(readoutPanelPosition(positionOf(point), m_readoutPanel->panelWidth(), width()));
}

void CurveChart::followReadout()
{
    if (m_readoutPoint && m_readoutPanel->isVisible())
        placeReadout(*m_readoutPoint);
    else if (m_marker)
        viewport()->update();
}

QPoint CurveChart::pointPosition(qsizetype index) const
{
    return positionOf(m_points.at(index));
}

QPoint CurveChart::positionOf(QPointF point) const
{
    const QPointF inChart = m_chart->mapToPosition(point, m_series);
    return mapFromScene(m_chart->mapToScene(inChart));
}

qsizetype CurveChart::pointAt(QPointF position) const
{
    QList<QPointF> pixels;
    pixels.reserve(m_points.size());
    for (qsizetype i = 0; i < m_points.size(); ++i)
        pixels.append(pointPosition(i));
    return curvePointAt(pixels, position, hitTolerance);
}

void CurveChart::mouseMoveEvent(QMouseEvent *event)
{
    QChartView::mouseMoveEvent(event);
    setHoverIndex(pointAt(event->position()));
    emit mouseMoved();
}

void CurveChart::contextMenuEvent(QContextMenuEvent *event)
{
    // From the keyboard the menu opens where the eye is: at the marked point, or in the middle
    // of the plot area, never at the window's corner.
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        const QPoint inView = m_marker ? positionOf(*m_marker)
                                       : mapFromScene(m_chart->mapToScene(m_chart->plotArea().center()));
        at = viewport()->mapToGlobal(inView);
    }
    if (m_popupMenu)
        m_popupMenu->popup(at);
    event->accept();
}

void CurveChart::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Menu) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint());
        contextMenuEvent(&menu);
        return;
    }
    QChartView::keyPressEvent(event);
}

void CurveChart::focusInEvent(QFocusEvent *event)
{
    QChartView::focusInEvent(event);
    viewport()->update();
}

void CurveChart::focusOutEvent(QFocusEvent *event)
{
    QChartView::focusOutEvent(event);
    viewport()->update();
}

void CurveChart::resizeEvent(QResizeEvent *event)
{
    QMargins margins = m_chart->margins();
    margins.setBottom(height() * bottomMarginPercent / 100);
    m_chart->setMargins(margins);
    fitTicks();
    QChartView::resizeEvent(event);
}

void CurveChart::drawForeground(QPainter *painter, const QRectF &rect)
{
    QChartView::drawForeground(painter, rect);
    // The keyboard's focus: a dotted frame just inside the view (never in a saved picture,
    // which the scene draws without the view).
    if (hasFocus()) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(mapToScene(viewport()->rect().adjusted(1, 1, -2, -2)).boundingRect());
        painter->restore();
    }
    if (!m_marker)
        return;
    const QPointF centre = mapToScene(positionOf(*m_marker));
    const QPolygonF diamond{centre + QPointF(0, -diamondRadius), centre + QPointF(diamondRadius, 0),
                            centre + QPointF(0, diamondRadius), centre + QPointF(-diamondRadius, 0)};
    painter->save();
    painter->setPen(Qt::red);
    painter->setBrush(Qt::red);
    painter->drawPolygon(diamond);
    painter->restore();
}

QRect CurveChart::diamondRect(QPointF point) const
{
    const QPoint centre = positionOf(point);
    const int reach = diamondRadius + 2;
    return QRect(centre - QPoint(reach, reach), centre + QPoint(reach, reach));
}

void CurveChart::setMarker(std::optional<QPointF> point)
{
    if (point == m_marker)
        return;
    if (m_marker)
        viewport()->update(diamondRect(*m_marker));
    m_marker = point;
    if (m_marker)
        viewport()->update(diamondRect(*m_marker));
}

} // namespace pluvex
