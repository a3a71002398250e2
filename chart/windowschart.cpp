#include "windowschart.h"

#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <limits>

namespace pluvex {

WindowsChart::WindowsChart(const QString &bottomTitle, const QString &leftTitle, QWidget *parent)
    : StudyChart(bottomTitle, leftTitle, parent)
{
    setObjectName(QStringLiteral("ChartWindows"));
    // Years are whole numbers, written without a group separator.
    chart()->setLocalizeNumbers(false);
    m_bottomAxis->setLabelFormat(QStringLiteral("%.0f"));
}

void WindowsChart::setLines(const QList<ChartLine> &lines)
{
    m_lines = lines;
    chart()->removeAllSeries();
    double firstYear = std::numeric_limits<double>::max();
    double lastYear = std::numeric_limits<double>::lowest();
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const ChartLine &line : lines) {
        auto *series = new QLineSeries(chart());
        series->setName(line.name);
        series->append(line.points);
        // A single window is a point, not a line.
        series->setPointsVisible(line.points.size() < 2);
        chart()->addSeries(series);
        if (line.marked)
            series->setPen(QPen(Qt::black, 2, Qt::DashLine));
        series->attachAxis(m_bottomAxis);
        series->attachAxis(m_leftAxis);
        for (const QPointF &point : line.points) {
            firstYear = std::min(firstYear, point.x());
            lastYear = std::max(lastYear, point.x());
            low = std::min(low, point.y());
            high = std::max(high, point.y());
        }
    }
    showValues(low <= high);
    if (low > high)
        return;
    // At least a few years wide, so that one window stands in the middle.
    const double span = std::max(lastYear - firstYear, 4.0);
    const double middle = (firstYear + lastYear) / 2;
    m_bottomAxis->setRange(std::floor(middle - span / 2 - 0.5), std::ceil(middle + span / 2 + 0.5));
    m_bottomAxis->setTickCount(std::min(11, int(m_bottomAxis->max() - m_bottomAxis->min()) + 1));
    fitLeftAxis(low, high);
}

} // namespace pluvex
