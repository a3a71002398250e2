#include "chartfixture.h"

#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <cmath>

namespace {

QString title(const QString &chinese, const QString &unit, ChartFixture::Titles titles)
{
    const QString blank(chinese.size(), QChar(0x3000));
    return (titles == ChartFixture::Titles::Chinese ? chinese : blank) + unit;
}

} // namespace

ChartFixture::ChartFixture(Titles titles) : m_chart(new QChart)
{
    m_scene.addItem(m_chart);
    m_chart->setGeometry(0, 0, size.width(), size.height());
    m_chart->setBackgroundBrush(Qt::white);
    m_chart->setBackgroundRoundness(0);
    m_chart->legend()->hide();

    auto *series = new QLineSeries;
    series->setPen(QPen(QColor(68, 102, 163), 2));
    for (int i = 0; i <= 100; ++i) {
        const double x = 1.6 * i;
        series->append(x, 100.0 * (1.0 - std::exp(-x / 35.0)));
    }
    m_chart->addSeries(series);

    const QPen gridPen(QColor(255, 128, 128), 1, Qt::DotLine);
    auto *bottom = new QValueAxis;
    bottom->setRange(0, 170);
    bottom->setTitleText(title("设计降雨量", "(mm)", titles));
    bottom->setGridLinePen(gridPen);
    auto *left = new QValueAxis;
    left->setRange(0, 100);
    left->setTitleText(title("年径流总量控制率", "(%)", titles));
    left->setGridLinePen(gridPen);
    left->setLabelFormat("%.2f");
    m_chart->addAxis(bottom, Qt::AlignBottom);
    m_chart->addAxis(left, Qt::AlignLeft);
    series->attachAxis(bottom);
    series->attachAxis(left);
    // The chart lays out its axes and labels in posted events.
    QCoreApplication::processEvents();
}

std::function<void(QPainter &)> ChartFixture::render()
{
    return [this](QPainter &painter) {
        const QRectF area(QPointF(0, 0), size);
        m_scene.render(&painter, area, area);
    };
}
