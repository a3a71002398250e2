#pragma once

#include "core/movingwindows.h"
#include "core/resamplingband.h"
#include "stationdata.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace pluvex {

class BandStudyPage;
class StudySaver;
class WindowsStudyPage;
class YearStudyJob;
class YearStudyRunner;

// 年份的影响: how the design rainfall of loaded station data depends on the years chosen, on a
// page of moving windows and a page of the resampling band of the years chosen. Each study runs
// as a job off the window's thread with its progress bar and stop button on its own page.
// Enter runs the study of the page shown. Not modal.
class YearStudyDialog : public QDialog
{
    Q_OBJECT

public:
    YearStudyDialog(QWidget *parent, std::shared_ptr<const StationData> station, QChar separator,
                    const QString &folder);
    ~YearStudyDialog() override;

    // The rate of the read-off bar, if one is typed: a further line of the windows' chart, and
    // the band's rate unless one was typed here.
    void setReadOffRate(std::optional<double> rate);

    const std::optional<MovingWindows> &windows() const;
    const std::optional<ResamplingBand> &band() const;

Q_SIGNALS:
    // A band was computed for the station's years chosen.
    void bandComputed(const pluvex::ResamplingBand &band);
    // A study ended, finished, stopped or failed.
    void studyEnded();

private:
    void start(YearStudyRunner *runner, const std::function<void(YearStudyJob &)> &start);

    std::unique_ptr<StudySaver> m_saver;
    WindowsStudyPage *m_windowsPage = nullptr;
    BandStudyPage *m_bandPage = nullptr;
    YearStudyRunner *m_windowsRunner = nullptr;
    YearStudyRunner *m_bandRunner = nullptr;
    QLabel *m_message = nullptr;
};

} // namespace pluvex
