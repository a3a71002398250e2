#include "demowalk.h"

#include "chart/curvechart.h"
#include "core/numbers.h"
#include "demopace.h"
#include "rainfalldocument.h"

namespace pluvex {

DemoWalk::DemoWalk(const RainfallDocument &document, CurveChart &chart, QObject *parent)
    : QObject(parent), m_document(document), m_chart(chart)
{
    connect(&m_pace, &QTimer::timeout, this, &DemoWalk::showNextPoint);
}

void DemoWalk::toggle()
{
    m_stopRequested = !m_stopRequested;
    if (m_stopRequested) {
        finish();
        return;
    }
    m_results = m_document.result();
    m_separator = m_document.separator();
    m_next = 0;
    m_runs = WholeNumberRuns();
    // Each point stays in view for a moment; the first one at once.
    if (showNextPoint())
        m_pace.start(demoStepMilliseconds(m_chart.points().size()));
}

void DemoWalk::stop()
{
    finish();
}

bool DemoWalk::showNextPoint()
{
    try {
        while (m_next < m_results.count()) {
            const double rainfall = toNumber(m_results.name(m_next++), m_separator);
            if (!m_runs.startsRun(rainfall))
                continue;
            const qsizetype i = m_chart.locateX(rainfall);
            if (i < 0)
                break;
            m_chart.setHoverIndex(i);
            emit pointReached();
            return true;
        }
    } catch (const std::exception &) {
        // A text that is not a number ends the walk without a message.
    }
    finish();
    return false;
}

void DemoWalk::finish()
{
    // However the walk ended, the next press starts a new one.
    m_pace.stop();
    m_stopRequested = true;
}

} // namespace pluvex
