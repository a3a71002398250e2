#pragma once

#include "chart/curvepoints.h"
#include "core/rainfalllist.h"

#include <QObject>
#include <QTimer>

namespace pluvex {

class CurveChart;

// The demo: the read-out walks along the curve, one point per whole millimetre, each shown
// for a moment, paced by a timer. A press during a walk stops it; so does a calculation.
class DemoWalk : public QObject
{
    Q_OBJECT

public:
    explicit DemoWalk(QObject *parent = nullptr);

    // A press: starts a walk over `results` on `chart`, or stops the walk under way.
    void toggle(const RainfallList &results, CurveChart &chart, QChar separator);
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

    QTimer m_pace;
    bool m_stopRequested = true;
    RainfallList m_results;
    CurveChart *m_chart = nullptr;
    QChar m_separator;
    qsizetype m_next = 0;
    WholeNumberRuns m_runs;
};

} // namespace pluvex
