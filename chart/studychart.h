#pragma once

#include "plainchartview.h"

#include <QList>
#include <QPointF>
#include <QString>

class QValueAxis;

namespace pluvex {

// One line of a study chart: its name in the legend and its points; a marked line is drawn
// dashed in a colour of its own.
struct ChartLine
{
    QString name;
    QList<QPointF> points;
    bool marked = false;
};

// A chart of the studies of the years, on white like the curve chart, with a value axis at
// the bottom and on the left and the legend at the top.
class StudyChart : public PlainChartView
{
    Q_OBJECT

public:
    StudyChart(const QString &bottomTitle, const QString &leftTitle, QWidget *parent);

    QValueAxis *bottomAxis() const { return m_bottomAxis; }
    QValueAxis *leftAxis() const { return m_leftAxis; }

protected:
    // Fits the left axis to `low` .. `high` with a margin and round ticks.
    void fitLeftAxis(double low, double high);
    // The same for the bottom axis.
    void fitBottomAxis(double low, double high);
    // An empty chart shows its frame and titles, without numbers or legend entries.
    void showValues(bool shown);

    QValueAxis *m_bottomAxis;
    QValueAxis *m_leftAxis;
};

} // namespace pluvex
