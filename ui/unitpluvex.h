#pragma once

#include "core/rainfalllist.h"
#include "core/rainunit.h"
#include "core/randomrainfall.h"
#include "report/calculationreport.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QFileDialog;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTableView;
class QDragEnterEvent;
class QDropEvent;

namespace pluvex {

class AnchoredPanel;
class CurveChart;
class OriginLine;
class RainfallGrid;
class ReadOffBar;
class RainfallTableModel;
class TFormLoadDataOption;
class TMyProgress;

// The address shown in the caption and on the web label, and opened by a click on it.
QString homepageAddress();

// Fits each column of the grid to its widest text (trimmed of blanks and control
// characters) plus a margin of 16 pixels, at least 42 pixels.
void AutoSizeGridColumns(QTableView *grid);

// The main window: the curve on the left, the grid and the commands on the right. It owns
// the raw list, the results and the standard table, the rainfall unit and the state of the run.
//
// The controls keep the object names of the program's design, which the tests and the layout
// rely on; each handler is named after its control and event:
//   FormPluvex            this window
//   Chart1                m_chart, the control-rate curve with its read-out
//   Splitter1             m_splitter, chart | command panel
//   PanelRight            m_commandPanel, the grid and the commands
//   StringGrid1           m_grid, the list shown (raw or rated)
//   ButtonMakeRandomData  m_randomDataButton, "生成测试数据"
//   buttonLoadData        m_loadButton, "载入数据"
//   ButtonStartCalc       m_calculateButton, "计算"
//   ButtonOutputAllData   m_exportAllButton, "导出全部数据"
//   ButtonOutputStandData m_exportStandardButton, "导出标准数据"
//   ButtonDemo, MenuDemo  m_demoButton and its menu item, "动态演示"
//   CheckBoxOutputDetail  m_reportBox, the calculation report
//   LabelVIsitWebsite     m_webLabel, the web address
//   LabelVersion          m_versionLabel
//   FileOpenDialog1       m_openDialog, the rainfall file
//   FileSaveDialog1       m_pictureDialog, the chart picture
//   FileSaveDialog2       m_csvDialog, both CSV files
//   PopupMenu1            m_chartMenu, the chart's right-button menu
//   FormLoadDataOption    m_unitDialog, the unit asked before loading
//   FormCreate, FirstIdle set-up on creation and at the first idle moment
//   Chart1MouseMove       the read-out after a mouse move over the chart (updateReadout)
//   Calculate, FillGrid, FillChart, MakeRandomData, SaveChartPicture, UpdateButtons:
//                         the work behind the handlers
class TFormPluvex : public QWidget
{
    Q_OBJECT

public:
    // `progress` shows every calculation of this window; it outlives the window.
    explicit TFormPluvex(TMyProgress &progress);

    const RainfallList &rawData() const { return m_rawData; }
    const RainfallList &resultData() const { return m_results; }
    const QStringList &standardTable() const { return m_standardTable; }
    bool haveCalced() const { return m_haveCalculated; }
    quint8 rainUnit() const { return m_unit; }
    bool calculating() const { return m_calculating; }
    // Where the calculation report goes: the desktop, unless a test says otherwise.
    void setDocumentShell(DocumentShell shell) { m_documentShell = std::move(shell); }
    const QString &reportTemplateFile() const { return m_reportFile; }
    bool demoStopSign() const { return m_demoStopRequested; }

