/*
 * Forwards a calculation's callbacks straight to the progress window and to a function that
 * refreshes the shown results. It holds the window and the result list by reference, so both must
 * outlive it.
 */
#include "calculationfeedback.h"

#include "progress/unitprogress.h"

#include <QCoreApplication>

namespace pluvex {

CalculationFeedback::CalculationFeedback(TMyProgress &progress, const CalculationResult &results, int stepsAfter,
                                         std::function<void()> showResults)
    : m_progress(progress), m_results(results), m_stepsAfter(stepsAfter), m_showResults(std::move(showResults))
{
}

void CalculationFeedback::log(const QString &line, bool overwrite)
{
    m_progress.AddProgressLog(line, overwrite);
}

void CalculationFeedback::step()
{
    m_progress.Stepit();
}

bool CalculationFeedback::stopRequested() const
{
    return m_progress.BoolUserCancle;
}

void CalculationFeedback::keepAlive()
{
    // The progress window answers its stop button while a long step runs.
    QCoreApplication::processEvents();
}

void CalculationFeedback::filtered()
{
    // The list is read through the reference at this moment, when it holds just the days that
    // passed the filter; an earlier count would give the bar a wrong maximum.
    m_progress.setStepCount(calculationStepCount(m_results.count()) + m_stepsAfter);
    m_showResults();
}

void CalculationFeedback::sorted()
{
    m_showResults();
}

} // namespace pluvex
