#pragma once

#include "calculationjob.h"
#include "report/desktopshell.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class QTemporaryDir;
class QWidget;

namespace pluvex {

class CalculationReport;
class ProgressWindow;
class RainfallDocument;

// One calculation of the document's series behind the progress window, with the calculation
// report when it is asked for. The question about doubtful data comes first; then the job runs
// on its thread while the progress window shows its log and its stop button. The lists of its
// stages and its end go into the document, which the parts showing them follow; the job never
// waits for them. A completed run keeps its finished log in view for a moment before it ends.
class CalculationRun : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Completed, Stopped, Failed };

    CalculationRun(QWidget *window, ProgressWindow &progress, RainfallDocument &document);
    ~CalculationRun() override;

    // Where the report is opened: the desktop, unless told otherwise.
    void setDocumentShell(DocumentShell shell) { m_shell = std::move(shell); }
    // Asks before a calculation of data that hold codes or look like the wrong unit.
    bool mayStart();
    // Starts the calculation, with the report when `withReport`.
    void start(bool withReport);
    bool isRunning() const { return m_job != nullptr; }
    // Asks the run under way to stop, as the progress window's stop button does, and cuts the
    // final pause short.
    void stop();
    // The report file handed to the desktop by the last run with a report; it is removed with
    // this run's owner, once the desktop's program has read it.
    const QString &reportFile() const { return m_reportFile; }
    // How long the finished log stays in view: about two seconds, unless set.
    void setFinalPause(std::chrono::milliseconds pause) { m_finalPause.setInterval(pause); }

signals:
    void started();
    // The run is over; a failure's error box has been answered.
    void finished(pluvex::CalculationRun::Outcome outcome);

private:
    void openReport(QChar separator);
    void reportFailed();
    // The report that the desktop did not show: offered to be saved where the user chooses.
    void offerReportSaving();
    void showList(const CalculationResult &list);
    void complete(const CalculationOutput &output);
    void end(Outcome outcome, const QString &error = QString());

    QWidget *m_window;
    ProgressWindow &m_progress;
    RainfallDocument &m_document;
    DocumentShell m_shell = desktopShell();
    std::unique_ptr<CalculationJob> m_job;
    std::unique_ptr<CalculationReport> m_report;
    // The reports handed to the desktop, until the program ends.
    std::unique_ptr<QTemporaryDir> m_reportFolder;
    QString m_reportFile;
    quint8 m_unit = 0;
    QTimer m_finalPause;
};

} // namespace pluvex
