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
const QColor bandAreaColour(68, 102, 163, 60);

} // namespace

BandChart::BandChart(const QString &bottomTitle, const QString &leftTitle, QWidget *parent)
    : StudyChart(bottomTitle, leftTitle, parent), m_design(new QLineSeries(chart())), m_lower(new QLineSeries(chart())),
      m_upper(new QLineSeries(chart())), m_area(new QAreaSeries(m_upper, m_lower))
{
    setObjectName(QStringLiteral("ChartBand"));
    m_area->setPen(QPen(bandAreaColour, 1));
    m_area->setBrush(bandAreaColour);
    m_design->setPen(QPen(bandDesignColour, 2));
    m_design->setPointsVisible(true);
    for (QAbstractSeries *series : {static_cast<QAbstractSeries *>(m_area), static_cast<QAbstractSeries *>(m_design)}) {
        chart()->addSeries(series);
        series->attachAxis(m_bottomAxis);
        series->attachAxis(m_leftAxis);
    }
    m_bottomAxis->setRange(0, 100);
    m_bottomAxis->setTickCount(11);
    m_bottomAxis->setLabelFormat(QStringLiteral("%.0f"));
}

void BandChart::setBand(const ChartLine &design, const ChartLine &lower, const ChartLine &upper,
                        const QString &bandName)
{
    m_design->setName(design.name);
    m_design->replace(design.points);
    m_lower->replace(lower.points);
    m_upper->replace(upper.points);
    m_area->setName(bandName);
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const QList<QPointF> *points : {&design.points, &lower.points, &upper.points}) {
        for (const QPointF &point : *points) {
            low = std::min(low, point.y());
            high = std::max(high, point.y());
        }
    }
    if (low <= high)
        fitLeftAxis(low, high);
}

} // namespace pluvex
