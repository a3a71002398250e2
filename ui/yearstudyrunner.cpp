/*
 * Owns at most one job, starts it and turns its end into signals of its own. The job emits from
 * the worker thread, so its signals are queued and start() finishes before they are handled. Each
 * ending goes through end(), which deletes the job and frees the runner for the next study.
 */
#include "yearstudyrunner.h"

#include "uitexts.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>

namespace pluvex {

YearStudyRunner::YearStudyRunner(std::shared_ptr<const StationData> station, QWidget *parent)
    : QWidget(parent), m_station(std::move(station))
{
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressStudy"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_stop = new QPushButton(texts::studyStop, this);
    m_stop->setObjectName(QStringLiteral("ButtonStop"));
    m_stop->setAutoDefault(false);
    m_stop->setEnabled(false);
    connect(m_stop, &QPushButton::clicked, this, [this] {
        if (m_job)
            m_job->requestStop();
    });

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_progress, 1);
    layout->addWidget(m_stop);
}

YearStudyRunner::~YearStudyRunner() = default;

void YearStudyRunner::start(const std::function<void(YearStudyJob &)> &start)
{
    if (m_job)
        return;
    m_job = std::make_unique<YearStudyJob>(m_station);
    YearStudyJob *job = m_job.get();
    // With the job as context, notices still queued vanish with it and the lambda cannot reach a
    // deleted job.
    connect(job, &YearStudyJob::progressed, job, [this, job] { m_progress->setValue(job->takePercent()); });
    connect(job, &YearStudyJob::windowsReady, this, [this](const MovingWindows &windows, const QStringList &warnings) {
        // The job still exists during this signal, so a start() called directly by a receiver is
        // refused.
        emit windowsReady(windows, warnings);
        end();
    });
    connect(job, &YearStudyJob::bandReady, this, [this](const ResamplingBand &band) {
        emit bandReady(band);
        end();
    });
    connect(job, &YearStudyJob::stopped, this, [this] {
        // Here end() comes first, so receivers of stopped() find the runner idle.
        end();
        emit stopped();
    });
    connect(job, &YearStudyJob::failed, this, [this](const QString &message) {
        end();
        emit failed(message);
    });
    m_progress->setValue(0);
    start(*job);
    m_stop->setEnabled(true);
    emit runningChanged(true);
}

void YearStudyRunner::end()
{
    // Deleting the job waits for its thread, which may still be returning from its last signal.
    m_job.reset();
    m_stop->setEnabled(false);
    emit runningChanged(false);
}

} // namespace pluvex
