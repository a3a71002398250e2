/*
 * Builds the main window and ties its parts together around one shared RainfallDocument. The
 * constructor makes the controls, then the parts that act on the document, then the connections,
 * each step using pointers set by the one before. Button clicks and other user commands arrive as
 * signals and mostly pass through runGuarded, so an error in a command goes to the error box.
 * Signals from the loader, the calculation and the document lead back to updateCommands, which
 * works out afresh what is enabled. The running and reading states also decide whether a dropped
 * file is taken and whether the window may close at once.
 */
#include "mainwindow.h"

#include "aboutbox.h"
#include "calculationrun.h"
#include "chart/curvechart.h"
#include "chartmenu.h"
#include "chartpanel.h"
#include "commandpanel.h"
#include "core/error.h"
#include "core/numbers.h"
#include "dataloader.h"
#include "demowalk.h"
#include "errorbox.h"
#include "exportcommands.h"
#include "font/formfont.h"
#include "gridcolumnfit.h"
#include "helpkey.h"
#include "linklabel.h"
#include "progress/progresswindow.h"
#include "rainfallgrid.h"
#include "rainfalltablemodel.h"
#include "readoffbar.h"
#include "uitexts.h"
#include "usersettings.h"
#include "volumecommand.h"
#include "yearstudycommand.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>

