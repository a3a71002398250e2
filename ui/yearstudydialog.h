#pragma once

#include "core/movingwindows.h"
#include "core/resamplingband.h"
#include "stationdata.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace pluvex {

class BandChart;
class StudyChart;
class WindowsChart;
class YearStudyJob;

// 年份的影响: how the design rainfall of loaded station data depends on the years chosen. The
// moving windows (a chart of the design rainfall at 60, 70, 75, 80 and 85 % and at the
// read-off's rate against each window's last year, the rows beneath it) and the resampling
// band of the years chosen (the curve with its band and one rate's line). Each study runs as
// a job off the window's thread with its progress and stop button here; both are saved as
// the command line's CSV and as pictures. Not modal.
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

    const std::optional<MovingWindows> &windows() const { return m_windows; }
    const std::optional<ResamplingBand> &band() const { return m_band; }

Q_SIGNALS:
    // A band was computed for the station's years chosen.
    void bandComputed(const pluvex::ResamplingBand &band);
    // A study ended, finished, stopped or failed.
    void studyEnded();

private:
    QWidget *createWindowsPage();
    QWidget *createBandPage();
    QPushButton *addButton(QLayout *layout, const QString &text, const char *name,
                           const std::function<void()> &command);
    void startWindows();
    void startBand();
    void startJob(const std::function<void(YearStudyJob &)> &start);
    void endJob();
    void showWindows();
    void showBand();
    void saveCsv(const QByteArray &csv, const QString &what);
    void savePicture(StudyChart &chart, const QString &what);
    QString chooseFile(const QStringList &filters, const QString &proposedName, int *filter = nullptr);
    void updateControls();

    std::shared_ptr<const StationData> m_station;
    QChar m_separator;
    QString m_folder;
    std::optional<double> m_readOffRate;
    std::optional<MovingWindows> m_windows;
    std::optional<ResamplingBand> m_band;
    std::unique_ptr<YearStudyJob> m_job;

    QTabWidget *m_tabs = nullptr;
    QSpinBox *m_windowYears = nullptr;
    WindowsChart *m_windowsChart = nullptr;
    QTableWidget *m_table = nullptr;
    QSpinBox *m_runs = nullptr;
    QSpinBox *m_seed = nullptr;
    QLineEdit *m_rate = nullptr;
    QLabel *m_bandLine = nullptr;
    BandChart *m_bandChart = nullptr;
    QList<QPushButton *> m_studyButtons;
    QList<QPushButton *> m_windowsSaves;
    QList<QPushButton *> m_bandSaves;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_stop = nullptr;
    QLabel *m_message = nullptr;
};

} // namespace pluvex
