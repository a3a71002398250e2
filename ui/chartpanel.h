#pragma once

#include "core/rainfalllist.h"

#include <QWidget>

namespace pluvex {

class CurveChart;
class ReadOffBar;

// The left of the window: the curve chart over the read-off bar. It shows a result list as
// the curve, the read-out of the point hovered in the rainfall unit given, and answers the
// read-off typed in the bar.
class ChartPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ChartPanel(QWidget *parent);

    CurveChart *chart() const { return m_chart; }
    ReadOffBar *readOffBar() const { return m_readOffBar; }

    // Draws the curve of `results` and reads out its middle point; an empty curve reads nothing.
    void showCurve(const RainfallList &results, quint8 unit, QChar separator);
    // No curve, read-out or read-off answer.
    void clearCurve(QChar separator);
    // Shows the read-out of the hovered point, or hides it when no point is hovered.
    void showReadout(quint8 unit, QChar separator);
    // Reads out the first point of the curve at `rainfall`; nothing when there is none.
    void readOutRainfall(double rainfall, quint8 unit, QChar separator);
    // The read-off: the design rainfall of a typed rate or the rate of a typed rainfall, by
    // the standard table's rule, answered in the bar and marked on the chart.
    void readOff(const RainfallList &results, quint8 unit, QChar separator);

private:
    CurveChart *m_chart;
    ReadOffBar *m_readOffBar;
};

} // namespace pluvex
