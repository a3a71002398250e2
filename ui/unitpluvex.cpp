#include "unitpluvex.h"

#include "anchoredpanel.h"
#include "calculationfeedback.h"
#include "chart/curvechart.h"
#include "chart/curvepoints.h"
#include "chart/formfont.h"
#include "chart/readout.h"
#include "core/calculation.h"
#include "core/csv.h"
#include "core/dataformat.h"
#include "core/datawarnings.h"
#include "core/error.h"
#include "core/inputfile.h"
#include "core/numbers.h"
#include "core/platform.h"
#include "core/rainunit.h"
#include "core/ratecurve.h"
#include "core/savefile.h"
#include "core/stationcollectors.h"
#include "core/stationseries.h"
#include "core/textlines.h"
#include "errorbox.h"
#include "demopace.h"
#include "folderfiledialog.h"
#include "export/picturekind.h"
#include "export/picturewriter.h"
#include "progress/unitprogress.h"
#include "report/reportedcalculation.h"
#include "report/reporttexts.h"
#include "rainfallgrid.h"
#include "originline.h"
#include "readoffbar.h"
#include "rainfalltablemodel.h"
#include "rowreadoff.h"
#include "stationdialog.h"
#include "savefiledialog.h"
#include "uitexts.h"
#include "unitinput.h"
#include "unitloaddataoption.h"
#include "usersettings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace pluvex {

namespace {

using Anchor = AnchoredPanel::Anchor;

constexpr QSize panelDesignSize(258, 472);
constexpr int rowHeight = 24;

// The wait cursor while station files are read.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

QPushButton *makeButton(const QString &name, const QString &caption, const QString &hint, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    return button;
}

// The button's keyboard shortcut, named on the last line of its hint.
void setShortcut(QPushButton *button, const QKeySequence &key)
{
    button->setShortcut(key);
    button->setToolTip(button->toolTip() + texts::shortcutHint.arg(key.toString(QKeySequence::NativeText)));
}

// The one local file of a drag, or nothing.
QString draggedFile(const QMimeData *data)
{
    if (!data || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return {};
    return data->urls().constFirst().toLocalFile();
}

} // namespace

QString homepageAddress()
{
    return QStringLiteral(PLUVEX_HOMEPAGE_URL);
}

void AutoSizeGridColumns(QTableView *grid)
{
    const QAbstractItemModel *model = grid->model();
    const QFontMetrics metrics = grid->fontMetrics();
    for (int column = 0; column < model->columnCount(); ++column) {
        int width = 26;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = trimmedOfControls(model->index(row, column).data().toString()).toString();
            width = std::max(width, metrics.horizontalAdvance(text));
        }
        grid->setColumnWidth(column, width + 16);
    }
}

TFormPluvex::TFormPluvex(TMyProgress &progress) : m_progress(progress)
{
    setObjectName(QStringLiteral("FormPluvex"));
    setWindowTitle(texts::windowTitle + QStringLiteral("（") + homepageAddress() + QStringLiteral("）"));
    setFont(formFont());
    setWindowIcon(QIcon(QStringLiteral(":/pluvex.svg")));
    setAcceptDrops(true);
    createControls();
    FormCreate();
    if (!restoreGeometry(usersettings::windowGeometry())) {
        resize(774, 472);
        move(screen()->availableGeometry().center() - rect().center());
    }
}

