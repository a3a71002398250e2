#include "calculationrun.h"

#include "calculationfeedback.h"
#include "core/datawarnings.h"
#include "core/rainunit.h"
#include "progress/unitprogress.h"
#include "report/calculationreport.h"
#include "report/reportedcalculation.h"
#include "report/reporttexts.h"
#include "uitexts.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>

namespace pluvex {

namespace {

// The final pause is waited in rounds of this length, each followed by the window's messages.
constexpr std::chrono::milliseconds pauseRound{10};

} // namespace

CalculationRun::CalculationRun(QWidget *window, TMyProgress &progress, const DocumentShell &shell, const bool &closing)
    : QObject(window), m_window(window), m_progress(progress), m_shell(shell), m_closing(closing)
{}

bool CalculationRun::mayStart(const RainfallSeries &raw, quint8 unit, QChar separator)
{
    const QStringList warnings = calculationWarnings(raw, unit, separator);
    if (warnings.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Warning, m_window->windowTitle(),
                    texts::warningQuestion.arg(warnings.join(QLatin1Char('\n'))), QMessageBox::NoButton, m_window);
    QPushButton *proceed = box.addButton(texts::continueCalc, QMessageBox::AcceptRole);
    box.setDefaultButton(box.addButton(texts::cancel, QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == proceed;
}

void CalculationRun::run(const RainfallSeries &raw, quint8 unit, QChar separator, bool withReport,
                         CalculationResult &results, StandardTable &standardTable, const Display &display)
{
    m_progress.InitProcess(200);
    // Every way out, an error included, hides the progress window again.
    const auto closeProgress = qScopeGuard([this] { m_progress.CloseProgress(); });
    // The window's own step after the calculation's: the grid of the results.
    CalculationFeedback feedback(m_progress, results, 1, display.fillGrid);

    // The detail box selects the calculation report; it is read once, here at the start.
    std::optional<CalculationReport> report;
    if (withReport)
        openReport(report, feedback, separator);
    // However the run ends, the report written so far is shown.
    const auto showReport = qScopeGuard([&] {
        if (report && !report->finish())
            reportFailed(feedback);
    });
    ReportWriter *writer = report ? &report->writer() : nullptr;
    if (runReportedCalculation(raw, unit, separator, feedback, writer, results, standardTable) ==
        CalculationOutcome::Stopped)
        return;

    m_progress.AddProgressLog(texts::addedToGrid, false);
    display.fillGrid();
    m_progress.Stepit();
    m_progress.AddProgressLog(texts::addedToChart, false);
    display.fillChart();
    // A run without days above the threshold completes as any other, but says why it shows nothing.
    if (results.isEmpty())
        m_progress.AddProgressLog(noRainfallAboveThresholdMessage(unit), false);
    m_progress.Maxit();

    // The finished log stays in view for the pause, unless the window is closing.
    const qint64 rounds = m_finalPause / pauseRound + 1;
    for (qint64 round = 0; round < rounds && !m_closing; ++round) {
        QThread::msleep(pauseRound.count());
        QCoreApplication::processEvents();
    }
    m_progress.Stepit();
}

void CalculationRun::openReport(std::optional<CalculationReport> &report, CalculationListener &listener,
                                QChar separator)
{
    report.emplace(listener, separator, m_shell);
    const bool opened = report->open();
    m_reportFile = report->tmpfile();
    if (!opened) {
        report.reset();
        reportFailed(listener);
    }
}

void CalculationRun::reportFailed(CalculationListener &listener)
{
    reportOpenFailed([this] { QMessageBox::information(m_window, openFailedCaption(), openFailedMessage()); },
                     listener);
}

} // namespace pluvex
