#pragma once

#include "core/rainfalllist.h"
#include "core/testdata.h"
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
class RainfallGrid;
class RainfallTableModel;
class TFormLoadDataOption;

// The address shown in the caption and on the web label, and opened by a click on it.
QString homepageAddress();

// Fits each column of the grid to its widest text (trimmed of blanks and control
// characters) plus a margin of 16 pixels, at least 42 pixels.
void AutoSizeGridColumns(QTableView *grid);

// The main window: the curve on the left, the grid and the commands on the right. It owns
// the raw list, the results and the standard table, and the state of the run.
class TFormPluvex : public QWidget
{
    Q_OBJECT

public:
    TFormPluvex();

    const RainfallList &rawData() const { return List_OldData; }
    const RainfallList &resultData() const { return List_Data; }
    const QStringList &standardTable() const { return List_StandData; }
    bool haveCalced() const { return BoolHaveCalced; }
    bool calculating() const { return m_calculating; }
    // Where the calculation report goes: the desktop, unless a test says otherwise.
    void setDocumentShell(DocumentShell shell) { m_documentShell = std::move(shell); }
    const QString &reportTemplateFile() const { return tmpfile_bookcalc; }
    bool demoStopSign() const { return BoolDemoStopSign; }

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
    void loadDataFile(const QString &path);
    void showNewData();
    void ButtonMakeRandomDataClick();
    void MakeRandomData();
    void ButtonStartCalcClick();
    void Calculate();
    void MakeStandData(QChar separator);
    void openReport(std::optional<CalculationReport> &report, CalculationListener &listener, QChar separator);
    void reportFailed(CalculationListener &listener);
    void ButtonOutputAllDataClick();
    void ButtonOutputStandDataClick();
    QString chooseCsvTarget(const QString &proposedName);
    QString proposedCsvName(const QString &what) const;
    bool mayReplace(const QString &target, const QString &chosen);

    void FillChart(QChar separator);
    void Chart1MouseMove();
    void StringGrid1Click();
    void MenuDemoClick();
    void ButtonDemoClick();
    void Menu_SaveasClick(QObject *Sender);
    void SaveChartPicture(int kind);
    void openPicture(const QString &path);

    void LabelVIsitWebsiteClick();
    void LabelVIsitWebsiteMouseEnter();
    void LabelVIsitWebsiteMouseLeave();

    CurveChart *Chart1 = nullptr;
    QSplitter *Splitter1 = nullptr;
    AnchoredPanel *PanelRight = nullptr;
    RainfallGrid *StringGrid1 = nullptr;
    RainfallTableModel *m_gridModel = nullptr;
    QPushButton *ButtonMakeRandomData = nullptr;
    QPushButton *buttonLoadData = nullptr;
    QPushButton *ButtonOutputAllData = nullptr;
    QPushButton *ButtonOutputStandData = nullptr;
    QPushButton *ButtonDemo = nullptr;
    QPushButton *ButtonStartCalc = nullptr;
    QCheckBox *CheckBoxOutputDetail = nullptr;
    QLabel *LabelVIsitWebsite = nullptr;
    QLabel *LabelVersion = nullptr;
    QFileDialog *FileOpenDialog1 = nullptr;
    QFileDialog *FileSaveDialog1 = nullptr;
    QFileDialog *FileSaveDialog2 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    TFormLoadDataOption *FormLoadDataOption = nullptr;

    bool BoolHaveCalced = false;
    QString tmpfile_bookcalc;
    RainfallList List_OldData;
    RainfallList List_Data;
    QStringList List_StandData;
    int MaxCharNum = 0;
    bool BoolDemoStopSign = false;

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
