#pragma once

#include "core/movingwindows.h"
#include "core/resamplingband.h"
#include "stationdata.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <optional>

class QThread;

namespace pluvex {

// One study of a station's years on a worker thread: the moving windows or the resampling
// band. It signals that its progress moved, one notice waiting at a time, then its end: the windows or the band, stopped, or failed
// with the error's text. A stop is asked through an atomic flag that the study polls after
// each window or run.
class YearStudyJob : public QObject
{
    Q_OBJECT

public:
    struct Windows
    {
        int length = guidelineYears;
    };
    struct Band
    {
        int runs = defaultBandRuns;
        quint64 seed = defaultBandSeed;
        std::optional<double> rate;
    };

    explicit YearStudyJob(std::shared_ptr<const StationData> station, QObject *parent = nullptr);
    // Stops a study under way and waits for its thread.
    ~YearStudyJob() override;

    // Runs one study; a job runs once.
    void start(const Windows &windows);
    void start(const Band &band);
    void requestStop() { m_stop = true; }
    // The latest percentage done; reading it lets the next change be signalled.
    int takePercent();

signals:
    void progressed();
    void windowsReady(const pluvex::MovingWindows &windows, const QStringList &warnings);
    void bandReady(const pluvex::ResamplingBand &band);
    void stopped();
    void failed(const QString &message);

private:
    void run(const std::function<void()> &study);
    // Signals when the percentage changes, unless a notice waits already: a fast study does not
    // queue one repaint of the bar per step. False once a stop is asked.
    bool report(qsizetype done, qsizetype total);

    std::shared_ptr<const StationData> m_station;
    QThread *m_thread = nullptr;
    std::atomic<bool> m_stop{false};
    int m_percent = -1;
    std::atomic<int> m_latestPercent{0};
    // A notice of progress is queued and not read yet.
    std::atomic<bool> m_progressPending{false};
};

} // namespace pluvex
