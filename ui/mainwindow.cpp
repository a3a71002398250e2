#include "mainwindow.h"

#include "calculationrun.h"
#include "chart/curvechart.h"
#include "font/formfont.h"
#include "chartmenu.h"
#include "chartpanel.h"
#include "commandpanel.h"
#include "core/error.h"
#include "core/numbers.h"
#include "dataloader.h"
#include "errorbox.h"
#include "originline.h"
#include "exportcommands.h"
#include "demowalk.h"
#include "progress/progresswindow.h"
#include "readoffbar.h"
#include "rainfallgrid.h"
#include "rainfalltablemodel.h"
#include "uitexts.h"
#include "inputdialog.h"
#include "usersettings.h"
#include "volumecommand.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>

namespace pluvex {

QString homepageAddress()
{
    return QStringLiteral(PLUVEX_HOMEPAGE_URL);
}

MainWindow::MainWindow(ProgressWindow &progress) : m_progress(progress)
{
    setObjectName(QStringLiteral("FormPluvex"));
    setWindowTitle(texts::windowTitle + QStringLiteral("（") + homepageAddress() + QStringLiteral("）"));
    setFont(formFont());
    setWindowIcon(QIcon(QStringLiteral(":/pluvex.svg")));
    createControls();
    createParts();
    FormCreate();
    if (!restoreGeometry(usersettings::windowGeometry())) {
        resize(774, 472);
        move(screen()->availableGeometry().center() - rect().center());
    }
}

void MainWindow::createControls()
{
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setHandleWidth(3);
    splitter->setChildrenCollapsible(false);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    m_chartPanel = new ChartPanel(splitter);
    m_panel = new CommandPanel(homepageAddress(), splitter);
    splitter->addWidget(m_chartPanel);
    splitter->addWidget(m_panel);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({513, m_panel->width()});
    m_panel->setTabOrderAfter(m_chartPanel->chart());
    m_chartMenu = new ChartMenu(this);
    m_chartPanel->chart()->setPopupMenu(m_chartMenu);
}

void MainWindow::createParts()
{
    m_exports = new ExportCommands(this, *m_chartPanel->chart(), m_dataFile, m_documentShell);
    m_loader = new DataLoader(
        this, m_unit, m_separator, *m_chartPanel->originLine(), [this](const RainfallList &raw, const QString &path) { showRawData(raw, path); },
        [this](const QString &folder) { m_exports->setFolder(folder); });
    m_volume = new VolumeCommand(this, m_separator);
    connect(m_loader, &DataLoader::fileDropped, this, &MainWindow::openDataFile);
    m_calculation = new CalculationRun(this, m_progress);
    connect(m_calculation, &CalculationRun::listReady, this, &MainWindow::FillGrid);
    connect(m_calculation, &CalculationRun::resultsReady, this, [this](const CalculationOutput &result) {
        m_results = result.rates;
        m_standardTable = result.standardTable;
        FillGrid(m_results);
    });
    connect(m_calculation, &CalculationRun::curveReady, this, [this](const CurvePoints &curve) {
        m_chartPanel->showCurve(curve, m_unit, m_separator);
    });
    connect(m_calculation, &CalculationRun::stopped, this, [this](const RainfallList &list) { m_results = list; });
    connect(m_calculation, &CalculationRun::finished, this, [this](CalculationRun::Outcome outcome) {
        // A failed run changes nothing; a stopped one leaves a half-rated list, not for export.
        if (outcome != CalculationRun::Outcome::Failed) {
            m_haveCalculated = true;
            m_resultsComplete = outcome == CalculationRun::Outcome::Completed;
        }
        if (outcome == CalculationRun::Outcome::Completed)
            m_volume->followCurve(volumeCurve(), volumeBasis());
        UpdateButtons();
        emit calculationEnded();
    });
    m_demo = new DemoWalk(this);
    connect(m_demo, &DemoWalk::pointReached, this, &MainWindow::Chart1MouseMove);

    using Command = CommandPanel::Command;

    bindClick(m_panel->button(Command::LoadData), &MainWindow::buttonLoadDataClick);
    bindClick(m_panel->button(Command::MakeRandomData), &MainWindow::ButtonMakeRandomDataClick);
    bindClick(m_panel->button(Command::StartCalc), &MainWindow::ButtonStartCalcClick);
    bindClick(m_panel->button(Command::OutputAllData), &MainWindow::ButtonOutputAllDataClick);
    bindClick(m_panel->button(Command::OutputStandData), &MainWindow::ButtonOutputStandDataClick);
    bindClick(m_panel->button(Command::Demo), &MainWindow::ButtonDemoClick);
    const auto gridClick = [this] { runHandler([this] { StringGrid1Click(); }); };
    connect(m_panel->grid(), &QAbstractItemView::clicked, this, gridClick);
    connect(m_panel->grid(), &RainfallGrid::currentRowMovedByKey, this, gridClick);
    connect(m_chartPanel->chart(), &CurveChart::mouseMoved, this, &MainWindow::Chart1MouseMove);
    connect(m_chartPanel->readOffBar(), &ReadOffBar::readOffRequested, this,
            [this] { runHandler([this] { readOffClick(); }); });
    connect(m_chartMenu, &ChartMenu::demoRequested, this, [this] { runHandler([this] { MenuDemoClick(); }); });
    connect(m_chartMenu, &ChartMenu::volumeRequested, this, [this] { runHandler([this] { volumeClick(); }); });
    connect(m_chartMenu, &ChartMenu::pictureRequested, this,
            [this](QObject *item) { runHandler([this, item] { Menu_SaveasClick(item); }); });
}

void MainWindow::bindClick(QAbstractButton *button, void (MainWindow::*handler)())
{
    connect(button, &QAbstractButton::clicked, this, [this, handler] { runHandler([this, handler] { (this->*handler)(); }); });
}

void MainWindow::runHandler(const std::function<void()> &handler)
{
    runGuarded(this, handler);
}

bool MainWindow::calculating() const
{
    return m_calculation->isRunning();
}

void MainWindow::setDocumentShell(DocumentShell shell)
{
    m_documentShell = shell;
    m_calculation->setDocumentShell(std::move(shell));
}

bool MainWindow::demoStopSign() const
{
    return m_demo->stopRequested();
}

const QString &MainWindow::reportTemplateFile() const
{
    return m_calculation->reportFile();
}

void MainWindow::setFinalPause(std::chrono::milliseconds pause)
{
    m_calculation->setFinalPause(pause);
}

void MainWindow::FormCreate()
{
    m_panel->versionLabel()->setText(texts::version);
    FillGrid(m_results);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_firstShown) {
        m_firstShown = true;
        QTimer::singleShot(0, this, &MainWindow::FirstIdle);
    }
}

