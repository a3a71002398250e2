#pragma once

#include "core/calculation.h"

#include <functional>

namespace pluvex {

class TMyProgress;

// Connects a calculation to the progress window and to the grid: log lines and steps go to
// the progress window, a stop comes from it, and the grid shows the result list once the
// small days are gone and again once it is sorted. Once the days above the threshold are
// known, the bar's maximum becomes the calculation's steps plus `stepsAfter` of the caller.
class CalculationFeedback : public CalculationListener
{
public:
    CalculationFeedback(TMyProgress &progress, const CalculationResult &results, int stepsAfter,
                        std::function<void()> showResults);

    void log(const QString &line, bool overwrite) override;
    void step() override;
    bool stopRequested() const override;
    void keepAlive() override;
    void filtered() override;
    void sorted() override;

private:
    TMyProgress &m_progress;
    const CalculationResult &m_results;
    int m_stepsAfter;
    std::function<void()> m_showResults;
};

} // namespace pluvex
