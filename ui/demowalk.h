#pragma once

#include "chart/curvepoints.h"
#include "core/calculationresult.h"

#include <QObject>
#include <QTimer>

namespace pluvex {

class CurveChart;
class RainfallDocument;

// The demo: the read-out walks along the document's curve on the chart, one point per whole
// millimetre, each shown for a moment, paced by a timer. A press during a walk stops it; so
// does a calculation.
class DemoWalk : public QObject
{
    Q_OBJECT

public:
    DemoWalk(const RainfallDocument &document, CurveChart &chart, QObject *parent);

    // A press: starts a walk, or stops the walk under way.
    void toggle();
    void stop();
    // True when no walk goes on or the one under way is to stop.
    bool stopRequested() const { return m_stopRequested; }

signals:
    // The chart's hover index names the walk's next point: its read-out is due.
    void pointReached();

private:
    // Moves to the next charted point; false, with the walk ended, when there is none.
    bool showNextPoint();
    void finish();

    const RainfallDocument &m_document;
    CurveChart &m_chart;
    QTimer m_pace;
    bool m_stopRequested = true;
    // The results walked: those of the walk's start, which a calculation replaces only after
    // it has stopped the walk.
    CalculationResult m_results;
    qsizetype m_next = 0;
    WholeNumberRuns m_runs;
};

} // namespace pluvex