void MainWindow::FirstIdle()
{
    AutoSizeGridColumns(m_panel->grid());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_demo->stop();
    // A calculation under way is stopped first; the window closes once it has ended, so that
    // its end finds the window that shows it.
    if (m_calculation->isRunning())
        m_progress.stop();
    if (m_calculation->isRunning()) {
        connect(m_calculation, &CalculationRun::finished, this, &QWidget::close,
                Qt::ConnectionType(Qt::SingleShotConnection | Qt::UniqueConnection));
        event->ignore();
        return;
    }
    usersettings::setWindowGeometry(saveGeometry());
    QWidget::closeEvent(event);
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        m_separator = systemDecimalSeparator();
    QWidget::changeEvent(event);
}

void MainWindow::UpdateButtons()
{
    m_panel->enableCommands(
        {!m_rawData.isEmpty(), m_calculation->isRunning(), m_haveCalculated, m_resultsComplete});
    m_chartPanel->readOffBar()->setEnabled(m_haveCalculated);
}

void MainWindow::FillGrid(const RainfallList &list)
{
    RainfallGrid *grid = m_panel->grid();
    m_panel->gridModel()->setList(list, rainfallCaption(m_unit), controlRateCaption());
    // 100 and 120 pixels fit the headers in SimSun; a wider substitute font widens them.
    const QFontMetrics metrics = grid->fontMetrics();
    grid->setColumnWidth(0, std::max(100, metrics.horizontalAdvance(rainfallCaption(m_unit)) + 8));
    grid->setColumnWidth(1, std::max(120, metrics.horizontalAdvance(controlRateCaption()) + 8));
    m_chartPanel->chart()->setBottomAxisTitle(designRainfallCaption(m_unit));
    grid->scrollToTop();
}

