#pragma once

#include "calculationjob.h"
#include "report/desktopshell.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class QWidget;

namespace pluvex {

class CalculationReport;
class ProgressWindow;

// One calculation of the window behind the progress window, with the calculation report when
// it is asked for. The question about doubtful data comes first; then the job runs on its
// thread while the progress window shows its log and its stop button. The lists it hands on
// are shown by whoever listens, each before the job goes on; a completed run keeps its
// finished log in view for a moment before it ends.
class CalculationRun : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Completed, Stopped, Failed };

    CalculationRun(QWidget *window, ProgressWindow &progress);
    ~CalculationRun() override;

    // Where the report is opened: the desktop, unless told otherwise.
    void setDocumentShell(DocumentShell shell) { m_shell = std::move(shell); }
    // Asks before a calculation of data that hold codes or look like the wrong unit.
    bool mayStart(const RainfallList &raw, quint8 unit, QChar separator);
    // Starts the calculation of `raw`, with the report when `withReport`.
    void start(const RainfallList &raw, quint8 unit, QChar separator, bool withReport);
    bool isRunning() const { return m_job != nullptr; }
    // Asks the run under way to stop, as the progress window's stop button does, and cuts the
    // final pause short.
    void stop();
    // The report's temporary file of the last run with a report.
    const QString &reportFile() const { return m_reportFile; }
    // How long the finished log stays in view: about two seconds, unless set.
    void setFinalPause(std::chrono::milliseconds pause) { m_finalPause.setInterval(pause); }

signals:
    // The days kept after the filter, then the same days sorted: for the grid.
    void listReady(const pluvex::RainfallList &list);
    // A completed calculation: the results for the grid, then the curve.
    void resultsReady(const pluvex::CalculationOutput &result);
    void curveReady(const pluvex::CurvePoints &curve);
    // A stopped run: the list as the stop left it.
    void stopped(const pluvex::RainfallList &list);
    // The run is over; a failure's error box has been answered.
    void finished(pluvex::CalculationRun::Outcome outcome);

private:
    void openReport(QChar separator);
    void reportFailed();
    void showList(const RainfallList &list);
    void complete(const CalculationOutput &result);
    void end(Outcome outcome, const QString &error = QString());

    QWidget *m_window;
    ProgressWindow &m_progress;
    DocumentShell m_shell = desktopShell();
    std::unique_ptr<CalculationJob> m_job;
    std::unique_ptr<CalculationReport> m_report;
    QString m_reportFile;
    quint8 m_unit = 0;
    QTimer m_finalPause;
};

} // namespace pluvex
