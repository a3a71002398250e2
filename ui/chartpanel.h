#pragma once

#include <QWidget>

namespace pluvex {

class CurveChart;
class OriginLine;
class RainfallDocument;
class ReadOffBar;
struct GridRow;

// The left of the window: the curve chart over the read-off bar and the line naming the data.
// It shows the document's curve (none for new data), the read-out of the point hovered in the
// document's unit, and answers the read-off typed in the bar.
class ChartPanel : public QWidget
{
    Q_OBJECT

public:
    ChartPanel(const RainfallDocument &document, QWidget *parent);

    CurveChart *chart() const { return m_chart; }
    ReadOffBar *readOffBar() const { return m_readOffBar; }
    OriginLine *originLine() const { return m_originLine; }

    // Shows the read-out of the hovered point, or hides it when no point is hovered.
    void showReadout();
    // A row of the results as the grid shows it: the chart's point of its rainfall read out,
    // and the row's own rainfall and rate in the read-off bar; a row between the chart's points
    // (one per whole millimetre) is marked on the curve where it lies.
    void readOutRow(const GridRow &row);
    // The read-off: the design rainfall of a typed rate or the rate of a typed rainfall, by
    // the standard table's rule, answered in the bar and marked on the chart.
    void readOff();

private:
    // Draws the document's curve and reads out its middle point; an empty curve reads nothing.
    void showCurve();
    void showCalculationState();
    // No curve, read-out or read-off answer.
    void clearCurve();
    // The bottom axis names the document's unit, as the grid's header does.
    void showUnit();

    const RainfallDocument &m_document;
    CurveChart *m_chart;
    ReadOffBar *m_readOffBar;
    OriginLine *m_originLine;
};

} // namespace pluvex