void MainWindow::showRawData(const RainfallList &raw, const QString &dataFile)
{
    m_rawData = raw;
    m_dataFile = dataFile;
    FillGrid(m_rawData);
    m_chartPanel->clearCurve(m_separator);
    m_haveCalculated = false;
    UpdateButtons();
}

void MainWindow::buttonLoadDataClick()
{
    m_loader->chooseAndLoad();
}

void MainWindow::openDataFile(const QString &path)
{
    runHandler([this, path] {
        // A file dropped during a calculation waits for none: the data stay those of the run.
        if (!m_calculation->isRunning())
            m_loader->loadNamed(path);
    });
}

void MainWindow::ButtonMakeRandomDataClick()
{
    m_haveCalculated = false;
    m_unit = RainUnitTenthMillimetre;
    MakeRandomData();
    UpdateButtons();
}

void MainWindow::MakeRandomData()
{
    QString text = texts::randomMaximumPreset;
    if (!showInputDialog(this, texts::inputCaption, texts::randomMaximumPrompt, text))
        return;
    const quint32 maximum = randomMaximum(text);
    showRawData(makeRandomRainfall(maximum, randomDayCount(QDate::currentDate()), m_random), QString());
    m_chartPanel->originLine()->showGenerated(m_unit, m_rawData.count());
}

void MainWindow::ButtonStartCalcClick()
{
    if (m_calculation->isRunning() || !m_calculation->mayStart(m_rawData, m_unit, m_separator))
        return;
    m_demo->stop();
    m_calculation->start(m_rawData, m_unit, m_separator, m_panel->reportBox()->isChecked());
    UpdateButtons();
}

void MainWindow::ButtonOutputAllDataClick()
{
    m_exports->exportAllData(m_results, m_unit);
}

void MainWindow::ButtonOutputStandDataClick()
{
    m_exports->exportStandardData(m_standardTable);
}

void MainWindow::Chart1MouseMove()
{
    m_chartPanel->showReadout(m_unit, m_separator);
}

void MainWindow::StringGrid1Click()
{
    const int row = m_panel->grid()->currentIndex().row();
    if (row > 0)
        m_chartPanel->readOutRow(m_panel->gridModel()->index(row, 0).data().toString(),
                                 m_panel->gridModel()->index(row, 1).data().toString(), m_unit, m_separator);
}

void MainWindow::readOffClick()
{
    m_chartPanel->readOff(m_results, m_unit, m_separator);
}

std::vector<RatePoint> MainWindow::volumeCurve() const
{
    return millimetreCurve(readRateCurve(m_results, m_separator).value_or(std::vector<RatePoint>()), m_unit);
}

RainfallBasis MainWindow::volumeBasis() const
{
    const OriginLine &origin = *m_chartPanel->originLine();
    return {origin.text(), m_rawData.count(), m_results.count(), origin.qualitySummary()};
}

void MainWindow::volumeClick()
{
    if (!m_haveCalculated)
        throw Error(volumeuitexts::noCurve);
    std::optional<double> rate;
    const ReadOffBar &readOffBar = *m_chartPanel->readOffBar();
    if (readOffBar.kind() == ReadOffKind::DesignRainfall)
        rate = parseNumber(readOffBar.typedText(), m_separator);
    m_volume->open(volumeCurve(), volumeBasis(), rate,
                   m_dataFile.isEmpty() ? QString() : QFileInfo(m_dataFile).absolutePath());
}

void MainWindow::ButtonDemoClick()
{
    MenuDemoClick();
}

void MainWindow::MenuDemoClick()
{
    m_demo->toggle(m_results, *m_chartPanel->chart(), m_separator);
}

void MainWindow::Menu_SaveasClick(QObject *Sender)
{
    const auto *item = qobject_cast<const QAction *>(Sender);
    if (!item)
        throw Error(texts::notAMenuItem);
    SaveChartPicture(item->data().toInt());
}

void MainWindow::SaveChartPicture(int kind)
{
    m_exports->saveChartPicture(kind);
}

} // namespace pluvex
