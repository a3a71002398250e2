/*
 * Sets up a chart view with one line series on two value axes and leaves the series without
 * points. The left title is fixed at construction, while the bottom one comes from the caller
 * because it depends on the rainfall unit.
 */
#include "curvechart.h"

#include "core/rainunit.h"
#include "progress/formfont.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

namespace pluvex {

CurveChart::CurveChart(QWidget *parent)
    : QChartView(parent)
    , m_chart(new QChart)
    , Series1(new QLineSeries(m_chart))
    , m_bottomAxis(new QValueAxis(m_chart))
    , m_leftAxis(new QValueAxis(m_chart))
{
    setObjectName(QStringLiteral("Chart1"));
    // The view takes ownership of the chart, and the series and axes are the chart's children, so
    // nothing needs deleting here.
    setChart(m_chart);
    setFrameShape(QFrame::NoFrame);
    setRenderHint(QPainter::Antialiasing);
    setBackgroundBrush(Qt::white);

    m_chart->setTitle(QString());
    m_chart->legend()->hide();
    m_chart->setBackgroundBrush(Qt::white);
    m_chart->setBackgroundRoundness(0);
    Series1->setObjectName(QStringLiteral("Series1"));
    m_chart->addSeries(Series1);

    const QFont font = formFont();
    for (QValueAxis *axis : {m_bottomAxis, m_leftAxis}) {
        axis->setTitleFont(font);
        axis->setLabelsFont(font);
    }
    m_leftAxis->setTitleText(controlRateCaption());
    m_leftAxis->setRange(0, 100);
    m_bottomAxis->setRange(0, 10);
    m_chart->addAxis(m_bottomAxis, Qt::AlignBottom);
    m_chart->addAxis(m_leftAxis, Qt::AlignLeft);
    // attachAxis() works only once the series and the axis both belong to the chart, hence after
    // addSeries() and addAxis().
    Series1->attachAxis(m_bottomAxis);
    Series1->attachAxis(m_leftAxis);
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

} // namespace pluvex
