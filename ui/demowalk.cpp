#include "demowalk.h"

#include "chart/curvechart.h"
#include "chart/curvepoints.h"
#include "demopace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScopedValueRollback>
#include <QTimer>

namespace pluvex {

void DemoWalk::toggle(const CalculationResult &results, CurveChart &chart, const std::function<void()> &showReadout)
{
    m_stopRequested = !m_stopRequested;
    {
        const QScopedValueRollback<int> walking(m_walks, m_walks + 1);
        const int stepMilliseconds = demoStepMilliseconds(chart.points().size());
        WholeNumberRuns runs;
        // The count is read at every step: a calculation run meanwhile may have replaced
        // the results, and it stops the walk first.
        for (std::size_t g = 0; g < results.groups().size() && !m_stopRequested; ++g) {
            const double rainfall = results.groups()[g].value;
            if (!runs.startsRun(rainfall))
                continue;
            const qsizetype i = chart.locateX(rainfall);
            if (i < 0)
                break;
            QElapsedTimer step;
            step.start();
            chart.setHoverIndex(i);
            showReadout();
            QCoreApplication::processEvents();
            // Each point stays in view for a moment; the window stays live meanwhile and a
            // second press or a calculation ends the wait.
            while (!m_stopRequested && step.elapsed() < stepMilliseconds) {
                QEventLoop pause;
                QTimer::singleShot(int(stepMilliseconds - step.elapsed()), &pause, &QEventLoop::quit);
                pause.exec();
            }
        }
    }
    // However the walk ended, the next press starts a new one.
    m_stopRequested = true;
}

} // namespace pluvex