namespace pluvex {

// The document is made before anything else because the panels and parts take references to it; as
// a child of the window it is deleted with it.
MainWindow::MainWindow(ProgressWindow &progress) : m_document(new RainfallDocument(this)), m_progress(progress)
{
    setObjectName(QStringLiteral("FormPluvex"));
    setWindowTitle(texts::windowTitle);
    setFont(formFont());
    setWindowIcon(QIcon(QStringLiteral(":/pluvex.svg")));
    // This order is required: createParts takes the chart, the origin line and the read-off bar
    // from the panels, and connectCommands uses both panels and parts. Until then those pointers
    // are null.
    createControls();
    createParts();
    connectCommands();
    // Without a usable saved geometry restoreGeometry returns false and the window starts at a
    // default size in the middle of its screen. The resize comes first because rect() then gives
    // the size to centre: with 1920 by 1040 available at the origin, (959, 519) less (386, 235)
    // puts the corner at (573, 284).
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
    m_chartPanel = new ChartPanel(*m_document, splitter);
    m_panel = new CommandPanel(*m_document, splitter);
    // The order of the two calls fixes the splitter's indexes, 0 for the chart and 1 for the
    // commands, on which the stretch factors and sizes below rely.
    splitter->addWidget(m_chartPanel);
    splitter->addWidget(m_panel);
    // Extra width goes to the chart, while the command side keeps its width when the window grows.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({513, m_panel->width()});
    m_panel->setTabOrderAfter(m_chartPanel->chart());
    m_chartMenu = new ChartMenu(this);
    m_chartPanel->chart()->setPopupMenu(m_chartMenu);
}

void MainWindow::createParts()
{
    CurveChart *chart = m_chartPanel->chart();
    m_loader = new DataLoader(this, *m_document, *m_chartPanel->originLine());
    m_exports = new ExportCommands(this, *chart, *m_document);
    m_calculation = new CalculationRun(this, m_progress, *m_document);
    m_demo = new DemoWalk(*m_document, *chart, this);
    m_volume = new VolumeCommand(this, *m_document, *m_chartPanel->originLine());
    m_years = new YearStudyCommand(this, *m_document, *m_chartPanel->readOffBar());
    m_help = new HelpKey(this);

    // A dropped file goes through openDataFile rather than straight to the loader, so that it is
    // ignored during a calculation or another read.
    connect(m_loader, &DataLoader::fileDropped, this, &MainWindow::openDataFile);
    connect(m_loader, &DataLoader::folderChosen, m_exports, &ExportCommands::setFolder);
    connect(m_loader, &DataLoader::readingChanged, this, &MainWindow::updateCommands);
    connect(m_calculation, &CalculationRun::started, this, &MainWindow::updateCommands);
    // The commands are brought up to date before calculationEnded goes out, so its receivers find
    // the buttons in their final state. A close waiting for the same finished signal was connected
    // later and therefore runs after this.
    connect(m_calculation, &CalculationRun::finished, this, [this] {
        updateCommands();
        emit calculationEnded();
    });
    connect(m_document, &RainfallDocument::calculationStateChanged, this, &MainWindow::updateCommands);
    // The demo and the mouse feed the same readout, so whichever moved last is what it shows.
    connect(m_demo, &DemoWalk::pointReached, m_chartPanel, &ChartPanel::showReadout);
    connect(chart, &CurveChart::mouseMoved, m_chartPanel, &ChartPanel::showReadout);
}

void MainWindow::connectCommands()
{
    using Command = CommandPanel::Command;
    onClick(m_panel->button(Command::LoadData), [this] { m_loader->chooseAndLoad(); });
    onClick(m_panel->button(Command::MakeRandomData), [this] { m_loader->generate(); });
    onClick(m_panel->button(Command::StartCalc), [this] { startCalculation(); });
    onClick(m_panel->button(Command::OutputAllData), [this] { m_exports->exportAllData(); });
    onClick(m_panel->button(Command::OutputStandData), [this] { m_exports->exportStandardData(); });
    onClick(m_panel->button(Command::Demo), [this] { m_demo->toggle(); });

    // Wraps a command for use as a slot. The returned lambda holds its own copy of the command,
    // since it runs long after this method has returned, and takes no arguments, so Qt drops
    // whatever the signal carries.
    const auto guarded = [this](const std::function<void()> &command) {
        return [this, command] { runGuarded(this, command); };
    };
    // Mouse and keyboard share one handler, which asks the grid for its current row instead of
    // using the signal's argument.
    const auto readOutRow = guarded([this] { readOutGridRow(); });
    connect(m_panel->grid(), &QAbstractItemView::clicked, this, readOutRow);
    connect(m_panel->grid(), &RainfallGrid::currentRowMovedByKey, this, readOutRow);
    connect(m_chartPanel->readOffBar(), &ReadOffBar::readOffRequested, this,
            guarded([this] { m_chartPanel->readOff(); }));
    connect(m_panel->guideLink(), &LinkLabel::activated, this, [this] { m_help->openGuide(this); });
    connect(m_panel->versionLabel(), &LinkLabel::activated, this, [this] { showAbout(this); });
    connect(m_chartMenu, &ChartMenu::demoRequested, m_demo, &DemoWalk::toggle);
    connect(m_chartMenu, &ChartMenu::volumeRequested, this, guarded([this] { openVolume(); }));
    connect(m_chartMenu, &ChartMenu::yearsRequested, this, guarded([this] { m_years->open(); }));
    // The picture format comes with the signal, so guarded, whose lambda takes no arguments,
    // cannot serve here; the format is captured for the inner command instead.
    connect(m_chartMenu, &ChartMenu::pictureRequested, this,
            [this](PictureFormat format) { runGuarded(this, [this, format] { m_exports->saveChartPicture(format); }); });
}

void MainWindow::onClick(QAbstractButton *button, const std::function<void()> &command)
{
    // Capturing the reference parameter by value stores a copy of the command in the connection,
    // which outlasts the caller's temporary.
    connect(button, &QAbstractButton::clicked, this, [this, command] { runGuarded(this, command); });
}

bool MainWindow::calculating() const
{
    return m_calculation->isRunning();
}

bool MainWindow::demoStopSign() const
{
    return m_demo->stopRequested();
}

void MainWindow::setDocumentShell(DocumentShell shell)
{
    m_exports->setDocumentShell(shell);
    // The shell is moved only at its last use; the export commands above must get their copy
    // first.
    m_calculation->setDocumentShell(std::move(shell));
}

const QString &MainWindow::reportTemplateFile() const
{
    return m_calculation->reportFile();
}

void MainWindow::setFinalPause(std::chrono::milliseconds pause)
{
    m_calculation->setFinalPause(pause);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // At the first idle moment the columns fit the header texts.
    if (!m_firstShown) {
        // Set before the timer is queued, so a later show event, as after hiding the window,
        // leaves the column widths alone.
        m_firstShown = true;
        QTimer::singleShot(0, this, [this] { fitGridColumns(m_panel->grid()); });
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The demo ends at every attempt to close, even one that is put off below.
    m_demo->stop();
    // A calculation under way is stopped first; the window closes once it has ended, so that
    // its end finds the window that shows it.
    if (m_calculation->isRunning())
        m_progress.stop();
    // The state is asked again because the run may have ended within stop(). Its finished signal
    // would then already be past, and a close waiting for it would never come.
    if (m_calculation->isRunning()) {
        // UniqueConnection keeps repeated clicks on the close button from adding further
        // connections; it works with a member function but not with a lambda. SingleShotConnection
        // removes the connection after the first finished, whose close() brings a new close event
        // through this method.
        connect(m_calculation, &CalculationRun::finished, this, &QWidget::close,
                Qt::ConnectionType(Qt::SingleShotConnection | Qt::UniqueConnection));
        event->ignore();
        return;
    }
    // Reached only when the window really closes, so a close that was put off saves nothing.
    usersettings::setWindowGeometry(saveGeometry());
    QWidget::closeEvent(event);
}

void MainWindow::changeEvent(QEvent *event)
{
    // Other changes go only to the base class. An unchanged separator is harmless here, since the
    // document then returns without a signal.
    if (event->type() == QEvent::LocaleChange)
        m_document->setSeparator(systemDecimalSeparator());
    QWidget::changeEvent(event);
}

void MainWindow::updateCommands()
{
    // The three flags are, in order: there are data, a calculation or a read is under way, and
    // there is a complete result. They are read anew at each call, so it does not matter which
    // signal led here.
    m_panel->enableCommands({!m_document->series().isEmpty(), m_calculation->isRunning() || m_loader->isReading(),
                             m_document->isComplete()});
}

void MainWindow::openDataFile(const QString &path)
{
    // The data stay those of a calculation under way, or of a file being read.
    if (!m_calculation->isRunning() && !m_loader->isReading())
        runGuarded(this, [this, path] { m_loader->loadNamed(path); });
}

void MainWindow::startCalculation()
{
    // mayStart is asked only when no run is under way.
    if (m_calculation->isRunning() || !m_calculation->mayStart())
        return;
    // The demo works on the same document as the calculation, so it is ended before the run
    // starts.
    m_demo->stop();
    m_calculation->start(m_panel->reportBox()->isChecked());
}

void MainWindow::readOutGridRow()
{
    const int row = m_panel->grid()->currentIndex().row();
    // With no current cell the row is -1, and row 0 is skipped as well, so neither reads anything
    // out. Row 1 is the first one handed to the model.
    if (row > 0)
        m_chartPanel->readOutRow(m_panel->gridModel()->gridRow(row));
}

void MainWindow::openVolume()
{
    // The bar's own reading of what is typed: "85%" and full-width digits as the read-off takes them.
    m_volume->open(m_chartPanel->readOffBar()->typedRate(m_document->separator()));
}

YearStudyDialog *MainWindow::yearStudy() const
{
    return m_years->dialog();
}

} // namespace pluvex
