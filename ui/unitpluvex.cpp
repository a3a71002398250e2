#include "unitpluvex.h"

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
#include "progress/unitprogress.h"
#include "readoffbar.h"
#include "rainfallgrid.h"
#include "rainfalltablemodel.h"
#include "uitexts.h"
#include "unitinput.h"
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
#include <QScopedValueRollback>
#include <QScreen>
#include <QSplitter>
#include <QTimer>

namespace pluvex {

QString homepageAddress()
{
    return QStringLiteral(PLUVEX_HOMEPAGE_URL);
}

TFormPluvex::TFormPluvex(TMyProgress &progress) : m_progress(progress)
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

void TFormPluvex::createControls()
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

void TFormPluvex::createParts()
{
    m_exports = new ExportCommands(this, *m_chartPanel->chart(), m_dataFile, m_documentShell);
    m_loader = new DataLoader(
        this, m_unit, m_separator, *m_chartPanel->originLine(), [this](const RainfallList &raw, const QString &path) { showRawData(raw, path); },
        [this](const QString &folder) { m_exports->setFolder(folder); });
    connect(m_loader, &DataLoader::fileDropped, this, &TFormPluvex::openDataFile);
    m_calculation = new CalculationRun(this, m_progress, m_documentShell, m_closeRequested);
    m_volume = new VolumeCommand(this, m_separator);

    using Command = CommandPanel::Command;

    bindClick(m_panel->button(Command::LoadData), &TFormPluvex::buttonLoadDataClick);
    bindClick(m_panel->button(Command::MakeRandomData), &TFormPluvex::ButtonMakeRandomDataClick);
    bindClick(m_panel->button(Command::StartCalc), &TFormPluvex::ButtonStartCalcClick);
    bindClick(m_panel->button(Command::OutputAllData), &TFormPluvex::ButtonOutputAllDataClick);
    bindClick(m_panel->button(Command::OutputStandData), &TFormPluvex::ButtonOutputStandDataClick);
    bindClick(m_panel->button(Command::Demo), &TFormPluvex::ButtonDemoClick);
    const auto gridClick = [this] { runHandler([this] { StringGrid1Click(); }); };
    connect(m_panel->grid(), &QAbstractItemView::clicked, this, gridClick);
    connect(m_panel->grid(), &RainfallGrid::currentRowMovedByKey, this, gridClick);
    connect(m_chartPanel->chart(), &CurveChart::mouseMoved, this, &TFormPluvex::Chart1MouseMove);
    connect(m_chartPanel->readOffBar(), &ReadOffBar::readOffRequested, this,
            [this] { runHandler([this] { readOffClick(); }); });
    connect(m_chartMenu, &ChartMenu::demoRequested, this, [this] { runHandler([this] { MenuDemoClick(); }); });
    connect(m_chartMenu, &ChartMenu::volumeRequested, this, [this] { runHandler([this] { volumeClick(); }); });
    connect(m_chartMenu, &ChartMenu::pictureRequested, this,
            [this](QObject *item) { runHandler([this, item] { Menu_SaveasClick(item); }); });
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

const QString &TFormPluvex::reportTemplateFile() const
{
    return m_calculation->reportFile();
}

void TFormPluvex::setFinalPause(std::chrono::milliseconds pause)
{
    m_calculation->setFinalPause(pause);
}

void TFormPluvex::FormCreate()
{
    m_panel->versionLabel()->setText(texts::version);
    m_demo.stop();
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
    AutoSizeGridColumns(m_panel->grid());
}

void TFormPluvex::closeEvent(QCloseEvent *event)
{
    // A running calculation or demo walk is stopped first; the window closes once it has
    // returned, so nothing it uses goes away under it.
    if (busy()) {
        m_closeRequested = true;
        if (m_calculating)
            m_progress.BoolUserCancle = true;
        m_demo.stop();
        event->ignore();
        return;
    }
    usersettings::setWindowGeometry(saveGeometry());
    QWidget::closeEvent(event);
}

void TFormPluvex::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        m_separator = systemDecimalSeparator();
    QWidget::changeEvent(event);
}

void TFormPluvex::UpdateButtons()
{
    m_panel->enableCommands(!m_rawData.isEmpty(), m_haveCalculated);
    m_chartPanel->readOffBar()->setEnabled(m_haveCalculated);
}

void TFormPluvex::FillGrid(const RainfallList &list)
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

void TFormPluvex::showRawData(const RainfallList &raw, const QString &dataFile)
{
    m_rawData = raw;
    m_dataFile = dataFile;
    FillGrid(m_rawData);
    m_chartPanel->clearCurve(m_separator);
    m_haveCalculated = false;
    UpdateButtons();
}

void TFormPluvex::buttonLoadDataClick()
{
    if (!m_calculating)
        m_loader->chooseAndLoad();
}

void TFormPluvex::openDataFile(const QString &path)
{
    runHandler([this, path] {
        if (!m_calculating)
            m_loader->loadNamed(path);
    });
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
    showRawData(makeRandomRainfall(maximum, randomDayCount(QDate::currentDate()), m_random), QString());
    m_chartPanel->originLine()->showGenerated(m_unit, m_rawData.count());
}

void TFormPluvex::ButtonStartCalcClick()
{
    if (m_calculating || !m_calculation->mayStart(m_rawData, m_unit, m_separator))
        return;
    m_demo.stop();
    {
        const QScopedValueRollback<bool> busy(m_calculating, true);
        Calculate();
    }
    m_haveCalculated = true;
    UpdateButtons();
    m_volume->followCurve(volumeCurve(), volumeBasis());
}

void TFormPluvex::Calculate()
{
    // One separator for the whole run, so the rate texts read back as they were written.
    const QChar separator = m_separator;
    m_calculation->run(m_rawData, m_unit, separator, m_panel->reportBox()->isChecked(), m_results, m_standardTable,
                       {[this] { FillGrid(m_results); }, [this, separator] { FillChart(separator); }});
}

void TFormPluvex::ButtonOutputAllDataClick()
{
    m_exports->exportAllData(m_results, m_unit);
}

void TFormPluvex::ButtonOutputStandDataClick()
{
    m_exports->exportStandardData(m_standardTable);
}

void TFormPluvex::FillChart(QChar separator)
{
    m_chartPanel->showCurve(m_results, m_unit, separator);
}

void TFormPluvex::Chart1MouseMove()
{
    m_chartPanel->showReadout(m_unit, m_separator);
}

void TFormPluvex::StringGrid1Click()
{
    const int row = m_panel->grid()->currentIndex().row();
    if (row > 0)
        m_chartPanel->readOutRow(m_panel->gridModel()->index(row, 0).data().toString(),
                                 m_panel->gridModel()->index(row, 1).data().toString(), m_unit, m_separator);
}

void TFormPluvex::readOffClick()
{
    m_chartPanel->readOff(m_results, m_unit, m_separator);
}

std::vector<RatePoint> TFormPluvex::volumeCurve() const
{
    return millimetreCurve(readRateCurve(m_results, m_separator).value_or(std::vector<RatePoint>()), m_unit);
}

RainfallBasis TFormPluvex::volumeBasis() const
{
    const OriginLine &origin = *m_chartPanel->originLine();
    return {origin.text(), m_rawData.count(), m_results.count(), origin.qualitySummary()};
}

void TFormPluvex::volumeClick()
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

void TFormPluvex::ButtonDemoClick()
{
    MenuDemoClick();
}

void TFormPluvex::MenuDemoClick()
{
    m_demo.toggle(m_results, *m_chartPanel->chart(), m_separator, [this] { Chart1MouseMove(); });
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
    m_exports->saveChartPicture(kind);
}

} // namespace pluvex
