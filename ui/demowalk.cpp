#include "demowalk.h"

#include "chart/curvechart.h"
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
    const std::vector<RainfallGroup> &groups = m_results.groups();
    while (m_next < qsizetype(groups.size())) {
        const double rainfall = groups[std::size_t(m_next++)].value;
        if (!m_runs.startsRun(rainfall))
            continue;
        const qsizetype i = m_chart.locateX(rainfall);
        if (i < 0)
            break;
        m_chart.setHoverIndex(i);
        emit pointReached();
        return true;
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
