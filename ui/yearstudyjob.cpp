/*
 * Runs one study on a worker thread and answers through signals. The study calls report(), which
 * passes progress out and the stop flag in; an empty result counts as stopped. The receiver
 * answers progressed() with takePercent(), which allows the next notice.
 */
#include "yearstudyjob.h"

#include "errorbox.h"

#include <QThread>

namespace pluvex {

YearStudyJob::YearStudyJob(std::shared_ptr<const StationData> station, QObject *parent)
    : QObject(parent), m_station(std::move(station))
{}

YearStudyJob::~YearStudyJob()
{
    if (!m_thread)
        return;
    // Set before the wait, so the study can give up at its next report() instead of running to its
    // end.
    m_stop = true;
    m_thread->wait();
}

void YearStudyJob::start(const Windows &windows)
{
    run([this, windows] {
        QStringList warnings;
        const std::optional<MovingWindows> result =
            movingWindows(m_station->station, m_station->days, windows.length, warnings,
                          [this](qsizetype done, qsizetype total) { return report(done, total); });
        if (result)
            emit windowsReady(*result, warnings);
        else
            emit stopped();
    });
}

void YearStudyJob::start(const Band &band)
{
    run([this, band] {
        const std::optional<ResamplingBand> result =
            resamplingBand(m_station->series, band.runs, band.seed, band.rate,
                           [this](qsizetype done, qsizetype total) { return report(done, total); });
        if (result)
            emit bandReady(*result);
        else
            emit stopped();
    });
}

void YearStudyJob::run(const std::function<void()> &study)
{
    Q_ASSERT(!m_thread);
    m_thread = QThread::create([this, study] {
        try {
            // An exception leaving the thread function would end the program.
            study();
        } catch (const std::exception &) {
            emit failed(caughtErrorText());
        }
    });
    m_thread->setParent(this);
    m_thread->start();
}

int YearStudyJob::takePercent()
{
    // Cleared before the read, so a percentage stored in between is either read here or signalled
    // anew.
    m_progressPending = false;
    return m_latestPercent;
}

bool YearStudyJob::report(qsizetype done, qsizetype total)
{
    // With a total of 1000, reports 1 to 9 give 0 and report 10 gives 1. The first 0 is signalled
    // too, as m_percent starts at -1. The total must not be 0.
    const int percent = int(done * 100 / total);
    if (percent != m_percent) {
        m_percent = percent;
        m_latestPercent = percent;
        if (!m_progressPending.exchange(true))
            emit progressed();
    }
    return !m_stop;
}

} // namespace pluvex
