#pragma once

#include <QChartView>

class QChart;
class QLineSeries;
class QValueAxis;

namespace pluvex {

// The control-rate curve: one line series over a rainfall axis (bottom) and a rate axis
// (left), on white, without title or legend.
class CurveChart : public QChartView
{
    Q_OBJECT

public:
    explicit CurveChart(QWidget *parent = nullptr);

    // The bottom axis names the rainfall unit: "设计降雨量(mm)" or "设计降雨量(0.1mm)".
    void setBottomAxisTitle(const QString &title);
    QString bottomAxisTitle() const;
    QString leftAxisTitle() const;

private:
    QChart *m_chart;
    QLineSeries *Series1;
    QValueAxis *m_bottomAxis;
    QValueAxis *m_leftAxis;
};

} // namespace pluvex