void TFormPluvex::createControls()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    m_splitter->setHandleWidth(3);
    m_splitter->setChildrenCollapsible(false);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);

    // Left of the splitter: the chart over the read-off bar and the line naming the data.
    auto *chartPanel = new QWidget(m_splitter);
    chartPanel->setObjectName(QStringLiteral("PanelLeft"));
    m_chart = new CurveChart(chartPanel);
    m_readOffBar = new ReadOffBar(chartPanel);
    m_originLine = new OriginLine(chartPanel);
    auto *chartLayout = new QVBoxLayout(chartPanel);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(0);
    chartLayout->addWidget(m_chart, 1);
    chartLayout->addWidget(m_readOffBar);
    chartLayout->addWidget(m_originLine);
    m_commandPanel = new AnchoredPanel(panelDesignSize, m_splitter);
    m_commandPanel->setObjectName(QStringLiteral("PanelRight"));
    m_splitter->addWidget(chartPanel);
    m_splitter->addWidget(m_commandPanel);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->setSizes({513, panelDesignSize.width()});
    // The smallest window whose controls do not overlap: the panel at its designed width with
    // a few grid rows above the buttons, and room for the curve.
    m_commandPanel->setMinimumSize(panelDesignSize.width(), 300);
    m_chart->setMinimumSize(300, 260);

    m_grid = new RainfallGrid(m_commandPanel);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_gridModel = new RainfallTableModel(m_grid);
    m_grid->setModel(m_gridModel);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setMinimumSectionSize(rowHeight);
    m_grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_grid->setWordWrap(false);
    m_grid->setTextElideMode(Qt::ElideNone);
    m_commandPanel->place(m_grid, {1, 1, 256, 364}, Anchor::TopStretch);

    m_randomDataButton = makeButton(QStringLiteral("ButtonMakeRandomData"), texts::makeRandomData,
                                    texts::makeRandomDataHint, m_commandPanel);
    m_commandPanel->place(m_randomDataButton, {6, 371, 83, 25}, Anchor::LeftBottom);
    m_loadButton = makeButton(QStringLiteral("buttonLoadData"), texts::loadData, texts::loadDataHint, m_commandPanel);
    m_commandPanel->place(m_loadButton, {89, 371, 83, 25}, Anchor::CentreBottom);
    m_exportAllButton = makeButton(QStringLiteral("ButtonOutputAllData"), texts::outputAllData,
                                   texts::outputAllDataHint, m_commandPanel);
    m_commandPanel->place(m_exportAllButton, {6, 398, 83, 25}, Anchor::LeftBottom);
    m_exportStandardButton = makeButton(QStringLiteral("ButtonOutputStandData"), texts::outputStandData,
                                        texts::outputStandDataHint, m_commandPanel);
    m_commandPanel->place(m_exportStandardButton, {89, 398, 83, 25}, Anchor::CentreBottom);
    m_demoButton = makeButton(QStringLiteral("ButtonDemo"), texts::demo, texts::demoHint, m_commandPanel);
    m_commandPanel->place(m_demoButton, {172, 398, 83, 25}, Anchor::RightBottom);
    m_calculateButton =
        makeButton(QStringLiteral("ButtonStartCalc"), texts::startCalc, texts::startCalcHint, m_commandPanel);
    m_commandPanel->place(m_calculateButton, {6, 425, 83, 25}, Anchor::LeftBottom);
    m_reportBox = new QCheckBox(texts::outputDetail, m_commandPanel);
    m_reportBox->setObjectName(QStringLiteral("CheckBoxOutputDetail"));
    m_commandPanel->place(m_reportBox, {95, 429, 154, 17}, Anchor::LeftBottom);

    m_webLabel = new QLabel(texts::visitPrefix + homepageAddress(), m_commandPanel);
    m_webLabel->setObjectName(QStringLiteral("LabelVIsitWebsite"));
    m_webLabel->setToolTip(texts::visitHint);
    m_webLabel->setCursor(Qt::PointingHandCursor);
    m_webLabel->installEventFilter(this);
    // Sized to its text, as the address is set at build time, and tall enough for the
    // underline and the descenders of the address.
    const QSize webLabelSize(std::max(174, m_webLabel->sizeHint().width()), std::max(12, m_webLabel->sizeHint().height()));
    m_commandPanel->place(m_webLabel, {6, 466 - webLabelSize.height(), webLabelSize.width(), webLabelSize.height()},
                          Anchor::LeftBottom);
    m_versionLabel = new QLabel(m_commandPanel);
    m_versionLabel->setObjectName(QStringLiteral("LabelVersion"));
    QFont bold = m_versionLabel->font();
    bold.setBold(true);
    m_versionLabel->setFont(bold);
    m_commandPanel->place(m_versionLabel, {190, 466 - webLabelSize.height(), 56, webLabelSize.height()},
                          Anchor::LeftBottom);

    setShortcut(m_loadButton, QKeySequence(Qt::CTRL | Qt::Key_O));
    setShortcut(m_calculateButton, QKeySequence(Qt::Key_F5));
    setShortcut(m_exportAllButton, QKeySequence(Qt::CTRL | Qt::Key_S));

    const QList<QWidget *> disabledAtStart{m_exportAllButton, m_exportStandardButton, m_demoButton, m_calculateButton,
                                           m_reportBox, m_readOffBar};
    for (QWidget *control : disabledAtStart)
        control->setEnabled(false);

    setTabOrder(m_chart, m_grid);
    setTabOrder(m_grid, m_randomDataButton);
    setTabOrder(m_randomDataButton, m_loadButton);
    setTabOrder(m_loadButton, m_exportAllButton);
    setTabOrder(m_exportAllButton, m_exportStandardButton);
    setTabOrder(m_exportStandardButton, m_demoButton);
    setTabOrder(m_demoButton, m_calculateButton);
    setTabOrder(m_calculateButton, m_reportBox);

    // The file dialogs are kept, so each offers the name chosen last time again.
    // The save dialogs ask their own question before replacing the loaded rainfall file.
    const auto fileDialog = [this](const char *name, QFileDialog::AcceptMode mode, const QStringList &filters,
                                   QFileDialog *dialog = nullptr) {
        if (!dialog)
            dialog = mode == QFileDialog::AcceptSave
                         ? new SaveFileDialog(this, [this](const QString &path) { return loadedDataQuestion(path); })
                         : new QFileDialog(this);
        dialog->setObjectName(QLatin1String(name));
        dialog->setOption(QFileDialog::DontUseNativeDialog, !usesNativeFileDialogs());
        dialog->setAcceptMode(mode);
        dialog->setNameFilters(filters);
        return dialog;
    };
    m_openDialog = fileDialog("FileOpenDialog1", QFileDialog::AcceptOpen, {texts::allFilesFilter, texts::textFilesFilter},
                              new FolderFileDialog(this));
    m_pictureDialog = fileDialog("FileSaveDialog1", QFileDialog::AcceptSave, pictureNameFilters());
    m_csvDialog = fileDialog("FileSaveDialog2", QFileDialog::AcceptSave, {texts::csvFilesFilter});

    bindClick(m_loadButton, &TFormPluvex::buttonLoadDataClick);
    bindClick(m_randomDataButton, &TFormPluvex::ButtonMakeRandomDataClick);
    bindClick(m_calculateButton, &TFormPluvex::ButtonStartCalcClick);
    bindClick(m_exportAllButton, &TFormPluvex::ButtonOutputAllDataClick);
    bindClick(m_exportStandardButton, &TFormPluvex::ButtonOutputStandDataClick);
    bindClick(m_demoButton, &TFormPluvex::ButtonDemoClick);
    connect(m_grid, &QAbstractItemView::clicked, this, [this] { runHandler([this] { StringGrid1Click(); }); });
    connect(m_grid, &RainfallGrid::currentRowMovedByKey, this, [this] { runHandler([this] { StringGrid1Click(); }); });
    connect(m_chart, &CurveChart::mouseMoved, this, &TFormPluvex::Chart1MouseMove);
    connect(m_readOffBar, &ReadOffBar::readOffRequested, this, [this] { runHandler([this] { readOffClick(); }); });
    createPopupMenu();
}

