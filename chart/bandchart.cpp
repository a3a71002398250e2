/*
 * Draws a design line over a shaded band between a lower and an upper line. The constructor
 * creates the series once and ties them to the base chart's axes; setBand() then only swaps their
 * points and names and fits the bottom axis to the data. The left axis keeps its fixed range.
 */
#include "bandchart.h"

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <limits>

namespace pluvex {

namespace {

const QColor bandDesignColour(68, 102, 163);
const QColor bandAreaColour(68, 102, 163, 110);
const QColor bandEdgeColour(68, 102, 163, 200);

} // namespace

BandChart::BandChart(const QString &bottomTitle, const QString &leftTitle, QWidget *parent)
    : StudyChart(bottomTitle, leftTitle, parent), m_design(new QLineSeries(chart())), m_lower(new QLineSeries(chart())),
      m_upper(new QLineSeries(chart())), m_area(new QAreaSeries(m_upper, m_lower))
{
    // The lower and upper lines serve only as the area's edges and are not added to the chart
    // themselves.
    setObjectName(QStringLiteral("ChartBand"));
    m_area->setPen(QPen(bandEdgeColour, 1));
    m_area->setBrush(bandAreaColour);
    m_design->setPen(QPen(bandDesignColour, 2));
    m_design->setPointsVisible(true);
    // The area goes in first so that the design line is drawn on top of it. A series must belong
    // to the chart before an axis can be attached.
    for (QAbstractSeries *series : {static_cast<QAbstractSeries *>(m_area), static_cast<QAbstractSeries *>(m_design)}) {
        chart()->addSeries(series);
        series->attachAxis(m_bottomAxis);
        series->attachAxis(m_leftAxis);
    }
    m_leftAxis->setRange(0, 100);
    // Eleven ticks over 0 to 100 give a label at every 10.
    m_leftAxis->setTickCount(11);
    m_leftAxis->setLabelFormat(QStringLiteral("%.0f"));
}

void BandChart::setBand(const ChartLine &design, const ChartLine &lower, const ChartLine &upper,
                        const QString &bandName)
{
    m_design->setName(design.name);
    m_design->replace(design.points);
    m_lower->replace(lower.points);
    m_upper->replace(upper.points);
    m_area->setName(bandName);
    // The limits start crossed, so low stays above high when none of the lines has a point; that
    // is how the empty case is told below, and the bottom axis is then left alone.
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    // All three lines count: a design from 10 to 50 with an upper edge from 8 to 60 gives an axis
    // fitted to 8 and 60.
    for (const QList<QPointF> *points : {&design.points, &lower.points, &upper.points}) {
        for (const QPointF &point : *points) {
            low = std::min(low, point.x());
            high = std::max(high, point.x());
        }
    }
    showValues(low <= high);
    if (low <= high)
        fitBottomAxis(low, high);
}

} // namespace pluvex
