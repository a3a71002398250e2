#pragma once

#include "core/numbers.h"
#include "core/rainfalllist.h"
#include "core/rainunit.h"
#include "core/randomrainfall.h"
#include "core/ratecurve.h"
#include "report/desktopshell.h"
#include "report/volumesheet.h"

#include <QStringList>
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
class ExportCommands;
class DemoWalk;
class ProgressWindow;
class VolumeCommand;

// The address shown in the caption and on the web label, and opened by a click on it.
QString homepageAddress();

// The main window: the curve on the left, the grid and the commands on the right. It owns the
// raw list, the results, the standard table, the rainfall unit and the state of the run; it
// builds its parts and wires them, and each handler delegates to its part. The controls keep
// the object names of the program's design, which the tests and the layout rely on:
//   List_OldData, List_Data, List_StandData  m_rawData, m_results, m_standardTable
//   Chart1, Splitter1, PopupMenu1  m_chartPanel's chart, chart | panels, m_chartMenu
//   PanelRight            m_panel: StringGrid1, the buttons, CheckBoxOutputDetail, the labels
//   LabelVIsitWebsite     LinkLabel, with its click, mouse enter and mouse leave
//   FileOpenDialog1, FormLoadDataOption  m_loader; FileSaveDialog1, FileSaveDialog2  m_exports
//   BoolDemoStopSign      m_demo; Calculate runs in m_calculation, with the report
//   FormCreate, FirstIdle set-up on creation and at the first idle moment
// Each handler is named after its control and event (Chart1MouseMove: the read-out after a
// mouse move over the chart).
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // `progress` shows every calculation of this window; it outlives the window.
    explicit MainWindow(ProgressWindow &progress);

    const RainfallList &rawData() const { return m_rawData; }
    const RainfallList &resultData() const { return m_results; }
    const QStringList &standardTable() const { return m_standardTable; }
    bool haveCalced() const { return m_haveCalculated; }
    quint8 rainUnit() const { return m_unit; }
    bool calculating() const;
    // Where the report and saved pictures are opened: the desktop, unless a test says otherwise.
    void setDocumentShell(DocumentShell shell);
    const QString &reportTemplateFile() const;
    bool demoStopSign() const;
    // How long the finished log of a calculation stays in view (about two seconds).
    void setFinalPause(std::chrono::milliseconds pause);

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
    void bindClick(QAbstractButton *button, void (MainWindow::*handler)());
    void runHandler(const std::function<void()> &handler);

    void FormCreate();
    void FirstIdle();
    void UpdateButtons();
    void FillGrid(const RainfallList &list);
    void showRawData(const RainfallList &raw, const QString &dataFile);
    void buttonLoadDataClick();
    void ButtonMakeRandomDataClick();
    void MakeRandomData();
    void ButtonStartCalcClick();
    void ButtonOutputAllDataClick();
    void ButtonOutputStandDataClick();
    void Chart1MouseMove();
    void StringGrid1Click();
    void readOffClick();
    // Opens 调蓄容积计算 on the current curve, at the read-off's rate when one is typed.
    void volumeClick();
    std::vector<RatePoint> volumeCurve() const;
    RainfallBasis volumeBasis() const;
    void MenuDemoClick();
    void ButtonDemoClick();
    void Menu_SaveasClick(QObject *Sender);
    void SaveChartPicture(int kind);

    ChartPanel *m_chartPanel = nullptr;
    CommandPanel *m_panel = nullptr;
    ChartMenu *m_chartMenu = nullptr;
    DataLoader *m_loader = nullptr;
    ExportCommands *m_exports = nullptr;
    CalculationRun *m_calculation = nullptr;
    VolumeCommand *m_volume = nullptr;
    DemoWalk *m_demo = nullptr;
    ProgressWindow &m_progress;
    // Millimetres at every start, never saved; set by loading and by the test-data command.
    quint8 m_unit = RainUnitMillimetre;
    bool m_haveCalculated = false;
    // The last calculation completed (a stopped one leaves a half-rated list).
    bool m_resultsComplete = false;
    // The decimal separator of the regional settings, read again when they change.
    QChar m_separator = systemDecimalSeparator();
    RainfallList m_rawData;
    RainfallList m_results;
    QStringList m_standardTable;
    RandomSource m_random = RandomSource::fromClock();
    // The data file loaded last (empty for generated data); it leads the save dialogs.
    QString m_dataFile;
    DocumentShell m_documentShell = desktopShell();
    bool m_firstShown = false;
};

} // namespace pluvex