void TFormPluvex::createPopupMenu()
{
    m_chartMenu = new QMenu(this);
    m_chartMenu->setObjectName(QStringLiteral("PopupMenu1"));
    const auto addItem = [this](const char *name, const QString &caption, int tag) {
        QAction *item = m_chartMenu->addAction(caption);
        item->setObjectName(QLatin1String(name));
        item->setData(tag);
        return item;
    };
    const auto addSaveItem = [this, addItem](const char *name, const QString &caption, int tag) {
        QAction *item = addItem(name, caption, tag);
        connect(item, &QAction::triggered, this, [this, item] { runHandler([this, item] { Menu_SaveasClick(item); }); });
    };
    QAction *MenuDemo = addItem("MenuDemo", texts::demo, 0);
    connect(MenuDemo, &QAction::triggered, this, [this] { runHandler([this] { MenuDemoClick(); }); });
    m_chartMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
    addSaveItem("Menu_Saveas", texts::saveEmf, 1);
    addSaveItem("WMF1", texts::saveWmf, 2);
    addSaveItem("BMP1", texts::saveBmp, 3);
    m_chartMenu->addSeparator();
    addSaveItem("PNG1", texts::savePng, 4);
    addSaveItem("SVG1", texts::saveSvg, 5);
    m_chart->setPopupMenu(m_chartMenu);
}

