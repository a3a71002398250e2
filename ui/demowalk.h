#pragma once

#include "core/calculationresult.h"

#include <functional>

namespace pluvex {

class CurveChart;

// The demo: the read-out walks along the curve, one point per whole millimetre, each shown
// for a moment while the window stays live. A press during a walk asks it to stop; so do a
// calculation and closing the window.
//   BoolDemoStopSign  stopRequested()
class DemoWalk
{
public:
    // Starts a walk over `results` on `chart`, or asks the walk under way to stop: a press
    // during a walk runs here inside the walk's message processing, sets the sign and walks
    // no step. `showReadout` shows the read-out of the point hovered.
    void toggle(const CalculationResult &results, CurveChart &chart,
                const std::function<void()> &showReadout);
    void stop() { m_stopRequested = true; }
    bool stopRequested() const { return m_stopRequested; }
    // A walk is under way.
    bool walking() const { return m_walks > 0; }

private:
    bool m_stopRequested = false;
    // Walks under way: a press during a walk runs a second one inside it.
    int m_walks = 0;
};

} // namespace pluvex
