#include "studychart.h"

#include "font/formfont.h"

#include <QChart>
#include <QLegend>
#include <QPainter>
#include <QValueAxis>

#include <cmath>

namespace pluvex {

namespace {

const QColor studyGridColour(220, 220, 220);

} // namespace

StudyChart::StudyChart(const QString &bottomTitle, const QString &leftTitle, QWidget *parent)
    : PlainChartView(parent), m_bottomAxis(new QValueAxis(chart())), m_leftAxis(new QValueAxis(chart()))
{
    QChart *view = chart();
    view->legend()->setAlignment(Qt::AlignTop);
    view->legend()->setFont(formFont());

    const QFont font = formFont();
    for (QValueAxis *axis : {m_bottomAxis, m_leftAxis}) {
        axis->setTitleFont(font);
        axis->setLabelsFont(font);
        axis->setGridLinePen(QPen(studyGridColour, 1, Qt::DotLine));
        axis->setMinorGridLineVisible(false);
    }
    m_bottomAxis->setTitleText(bottomTitle);
    m_leftAxis->setTitleText(leftTitle);
    m_leftAxis->setLabelFormat(QStringLiteral("%.1f"));
    view->addAxis(m_bottomAxis, Qt::AlignBottom);
    view->addAxis(m_leftAxis, Qt::AlignLeft);
    showValues(false);
}

void StudyChart::showValues(bool shown)
{
    for (QValueAxis *axis : {m_bottomAxis, m_leftAxis})
        axis->setLabelsVisible(shown);
    chart()->legend()->setVisible(shown);
}

void StudyChart::fitLeftAxis(double low, double high)
{
    const double margin = std::max((high - low) * 0.1, 0.5);
    m_leftAxis->setRange(std::max(0.0, std::floor(low - margin)), std::ceil(high + margin));
    m_leftAxis->applyNiceNumbers();
}

void StudyChart::fitBottomAxis(double low, double high)
{
    const double margin = std::max((high - low) * 0.1, 0.5);
    m_bottomAxis->setRange(std::max(0.0, std::floor(low - margin)), std::ceil(high + margin));
    m_bottomAxis->applyNiceNumbers();
}


} // namespace pluvex