void TFormPluvex::bindClick(QAbstractButton *button, void (TFormPluvex::*handler)())
{
    connect(button, &QAbstractButton::clicked, this, [this, handler] { runHandler([this, handler] { (this->*handler)(); }); });
}

void TFormPluvex::runHandler(const std::function<void()> &handler)
{
    runGuarded(this, handler);
    // A close asked for during the command waited for it to return.
    if (m_closeRequested && !busy())
        close();
}

void TFormPluvex::FormCreate()
{
    m_versionLabel->setText(texts::version);
    m_demoStopRequested = true;
    FillGrid(m_results);
}

void TFormPluvex::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_firstShown) {
        m_firstShown = true;
        QTimer::singleShot(0, this, &TFormPluvex::FirstIdle);
    }
}

void TFormPluvex::FirstIdle()
{
    AutoSizeGridColumns(m_grid);
}

void TFormPluvex::closeEvent(QCloseEvent *event)
{
    // A running calculation or demo walk is stopped first; the window closes once it has
    // returned, so nothing it uses goes away under it.
    if (busy()) {
        m_closeRequested = true;
        if (m_calculating)
            m_progress.BoolUserCancle = true;
        m_demoStopRequested = true;
        event->ignore();
        return;
    }
    usersettings::setWindowGeometry(saveGeometry());
    QWidget::closeEvent(event);
}

