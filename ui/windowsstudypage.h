#pragma once

#include "core/movingwindows.h"
#include "yearstudyjob.h"

#include <QWidget>

#include <optional>

class QPushButton;
class QSpinBox;
class QTableWidget;

namespace pluvex {

class StudySaver;
class WindowsChart;

// The moving windows page: the windows' length, a chart of the design rainfall at 60, 70, 75,
// 80 and 85 % and at the read-off's rate against each window's last year, the rows beneath
// it, and their saving as CSV and picture.
class WindowsStudyPage : public QWidget
{
    Q_OBJECT

public:
    WindowsStudyPage(QChar separator, StudySaver &saver, QWidget *parent);

    // A further line of the chart at the read-off's rate, if one is typed.
    void setReadOffRate(std::optional<double> rate);
    void setWindows(const MovingWindows &windows);
    const std::optional<MovingWindows> &windows() const { return m_windows; }
    // While a study runs, no other starts and nothing is saved.
    void setRunning(bool running);
    // 计算, which Enter presses while the page is shown.
    QPushButton *calculateButton() const { return m_calculate; }

Q_SIGNALS:
    void studyRequested(const pluvex::YearStudyJob::Windows &windows);

private:
    void showWindows();
    void updateButtons();

    QChar m_separator;
    StudySaver &m_saver;
    std::optional<double> m_readOffRate;
    std::optional<MovingWindows> m_windows;
    bool m_running = false;

    QSpinBox *m_windowYears = nullptr;
    QPushButton *m_calculate = nullptr;
    QList<QPushButton *> m_saves;
    WindowsChart *m_chart = nullptr;
    QTableWidget *m_table = nullptr;
};

} // namespace pluvex
