#pragma once

#include "core/calculation.h"

#include <functional>

namespace pluvex {

class TMyProgress;

// Connects a calculation to the progress window and to the grid: log lines and steps go to
// the progress window, a stop comes from it, and the grid shows the result list once the
// small days are gone and again once it is sorted.
class CalculationFeedback : public CalculationListener
{
public:
    CalculationFeedback(TMyProgress &progress, std::function<void()> showResults);

    void log(const QString &line, bool overwrite) override;
    void step() override;
    bool stopRequested() const override;
    void keepAlive() override;
    void filtered() override;
    void sorted() override;

private:
    TMyProgress &m_progress;
    std::function<void()> m_showResults;
};

} // namespace pluvex
