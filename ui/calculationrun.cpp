/*
 * Drives one calculation from the question about its data to the final signal, on the window's
 * thread, while a job does the work on its own thread. start() connects the job's signals, opens
 * the report if asked and launches the job; each way of finishing leads to end(), which closes the
 * report, drops the job and emits finished(). The job's existence is what marks a run as under
 * way. The report borrows the job's listener, so it is opened after the job is made and finished
 * before the job is destroyed.
 */
#include "calculationrun.h"

#include "core/calculation.h"
#include "core/datawarnings.h"
#include "core/rainunit.h"
#include "errorbox.h"
#include "filedialogsetup.h"
#include "inputfiles.h"
#include "progress/progresswindow.h"
#include "rainfalldocument.h"
#include "report/calculationreport.h"
#include "report/reporttexts.h"
#include "savefiledialog.h"
#include "uitexts.h"
#include "usersettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QMessageBox>
#include <QPushButton>

namespace pluvex {

CalculationRun::CalculationRun(QWidget *window, ProgressWindow &progress, RainfallDocument &document)
    : QObject(window), m_window(window), m_progress(progress), m_document(document)
{
    m_finalPause.setSingleShot(true);
    m_finalPause.setInterval(std::chrono::milliseconds(2000));
    // The pause after a completed calculation ends the run, unless stop() cancels the timer and
    // ends it earlier.
    connect(&m_finalPause, &QTimer::timeout, this, [this] {
        m_progress.step();
        end(Outcome::Completed);
    });
    connect(&m_progress, &ProgressWindow::stopRequested, this, &CalculationRun::stop);
}

CalculationRun::~CalculationRun()
{
    // Withdraws the report file that end() registered under this object as its key.
    inputfiles::clear(this);
}

bool CalculationRun::mayStart()
{
    const QStringList warnings = calculationWarnings(m_document.series(), m_document.unit(), m_document.separator());
    if (warnings.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Warning, m_window->windowTitle(),
                    texts::warningQuestion.arg(warnings.join(QLatin1Char('\n'))), QMessageBox::NoButton, m_window);
    QPushButton *proceed = box.addButton(texts::continueCalc, QMessageBox::AcceptRole);
    // Cancel is the default button, so pressing Enter without reading does not start a doubtful
    // calculation.
    box.setDefaultButton(box.addButton(texts::cancel, QMessageBox::RejectRole));
    box.exec();
    // Only the continue button counts as consent; closing the box in another way leaves the
    // calculation unstarted.
    return box.clickedButton() == proceed;
}

void CalculationRun::start(bool withReport)
{
    Q_ASSERT(!isRunning());
    // One unit and separator for the whole run.
    m_unit = m_document.unit();
    const QChar separator = m_document.separator();
    // A child of the run while it lasts: the window's tests reach the worker through it.
    m_job = std::make_unique<CalculationJob>(this);
    CalculationJob *job = m_job.get();
    // The job emits these signals from its worker thread, while the receivers live on the window's
    // thread. Qt therefore queues the calls, and the slots may touch widgets and the document.
    connect(job, &CalculationJob::logged, &m_progress, &ProgressWindow::log);
    connect(job, &CalculationJob::stepped, &m_progress, &ProgressWindow::step);
    connect(job, &CalculationJob::filtered, this, [this](const CalculationResult &days) {
        // The bar's maximum: the calculation's steps and the window's own one.
        m_progress.setStepCount(calculationStepCount(days.count()) + 1);
        showList(days);
    });
    connect(job, &CalculationJob::sorted, this, &CalculationRun::showList);
    connect(job, &CalculationJob::completed, this, &CalculationRun::complete);
    // The document already has the last stage shown through showList(), so the days sent along
    // with the signal are not taken.
    connect(job, &CalculationJob::stopped, this, [this] {
        m_progress.log(texts::calculationStoppedLog, false);
        m_document.setStopped();
        end(Outcome::Stopped);
    });
    connect(job, &CalculationJob::failed, this, [this](const QString &error) {
        m_document.setFailed();
        end(Outcome::Failed, error);
    });

    m_progress.start(200);
    // The detail box selects the calculation report; it is read once, here at the start.
    if (withReport)
        openReport(separator);
    m_document.setRunning();
    // The job gets its own copy of the series. If the report could not be opened the writer is
    // null, and the calculation runs without a report.
    job->start({m_document.series(), m_unit, separator, m_report ? &m_report->writer() : nullptr});
    emit started();
}

void CalculationRun::stop()
{
    if (!m_job)
        return;
    // This only sets a flag that the calculation polls; the run ends later, when the job's signal
    // arrives.
    m_job->requestStop();
    // During the final pause the job has already delivered its result, so no further signal would
    // end the run. The timer is stopped first to keep end() from running twice, and the outcome
    // stays Completed.
    if (m_finalPause.isActive()) {
        m_finalPause.stop();
        end(Outcome::Completed);
    }
}

void CalculationRun::openReport(QChar separator)
{
    // Created at the first report and kept for later runs, since the desktop's program may still
    // be reading a file in it after the run has ended.
    if (!m_reportFolder)
        m_reportFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/pluvex-XXXXXX"));
    // Forgets the file of the previous run, so that reportFile() does not name it if this report
    // fails to open.
    m_reportFile.clear();
    m_report = std::make_unique<CalculationReport>(m_job->listener(), separator, m_shell,
                                                   m_reportFolder->isValid() ? m_reportFolder->path() : QString());
    if (!m_report->open())
        m_report.reset();
    // A report that opened but has no program to show it is kept and still written; end() can then
    // offer to save it.
    if (!m_report || !m_report->hasProgram())
        reportFailed();
}

void CalculationRun::reportFailed()
{
    // Uses the job's listener, so it may be called only while m_job exists.
    reportOpenFailed([this] { QMessageBox::information(m_window, openFailedCaption(), openFailedMessage()); },
                     m_job->listener());
}

void CalculationRun::offerReportSaving()
{
    QMessageBox box(QMessageBox::Question, texts::infoCaption, texts::reportSaveQuestion, QMessageBox::NoButton, m_window);
    box.setObjectName(QStringLiteral("FormReportSaving"));
    QPushButton *save = box.addButton(texts::reportSave, QMessageBox::AcceptRole);
    box.addButton(texts::reportDiscard, QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() != save)
        return;
    QFileDialog *dialog = setUpFileDialog(new SaveFileDialog(m_window), "FileSaveDialogReport", QFileDialog::AcceptSave,
                                          {texts::reportFilter});
    // The window is the dialog's parent and would keep it until the window itself is destroyed;
    // this owner deletes it on each return from here.
    const std::unique_ptr<QFileDialog> owner(dialog);
    dialog->setDefaultSuffix(QStringLiteral("docx"));
    const QString stem = m_document.nameStem();
    // Series without a folder of their own fall back to the last folder used.
    const QString dataFolder = m_document.dataFolder().isEmpty() ? usersettings::lastFolder() : m_document.dataFolder();
    dialog->setDirectory(usersettings::saveFolder(QStringLiteral("report"), dataFolder));
    // A stem of "A" gives "A-", the report's name and ".docx"; an empty stem also drops the
    // hyphen.
    dialog->selectFile((stem.isEmpty() ? QString() : stem + QLatin1Char('-')) + texts::reportName + QStringLiteral(".docx"));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    // The report must still exist here, which is why end() resets it only after this offer.
    const CalculationReport &report = *m_report;
    const QString path = dialog->selectedFiles().constFirst();
    usersettings::setLastSaveFolder(QStringLiteral("report"), QFileInfo(path).absolutePath());
    runGuarded(m_window, [&report, &path] { report.saveAs(path); });
}

void CalculationRun::showList(const CalculationResult &list)
{
    m_document.setStage(list);
}

void CalculationRun::complete(const CalculationOutput &output)
{
    // The grid and the chart show the document's new result at once, the grid first.
    m_progress.log(texts::addedToGrid, false);
    m_document.setCompleted(output);
    m_progress.step();
    m_progress.log(texts::addedToChart, false);
    // A run without days above the threshold completes as any other, but says why it shows nothing.
    if (output.result.isEmpty())
        m_progress.log(noRainfallAboveThresholdMessage(m_unit), false);
    m_progress.fill();
    // The finished log stays in view for a moment, unless the user has stopped meanwhile.
    if (m_progress.wasStopped()) {
        m_progress.step();
        end(Outcome::Completed);
        return;
    }
    m_finalPause.start();
}

void CalculationRun::end(Outcome outcome, const QString &error)
{
    // However the run ends, the report written so far is shown, or offered to be saved.
    bool shown = true;
    if (m_report) {
        // Read before finish(). A report without a program was already announced by openReport(),
        // so only a failure that appears at the end is announced here.
        const bool hadProgram = m_report->hasProgram();
        shown = m_report->finish();
        m_reportFile = m_report->tmpfile();
        // The word processor reads the report's template copy: no save replaces it.
        inputfiles::set(this, {m_reportFile});
        if (!shown && hadProgram)
            reportFailed();
    }
    // Destroying the job waits for its thread, so nothing writes to the report or emits after
    // this. From here on isRunning() is false.
    m_job.reset();
    // Hidden before the error box and the saving question, so it does not stay open behind them.
    m_progress.hide();
    if (outcome == Outcome::Failed)
        showErrorBox(m_window, error);
    if (!shown)
        offerReportSaving();
    m_report.reset();
    // Emitted last, when the job and the report are gone and the boxes are answered, so a receiver
    // finds the run ready for another start().
    emit finished(outcome);
}

} // namespace pluvex