    // Loads a data file named on the command line or dropped on the window as 载入数据 does:
    // the unit dialog, then the file.
    void openDataFile(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void createControls();
    void bindClick(QAbstractButton *button, void (TFormPluvex::*handler)());
    void runHandler(const std::function<void()> &handler);
    void createPopupMenu();
    // A calculation or a demo walk is under way.
    bool busy() const { return m_calculating || m_demoWalks > 0; }

    void FormCreate();
    void FirstIdle();
    void UpdateButtons();
    void FillGrid(const RainfallList &list);

    void buttonLoadDataClick();
    bool askRainUnit();
    void loadChosenPath(const QString &path, quint8 unitBefore);
    // Loads a file or a folder chosen for 载入数据: station data through the station dialog,
    // any other file as one value per line in the unit chosen before. False when nothing
    // was loaded.
    bool loadDataPath(const QString &path);
    bool loadStationData(const QString &path);
    void showRawData(const RainfallList &raw);
    // Asks before a calculation of data that hold codes or look like the wrong unit.
    bool mayCalculate();
    void ButtonMakeRandomDataClick();
    void MakeRandomData();
    void ButtonStartCalcClick();
    void Calculate();
    void openReport(std::optional<CalculationReport> &report, CalculationListener &listener, QChar separator);
    void reportFailed(CalculationListener &listener);
    void ButtonOutputAllDataClick();
    void ButtonOutputStandDataClick();
    QString chooseCsvTarget(const QString &proposedName);
    QString proposedCsvName(const QString &what) const;
    bool mayReplace(const QString &target, const QString &chosen);
    // The question to ask before replacing the loaded rainfall file, or an empty text for
    // any other file.
    QString loadedDataQuestion(const QString &target) const;

    void FillChart(QChar separator);
    void Chart1MouseMove();
    // Shows the read-out of the hovered point, or hides it when no point is hovered.
    void updateReadout();
    void StringGrid1Click();
    void readOffClick();
    void MenuDemoClick();
    void ButtonDemoClick();
    void Menu_SaveasClick(QObject *Sender);
    void SaveChartPicture(int kind);
    void openPicture(const QString &path);

    void LabelVIsitWebsiteClick();
    void LabelVIsitWebsiteMouseEnter();
    void LabelVIsitWebsiteMouseLeave();
    void showWebLabelAsLink(bool link);

    CurveChart *m_chart = nullptr;
    QSplitter *m_splitter = nullptr;
    AnchoredPanel *m_commandPanel = nullptr;
    RainfallGrid *m_grid = nullptr;
    RainfallTableModel *m_gridModel = nullptr;
    ReadOffBar *m_readOffBar = nullptr;
    OriginLine *m_originLine = nullptr;
    QPushButton *m_randomDataButton = nullptr;
    QPushButton *m_loadButton = nullptr;
    QPushButton *m_exportAllButton = nullptr;
    QPushButton *m_exportStandardButton = nullptr;
    QPushButton *m_demoButton = nullptr;
    QPushButton *m_calculateButton = nullptr;
    QCheckBox *m_reportBox = nullptr;
    QLabel *m_webLabel = nullptr;
    QLabel *m_versionLabel = nullptr;
    QFileDialog *m_openDialog = nullptr;
    QFileDialog *m_pictureDialog = nullptr;
    QFileDialog *m_csvDialog = nullptr;
    QMenu *m_chartMenu = nullptr;
    TFormLoadDataOption *m_unitDialog = nullptr;

    TMyProgress &m_progress;
    // The unit of the raw list: millimetres at every start, never saved; set by loading and by
    // the test-data command.
    quint8 m_unit = RainUnitMillimetre;
    bool m_haveCalculated = false;
    QString m_reportFile;
    RainfallList m_rawData;
    RainfallList m_results;
    QStringList m_standardTable;
    bool m_demoStopRequested = false;

    RandomSource m_random = RandomSource::fromClock();
    QString m_lastOpened;
    // The data file loaded last; empty for generated data. Its folder and name lead the save
    // dialogs.
    QString m_dataFile;
    DocumentShell m_documentShell = desktopShell();
    bool m_firstShown = false;
    // A calculation is under way (its message processing may run other handlers).
    bool m_calculating = false;
    // Demo walks under way: a press during a walk runs a second one inside it.
    int m_demoWalks = 0;
    // The window was asked to close during a calculation or a demo walk; it closes once that
    // has returned.
    bool m_closeRequested = false;
};

} // namespace pluvex
