#pragma once

#include "rainfalldocument.h"
#include "report/desktopshell.h"

#include <QWidget>

#include <chrono>
#include <functional>

class QAbstractButton;

namespace pluvex {

class CalculationRun;
class ChartMenu;
class ChartPanel;
class CommandPanel;
class DataLoader;
class DemoWalk;
class ExportCommands;
class HelpKey;
class ProgressWindow;
class VolumeCommand;
class YearStudyCommand;
class YearStudyDialog;

// The main window: the curve on the left, the grid and the commands on the right. It makes
// the document and the parts that show it and act on it, and connects them; which commands
// are enabled follows the document and the calculation under way.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // `progress` shows every calculation of this window; it outlives the window.
    explicit MainWindow(ProgressWindow &progress);

    const RainfallDocument &document() const { return *m_document; }
    bool calculating() const;
    bool demoStopSign() const;
    // Where the report and saved pictures are opened: the desktop, unless a test says otherwise.
    void setDocumentShell(DocumentShell shell);
    const QString &reportTemplateFile() const;
    // How long the finished log of a calculation stays in view (about two seconds).
    void setFinalPause(std::chrono::milliseconds pause);

    // F1 and the user guide, for every window of the program.
    HelpKey *help() const { return m_help; }

    // The dialog of 年份的影响 while it is open.
    YearStudyDialog *yearStudy() const;

    // Loads a file named on the command line or dropped on the window as 载入数据 does.
    void openDataFile(const QString &path);

signals:
    // A calculation has ended, completed, stopped or failed; its error box has been answered.
    void calculationEnded();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createControls();
    void createParts();
    void connectCommands();
    // Runs `command` on every click of `button`, its errors going to the error box.
    void onClick(QAbstractButton *button, const std::function<void()> &command);
    void updateCommands();
    void startCalculation();
    void readOutGridRow();
    // 调蓄容积计算 on the current curve, at the read-off's rate when one is typed.
    void openVolume();

    RainfallDocument *m_document;
    ProgressWindow &m_progress;
    ChartPanel *m_chartPanel = nullptr;
    CommandPanel *m_panel = nullptr;
    ChartMenu *m_chartMenu = nullptr;
    DataLoader *m_loader = nullptr;
    ExportCommands *m_exports = nullptr;
    CalculationRun *m_calculation = nullptr;
    DemoWalk *m_demo = nullptr;
    VolumeCommand *m_volume = nullptr;
    YearStudyCommand *m_years = nullptr;
    HelpKey *m_help = nullptr;
    bool m_firstShown = false;
};

} // namespace pluvex