void TFormPluvex::dragEnterEvent(QDragEnterEvent *event)
{
    if (!draggedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TFormPluvex::dropEvent(QDropEvent *event)
{
    const QString path = draggedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The unit dialog waits until the drop has finished, so the dragging program is free.
    QTimer::singleShot(0, this, [this, path] { openDataFile(path); });
}

void TFormPluvex::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        refreshDecimalSeparator();
    QWidget::changeEvent(event);
}

bool TFormPluvex::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_webLabel) {
        switch (event->type()) {
        case QEvent::Enter:
            LabelVIsitWebsiteMouseEnter();
            break;
        case QEvent::Leave:
            LabelVIsitWebsiteMouseLeave();
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
                m_webLabel->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
                LabelVIsitWebsiteClick();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormPluvex::UpdateButtons()
{
    const bool haveData = !m_rawData.isEmpty();
    m_calculateButton->setEnabled(haveData);
    m_reportBox->setEnabled(haveData);
    m_exportAllButton->setEnabled(m_haveCalculated);
    m_exportStandardButton->setEnabled(m_haveCalculated);
    m_demoButton->setEnabled(m_haveCalculated);
    m_readOffBar->setEnabled(m_haveCalculated);
}

void TFormPluvex::FillGrid(const RainfallList &list)
{
    m_gridModel->setList(list, rainfallCaption(m_unit), controlRateCaption());
    // 100 and 120 pixels fit the headers in SimSun; a wider substitute font widens them.
    const QFontMetrics metrics = m_grid->fontMetrics();
    m_grid->setColumnWidth(0, std::max(100, metrics.horizontalAdvance(rainfallCaption(m_unit)) + 8));
    m_grid->setColumnWidth(1, std::max(120, metrics.horizontalAdvance(controlRateCaption()) + 8));
    m_chart->setBottomAxisTitle(designRainfallCaption(m_unit));
    m_grid->scrollToTop();
}

void TFormPluvex::buttonLoadDataClick()
{
    if (m_calculating)
        return;
    const quint8 unitBefore = m_unit;
    if (!askRainUnit())
        return;
    if (!m_lastOpened.isEmpty())
        m_openDialog->selectFile(m_lastOpened);
    else if (const QString folder = usersettings::lastFolder(); !folder.isEmpty())
        m_openDialog->setDirectory(folder);
    if (m_openDialog->exec() != QDialog::Accepted || m_openDialog->selectedFiles().isEmpty())
        return;
    const QString path = m_openDialog->selectedFiles().constFirst();
    m_lastOpened = path;
    loadChosenPath(path, unitBefore);
}

void TFormPluvex::openDataFile(const QString &path)
{
    runHandler([this, path] {
        if (m_calculating)
            return;
        const quint8 unitBefore = m_unit;
        if (!askRainUnit())
            return;
        // No chooser checked the name: one that is not there gets the file error.
        if (!QFileInfo::exists(path))
            readRainfallFile(path);
        m_lastOpened = path;
        loadChosenPath(path, unitBefore);
    });
}

bool TFormPluvex::askRainUnit()
{
    if (!m_unitDialog) {
        m_unitDialog = new TFormLoadDataOption(this);
        if (const std::optional<quint8> unit = usersettings::lastRainUnit())
            m_unitDialog->selectUnit(*unit);
    }
    if (m_unitDialog->exec() != QDialog::Accepted)
        return false;
    if (const std::optional<quint8> unit = m_unitDialog->selectedUnit()) {
        m_unit = *unit;
        usersettings::setLastRainUnit(*unit);
    }
    return true;
}

void TFormPluvex::loadChosenPath(const QString &path, quint8 unitBefore)
{
    // Station data set the unit themselves: a station load that ends without data leaves the
    // unit of the data shown as it was.
    const bool station = isStationData(path);
    auto keepUnit = qScopeGuard([this, unitBefore] { m_unit = unitBefore; });
    if (loadDataPath(path) || !station)
        keepUnit.dismiss();
}

// The one way in for data, whether chosen in 载入数据, named on the command line or dropped on
// the window; the unit is already set.
bool TFormPluvex::loadDataPath(const QString &path)
{
    if (isStationData(path)) {
        if (!loadStationData(path))
            return false;
    } else if (QFileInfo(path).isFile()) {
        showRawData(readRainfallFile(path));
        m_originLine->showFile(path, m_unit, m_rawData.count());
    } else {
        return false;
    }
    m_dataFile = path;
    // The folder that holds the data file or station folder leads the next file dialogs.
    const QString folder = QFileInfo(path).absolutePath();
    usersettings::setLastFolder(folder);
    m_pictureDialog->setDirectory(folder);
    m_csvDialog->setDirectory(folder);
    return true;
}

bool TFormPluvex::loadStationData(const QString &path)
{
    QStringList files;
    QList<StationOverview> stations;
    {
        const WaitCursor wait;
        files = stationDataFiles({path});
        StationCatalogue catalogue;
        readStationFiles(files, DataFormat::Auto, catalogue);
        stations = catalogue.stations();
    }
    StationDialog dialog(stations, this);
    if (dialog.exec() != QDialog::Accepted || dialog.station().isEmpty())
        return false;

    StationSeries series;
    {
        const WaitCursor wait;
        StationDaysCollector collector(dialog.station());
        readStationFiles(files, DataFormat::Auto, collector);
        series = makeStationSeries(dialog.station(), collector.takeDays(), dialog.years(), decimalSeparator());
    }
    // Station data are in millimetres: the series sets the unit itself.
    m_unit = RainUnitMillimetre;
    showRawData(rawListFromValues(series.values));
    m_originLine->showStation(path, series.quality, dialog.stationName(), m_rawData.count());
    m_originLine->showQualitySummary();
    return true;
}

// New raw data in the grid; the curve of the earlier data goes, so it cannot be read under
// the new unit's axis title.
void TFormPluvex::showRawData(const RainfallList &raw)
{
    m_rawData = raw;
    FillGrid(m_rawData);
    m_chart->fill(RainfallList(), decimalSeparator());
    m_chart->hideReadout();
    m_readOffBar->showAnswer(QString());
    m_haveCalculated = false;
    UpdateButtons();
}

bool TFormPluvex::mayCalculate()
{
    const QStringList warnings = calculationWarnings(m_rawData, m_unit, decimalSeparator());
    if (warnings.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Warning, windowTitle(), texts::warningQuestion.arg(warnings.join(QLatin1Char('\n'))),
                    QMessageBox::NoButton, this);
    QPushButton *proceed = box.addButton(texts::continueCalc, QMessageBox::AcceptRole);
    box.setDefaultButton(box.addButton(texts::cancel, QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == proceed;
}

void TFormPluvex::ButtonMakeRandomDataClick()
{
    if (m_calculating)
        return;
    m_haveCalculated = false;
    m_unit = RainUnitTenthMillimetre;
    MakeRandomData();
    UpdateButtons();
}

void TFormPluvex::MakeRandomData()
{
    QString text = texts::randomMaximumPreset;
    if (!ShowInputDialog(this, texts::inputCaption, texts::randomMaximumPrompt, text))
        return;
    const quint32 maximum = randomMaximum(text);
    m_dataFile.clear();
    showRawData(makeRandomRainfall(maximum, randomDayCount(QDate::currentDate()), m_random));
    m_originLine->showGenerated(m_unit, m_rawData.count());
}

void TFormPluvex::ButtonStartCalcClick()
{
    if (m_calculating || !mayCalculate())
        return;
    m_demoStopRequested = true;
    {
        const QScopedValueRollback<bool> busy(m_calculating, true);
        Calculate();
    }
    m_haveCalculated = true;
    UpdateButtons();
}

void TFormPluvex::Calculate()
{
    m_progress.InitProcess(200);
    // Every way out, an error included, hides the progress window again.
    const auto closeProgress = qScopeGuard([this] { m_progress.CloseProgress(); });
    // One separator for the whole run, so the rate texts read back as they were written.
    const QChar separator = decimalSeparator();
    // The window's own step after the calculation's: the grid of the results.
    CalculationFeedback feedback(m_progress, m_results, 1, [this] { FillGrid(m_results); });

    // The detail box selects the calculation report; it is read once, here at the start.
    std::optional<CalculationReport> report;
    if (m_reportBox->isChecked())
        openReport(report, feedback, separator);
    // However the run ends, the report written so far is shown.
    const auto showReport = qScopeGuard([&] {
        if (report && !report->finish())
            reportFailed(feedback);
    });
    ReportWriter *writer = report ? &report->writer() : nullptr;
    if (runReportedCalculation(m_rawData, m_unit, separator, feedback, writer, m_results, m_standardTable) ==
        CalculationOutcome::Stopped)
        return;

    m_progress.AddProgressLog(texts::addedToGrid, false);
    FillGrid(m_results);
    m_progress.Stepit();
    m_progress.AddProgressLog(texts::addedToChart, false);
    FillChart(separator);
    m_readOffBar->showAnswer(QString());
    // The read-out starts at the middle point of the curve; an empty curve reads nothing.
    m_chart->setHoverIndex(m_chart->points().size() / 2);
    updateReadout();
    // A run without days above the threshold completes as any other, but says why it shows nothing.
    if (m_results.isEmpty())
        m_progress.AddProgressLog(noRainfallAboveThresholdMessage(m_unit), false);
    m_progress.Maxit();

    // The finished log stays in view for about two seconds, unless the window is closing.
    for (int round = 0; round < 201 && !m_closeRequested; ++round) {
        QThread::msleep(10);
        QCoreApplication::processEvents();
    }
    m_progress.Stepit();
}

void TFormPluvex::openReport(std::optional<CalculationReport> &report, CalculationListener &listener, QChar separator)
{
    report.emplace(listener, separator, m_documentShell);
    const bool opened = report->open();
    m_reportFile = report->tmpfile();
    if (!opened) {
        report.reset();
        reportFailed(listener);
    }
}

void TFormPluvex::reportFailed(CalculationListener &listener)
{
    reportOpenFailed([this] { QMessageBox::information(this, openFailedCaption(), openFailedMessage()); }, listener);
}

QString TFormPluvex::proposedCsvName(const QString &what) const
{
    const QString csv = QStringLiteral(".csv");
    if (m_dataFile.isEmpty())
        return what + csv;
    return QFileInfo(m_dataFile).completeBaseName() + QLatin1Char('-') + what + csv;
}

QString TFormPluvex::chooseCsvTarget(const QString &proposedName)
{
    m_csvDialog->selectFile(proposedName);
    if (m_csvDialog->exec() != QDialog::Accepted || m_csvDialog->selectedFiles().isEmpty())
        return {};
    const QString chosen = m_csvDialog->selectedFiles().constFirst();
    const QString target = withExtension(chosen, QStringLiteral(".csv"));
    return mayReplace(target, chosen) ? target : QString();
}

bool TFormPluvex::mayReplace(const QString &target, const QString &chosen)
{
    // The dialog asked about the name as typed; a different final name that exists is
    // asked about here, so no file is replaced unasked.
    if (target == chosen || !QFileInfo::exists(target))
        return true;
    QString question = loadedDataQuestion(target);
    if (question.isEmpty())
        question = texts::replaceQuestion.arg(QDir::toNativeSeparators(target));
    return QMessageBox::question(this, windowTitle(), question) == QMessageBox::Yes;
}

QString TFormPluvex::loadedDataQuestion(const QString &target) const
{
    if (m_dataFile.isEmpty() || fileIdentity(target) != fileIdentity(m_dataFile))
        return QString();
    return texts::replaceLoadedDataQuestion.arg(QDir::toNativeSeparators(target));
}

void TFormPluvex::ButtonOutputAllDataClick()
{
    const QString target = chooseCsvTarget(proposedCsvName(texts::allDataName));
    if (!target.isEmpty())
        saveFile(target, allDataCsv(m_results, m_unit));
}

void TFormPluvex::ButtonOutputStandDataClick()
{
    const QString target = chooseCsvTarget(proposedCsvName(texts::standDataName));
    if (!target.isEmpty())
        saveFile(target, standardCsv(m_standardTable));
}

void TFormPluvex::FillChart(QChar separator)
{
    m_chart->fill(m_results, separator);
}

void TFormPluvex::Chart1MouseMove()
{
    updateReadout();
}

void TFormPluvex::updateReadout()
{
    const qsizetype i = m_chart->hoverIndex();
    if (i < 0) {
        m_chart->hideReadout();
        return;
    }
    m_chart->showReadout(readoutText(m_chart->points().at(i), m_unit, decimalSeparator()));
}

void TFormPluvex::StringGrid1Click()
{
    const int row = m_grid->currentIndex().row();
    if (row <= 0)
        return;
    const QChar separator = decimalSeparator();
    const QString rainfallText = m_gridModel->index(row, 0).data().toString();
    const qsizetype i = m_chart->locateX(toNumber(rainfallText, separator));
    if (i >= 0) {
        m_chart->setHoverIndex(i);
        updateReadout();
    }
    // A row of the results is also read off as it stands, with its own rate; a row between the
    // chart's points (one per whole millimetre) is marked on the curve where it lies.
    const QString rateText = m_gridModel->index(row, 1).data().toString();
    if (const std::optional<QPointF> point = ratedRowPoint(rainfallText, rateText, separator)) {
        m_readOffBar->showRowReadOff(rainfallText, rateText);
        if (i < 0)
            m_chart->showReadoutAt(*point, readOffText(*point, m_unit, separator));
    }
}

// The read-off: the design rainfall of a typed rate or the rate of a typed rainfall, by the
// standard table's rule, answered in the bar and marked on the chart.
void TFormPluvex::readOffClick()
{
    const QChar separator = decimalSeparator();
    const ReadOffKind kind = m_readOffBar->kind();
    const double typed = readOffInput(m_readOffBar->typedText(), kind, separator);
    const double result = readOff(readRateCurve(m_results, separator).value_or(std::vector<RatePoint>()), kind, typed);
    const QString answer = readOffResultText(kind, result, separator);
    const bool byRate = kind == ReadOffKind::DesignRainfall;
    m_readOffBar->showAnswer(byRate ? texts::readOffRainfallAnswer.arg(designRainfallCaption(m_unit), answer)
                                    : texts::readOffRateAnswer.arg(answer));
    const QPointF point = byRate ? QPointF(result, typed) : QPointF(typed, result);
    m_chart->showReadoutAt(point, readOffText(point, m_unit, separator));
}

void TFormPluvex::ButtonDemoClick()
{
    MenuDemoClick();
}

void TFormPluvex::MenuDemoClick()
{
    // A press during a walk runs here inside the walk's message processing: it sets the flag,
    // runs no step, and the walk sees the flag before its next step.
    m_demoStopRequested = !m_demoStopRequested;
    {
        const QScopedValueRollback<int> walking(m_demoWalks, m_demoWalks + 1);
        try {
            const QChar separator = decimalSeparator();
            const int stepMilliseconds = demoStepMilliseconds(m_chart->points().size());
            WholeNumberRuns runs;
            // The count is read at every step: a calculation run meanwhile may have shortened
            // the results, and it stops the walk first.
            for (qsizetype k = 0; k < m_results.count() && !m_demoStopRequested; ++k) {
                const double rainfall = toNumber(m_results.name(k), separator);
                if (!runs.startsRun(rainfall))
                    continue;
                const qsizetype i = m_chart->locateX(rainfall);
                if (i < 0)
                    break;
                QElapsedTimer step;
                step.start();
                m_chart->setHoverIndex(i);
                updateReadout();
                QCoreApplication::processEvents();
                // Each point stays in view for a moment; the window stays live meanwhile and a
                // second press or a calculation ends the wait.
                while (!m_demoStopRequested && step.elapsed() < stepMilliseconds) {
                    QEventLoop pause;
                    QTimer::singleShot(int(stepMilliseconds - step.elapsed()), &pause, &QEventLoop::quit);
                    pause.exec();
                }
            }
        } catch (const std::exception &) {
            // A text that is not a number ends the walk without a message.
        }
    }
    // However the walk ended, the next press starts a new one.
    m_demoStopRequested = true;
}

void TFormPluvex::Menu_SaveasClick(QObject *Sender)
{
    const auto *item = qobject_cast<const QAction *>(Sender);
    if (!item)
        throw Error(texts::notAMenuItem);
    SaveChartPicture(item->data().toInt());
}

void TFormPluvex::SaveChartPicture(int kind)
{
    const std::optional<PictureKind> picture = pictureKind(kind);
    if (!picture)
        return;
    m_pictureDialog->selectNameFilter(picture->nameFilter());
    m_pictureDialog->selectFile(picture->proposedName());
    if (m_pictureDialog->exec() != QDialog::Accepted || m_pictureDialog->selectedFiles().isEmpty())
        return;
    const QString chosen = m_pictureDialog->selectedFiles().constFirst();
    // The file always gets the extension of the menu item, whatever type the dialog showed.
    const QString path = picture->pathFor(chosen);
    if (!mayReplace(path, chosen))
        return;
    writePicture(path, picture->format, m_chart->size(),
                 [this](QPainter &painter) { m_chart->renderPicture(painter); });
    openPicture(path);
}

void TFormPluvex::openPicture(const QString &path)
{
    // EMF and WMF often have no viewer on a desktop; saying so beats doing nothing.
    if (m_documentShell.hasProgramFor(path) && m_documentShell.open(path))
        return;
    QMessageBox::information(this, texts::infoCaption,
                             texts::noPictureViewer.arg(QDir::toNativeSeparators(path), QFileInfo(path).suffix().toUpper()));
}

void TFormPluvex::LabelVIsitWebsiteClick()
{
    QDesktopServices::openUrl(QUrl(homepageAddress()));
}

void TFormPluvex::LabelVIsitWebsiteMouseEnter()
{
    showWebLabelAsLink(true);
}

void TFormPluvex::LabelVIsitWebsiteMouseLeave()
{
    showWebLabelAsLink(false);
}

void TFormPluvex::showWebLabelAsLink(bool link)
{
    // Under the mouse the address looks like a link: underlined and blue; otherwise black.
    QFont font = m_webLabel->font();
    font.setUnderline(link);
    m_webLabel->setFont(font);
    QPalette palette = m_webLabel->palette();
    palette.setColor(QPalette::WindowText, link ? QColor(0, 0, 255) : QColor(0, 0, 0));
    m_webLabel->setPalette(palette);
}

} // namespace pluvex
