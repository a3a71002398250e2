#pragma once

#include "core/resamplingband.h"
#include "yearstudyjob.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace pluvex {

class BandChart;
class StudySaver;

// The resampling band page: the runs, seed and rate, the rate's line, the curve with its band,
// and their saving as CSV and picture.
class BandStudyPage : public QWidget
{
    Q_OBJECT

public:
    BandStudyPage(QChar separator, StudySaver &saver, QWidget *parent);

    // The read-off's rate, if one is typed, is the band's rate unless one was typed here.
    void setReadOffRate(std::optional<double> rate);
    void setBand(const ResamplingBand &band);
    const std::optional<ResamplingBand> &band() const { return m_band; }
    // While a study runs, no other starts and nothing is saved.
    void setRunning(bool running);
    // 计算, which Enter presses while the page is shown.
    QPushButton *calculateButton() const { return m_calculate; }

Q_SIGNALS:
    void studyRequested(const pluvex::YearStudyJob::Band &band);

private:
    void requestStudy();
    void showBand();
    void updateButtons();

    QChar m_separator;
    StudySaver &m_saver;
    std::optional<ResamplingBand> m_band;
    bool m_running = false;

    QSpinBox *m_runs = nullptr;
    QSpinBox *m_seed = nullptr;
    QLineEdit *m_rate = nullptr;
    QPushButton *m_calculate = nullptr;
    QList<QPushButton *> m_saves;
    QLabel *m_line = nullptr;
    BandChart *m_chart = nullptr;
};

} // namespace pluvex
