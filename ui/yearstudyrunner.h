#pragma once

#include "yearstudyjob.h"

#include <QWidget>

#include <functional>
#include <memory>

class QProgressBar;
class QPushButton;

namespace pluvex {

// Runs one years study at a time off the window's thread, with its progress bar and stop
// button. It passes the study's end on, then says that it runs no more.
class YearStudyRunner : public QWidget
{
    Q_OBJECT

public:
    YearStudyRunner(std::shared_ptr<const StationData> station, QWidget *parent);
    ~YearStudyRunner() override;

    // Starts a study unless one runs.
    void start(const std::function<void(YearStudyJob &)> &start);
    bool isRunning() const { return m_job != nullptr; }

Q_SIGNALS:
    void runningChanged(bool running);
    void windowsReady(const pluvex::MovingWindows &windows, const QStringList &warnings);
    void bandReady(const pluvex::ResamplingBand &band);
    void stopped();
    void failed(const QString &message);

private:
    void end();

    std::shared_ptr<const StationData> m_station;
    std::unique_ptr<YearStudyJob> m_job;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_stop = nullptr;
};

} // namespace pluvex
