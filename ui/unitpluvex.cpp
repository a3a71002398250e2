#include "unitpluvex.h"

#include "anchoredpanel.h"
#include "calculationfeedback.h"
#include "core/calculation.h"
#include "core/csv.h"
#include "core/error.h"
#include "core/inputfile.h"
#include "core/numbers.h"
#include "core/platform.h"
#include "core/rainunit.h"
#include "core/savefile.h"
#include "core/standardtable.h"
#include "curvechart.h"
#include "errorbox.h"
#include "export/picturekind.h"
#include "export/picturewriter.h"
#include "progress/formfont.h"
#include "progress/unitprogress.h"
#include "report/reportinglistener.h"
#include "report/reporttexts.h"
#include "rainfalltablemodel.h"
#include "readout.h"
#include "uitexts.h"
#include "unitinput.h"
#include "unitloaddataoption.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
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

#include <cmath>

namespace pluvex {

namespace {

using Anchor = AnchoredPanel::Anchor;

constexpr QSize panelDesignSize(258, 472);
constexpr int rowHeight = 24;

QString trimmedOfControls(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

QPushButton *makeButton(const QString &name, const QString &caption, const QString &hint, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    return button;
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
            const QString text = trimmedOfControls(model->index(row, column).data().toString());
            width = std::max(width, metrics.horizontalAdvance(text));
        }
        grid->setColumnWidth(column, width + 16);
    }
}

TFormPluvex::TFormPluvex()
{
    setObjectName(QStringLiteral("FormPluvex"));
    setWindowTitle(texts::windowTitle + QStringLiteral("（") + homepageAddress() + QStringLiteral("）"));
    setFont(formFont());
    resize(774, 472);
    move(screen()->availableGeometry().center() - rect().center());
    createControls();
    FormCreate();
}

void TFormPluvex::createControls()
{
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(3);
    Splitter1->setChildrenCollapsible(false);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter1);

    Chart1 = new CurveChart(Splitter1);
    PanelRight = new AnchoredPanel(panelDesignSize, Splitter1);
    PanelRight->setObjectName(QStringLiteral("PanelRight"));
    Splitter1->addWidget(Chart1);
    Splitter1->addWidget(PanelRight);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setSizes({513, panelDesignSize.width()});

    StringGrid1 = new QTableView(PanelRight);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    m_gridModel = new RainfallTableModel(StringGrid1);
    StringGrid1->setModel(m_gridModel);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->verticalHeader()->setMinimumSectionSize(rowHeight);
    StringGrid1->verticalHeader()->setDefaultSectionSize(rowHeight);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setWordWrap(false);
    StringGrid1->setTextElideMode(Qt::ElideNone);
    PanelRight->place(StringGrid1, {1, 1, 256, 364}, Anchor::TopStretch);

    ButtonMakeRandomData = makeButton(QStringLiteral("ButtonMakeRandomData"), texts::makeRandomData,
                                      texts::makeRandomDataHint, PanelRight);
    PanelRight->place(ButtonMakeRandomData, {6, 371, 83, 25}, Anchor::LeftBottom);
    buttonLoadData = makeButton(QStringLiteral("buttonLoadData"), texts::loadData, texts::loadDataHint, PanelRight);
    PanelRight->place(buttonLoadData, {89, 371, 83, 25}, Anchor::CentreBottom);
    ButtonOutputAllData = makeButton(QStringLiteral("ButtonOutputAllData"), texts::outputAllData,
                                     texts::outputAllDataHint, PanelRight);
    PanelRight->place(ButtonOutputAllData, {6, 398, 83, 25}, Anchor::LeftBottom);
    ButtonOutputStandData = makeButton(QStringLiteral("ButtonOutputStandData"), texts::outputStandData,
                                       texts::outputStandDataHint, PanelRight);
    PanelRight->place(ButtonOutputStandData, {89, 398, 83, 25}, Anchor::CentreBottom);
    ButtonDemo = makeButton(QStringLiteral("ButtonDemo"), texts::demo, texts::demoHint, PanelRight);
    PanelRight->place(ButtonDemo, {172, 398, 83, 25}, Anchor::RightBottom);
    ButtonStartCalc = makeButton(QStringLiteral("ButtonStartCalc"), texts::startCalc, texts::startCalcHint, PanelRight);
    PanelRight->place(ButtonStartCalc, {6, 425, 83, 25}, Anchor::LeftBottom);
    CheckBoxOutputDetail = new QCheckBox(texts::outputDetail, PanelRight);
    CheckBoxOutputDetail->setObjectName(QStringLiteral("CheckBoxOutputDetail"));
    PanelRight->place(CheckBoxOutputDetail, {95, 429, 154, 17}, Anchor::LeftBottom);

    LabelVIsitWebsite = new QLabel(texts::visitPrefix + homepageAddress(), PanelRight);
    LabelVIsitWebsite->setObjectName(QStringLiteral("LabelVIsitWebsite"));
    LabelVIsitWebsite->setToolTip(texts::visitHint);
    LabelVIsitWebsite->setCursor(Qt::PointingHandCursor);
    LabelVIsitWebsite->installEventFilter(this);
    // Sized to its text, as the address is set at build time.
    PanelRight->place(LabelVIsitWebsite, {6, 454, std::max(174, LabelVIsitWebsite->sizeHint().width()), 12},
                      Anchor::LeftBottom);
    LabelVersion = new QLabel(PanelRight);
    LabelVersion->setObjectName(QStringLiteral("LabelVersion"));
    QFont bold = LabelVersion->font();
    bold.setBold(true);
    LabelVersion->setFont(bold);
    PanelRight->place(LabelVersion, {190, 454, 56, 12}, Anchor::LeftBottom);

    const QList<QWidget *> disabledAtStart{ButtonOutputAllData, ButtonOutputStandData, ButtonDemo, ButtonStartCalc,
                                           CheckBoxOutputDetail};
    for (QWidget *control : disabledAtStart)
        control->setEnabled(false);

    setTabOrder(Chart1, StringGrid1);
    setTabOrder(StringGrid1, ButtonMakeRandomData);
    setTabOrder(ButtonMakeRandomData, buttonLoadData);
    setTabOrder(buttonLoadData, ButtonOutputAllData);
    setTabOrder(ButtonOutputAllData, ButtonOutputStandData);
    setTabOrder(ButtonOutputStandData, ButtonDemo);
    setTabOrder(ButtonDemo, ButtonStartCalc);
    setTabOrder(ButtonStartCalc, CheckBoxOutputDetail);

    // The file dialogs are kept, so each offers the name chosen last time again.
    const auto fileDialog = [this](const char *name, QFileDialog::AcceptMode mode, const QStringList &filters) {
        auto *dialog = new QFileDialog(this);
        dialog->setObjectName(QLatin1String(name));
        dialog->setOption(QFileDialog::DontUseNativeDialog, !usesNativeFileDialogs());
        dialog->setAcceptMode(mode);
        dialog->setNameFilters(filters);
        return dialog;
    };
    FileOpenDialog1 = fileDialog("FileOpenDialog1", QFileDialog::AcceptOpen, {texts::allFilesFilter, texts::textFilesFilter});
    FileOpenDialog1->setFileMode(QFileDialog::AnyFile);
    FileSaveDialog1 = fileDialog("FileSaveDialog1", QFileDialog::AcceptSave, pictureNameFilters());
    FileSaveDialog2 = fileDialog("FileSaveDialog2", QFileDialog::AcceptSave, {texts::csvFilesFilter});

    bindClick(buttonLoadData, &TFormPluvex::buttonLoadDataClick);
    bindClick(ButtonMakeRandomData, &TFormPluvex::ButtonMakeRandomDataClick);
    bindClick(ButtonStartCalc, &TFormPluvex::ButtonStartCalcClick);
    bindClick(ButtonOutputAllData, &TFormPluvex::ButtonOutputAllDataClick);
    bindClick(ButtonOutputStandData, &TFormPluvex::ButtonOutputStandDataClick);
    bindClick(ButtonDemo, &TFormPluvex::ButtonDemoClick);
    connect(StringGrid1, &QAbstractItemView::clicked, this, [this] { runHandler([this] { StringGrid1Click(); }); });
    connect(Chart1, &CurveChart::mouseMoved, this, &TFormPluvex::Chart1MouseMove);
    createPopupMenu();
}

void TFormPluvex::createPopupMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto addItem = [this](const char *name, const QString &caption, int tag) {
        QAction *item = PopupMenu1->addAction(caption);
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
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    addSaveItem("Menu_Saveas", texts::saveEmf, 1);
    addSaveItem("WMF1", texts::saveWmf, 2);
    addSaveItem("BMP1", texts::saveBmp, 3);
    PopupMenu1->addSeparator();
    addSaveItem("PNG1", texts::savePng, 4);
    addSaveItem("SVG1", texts::saveSvg, 5);
    Chart1->setPopupMenu(PopupMenu1);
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
    LabelVersion->setText(texts::version);
    BoolDemoStopSign = true;
    FillGrid(List_Data);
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
    AutoSizeGridColumns(StringGrid1);
}

void TFormPluvex::closeEvent(QCloseEvent *event)
{
    // A running calculation or demo walk is stopped first; the window closes once it has
    // returned, so nothing it uses goes away under it.
    if (busy()) {
        m_closeRequested = true;
        if (m_calculating)
            MyProgress->BoolUserCancle = true;
        BoolDemoStopSign = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TFormPluvex::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        refreshDecimalSeparator();
    QWidget::changeEvent(event);
}

bool TFormPluvex::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == LabelVIsitWebsite) {
        switch (event->type()) {
        case QEvent::Enter:
            LabelVIsitWebsiteMouseEnter();
            break;
        case QEvent::Leave:
            LabelVIsitWebsiteMouseLeave();
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
                LabelVIsitWebsite->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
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
    const bool haveData = !List_OldData.isEmpty();
    ButtonStartCalc->setEnabled(haveData);
    CheckBoxOutputDetail->setEnabled(haveData);
    ButtonOutputAllData->setEnabled(BoolHaveCalced);
    ButtonOutputStandData->setEnabled(BoolHaveCalced);
    ButtonDemo->setEnabled(BoolHaveCalced);
}

void TFormPluvex::FillGrid(const RainfallList &list)
{
    m_gridModel->setList(list, rainfallCaption(RainUnit), controlRateCaption());
    // 100 and 120 pixels fit the headers in SimSun; a wider substitute font widens them.
    const QFontMetrics metrics = StringGrid1->fontMetrics();
    StringGrid1->setColumnWidth(0, std::max(100, metrics.horizontalAdvance(rainfallCaption(RainUnit)) + 8));
    StringGrid1->setColumnWidth(1, std::max(120, metrics.horizontalAdvance(controlRateCaption()) + 8));
    Chart1->setBottomAxisTitle(designRainfallCaption(RainUnit));
}

void TFormPluvex::buttonLoadDataClick()
{
    if (m_calculating)
        return;
    if (!FormLoadDataOption)
        FormLoadDataOption = new TFormLoadDataOption(this);
    if (FormLoadDataOption->exec() != QDialog::Accepted)
        return;
    if (const std::optional<quint8> unit = FormLoadDataOption->selectedUnit())
        RainUnit = *unit;

    if (!m_lastOpened.isEmpty())
        FileOpenDialog1->selectFile(m_lastOpened);
    if (FileOpenDialog1->exec() != QDialog::Accepted || FileOpenDialog1->selectedFiles().isEmpty())
        return;
    const QString path = FileOpenDialog1->selectedFiles().constFirst();
    m_lastOpened = path;
    if (!QFileInfo(path).isFile())
        return;

    const QStringList lines = readRainfallFile(path);
    List_OldData = rawListFromLines(lines);
    FillGrid(List_OldData);
    BoolHaveCalced = false;
    UpdateButtons();
}

void TFormPluvex::ButtonMakeRandomDataClick()
{
    if (m_calculating)
        return;
    BoolHaveCalced = false;
    RainUnit = RainUnitTenthMillimetre;
    MakeRandomData();
    UpdateButtons();
}

void TFormPluvex::MakeRandomData()
{
    QString text = texts::randomMaximumPreset;
    if (!ShowInputDialog(this, texts::inputCaption, texts::randomMaximumPrompt, text))
        return;
    const quint32 maximum = testDataMaximum(text);
    List_OldData = makeTestData(maximum, testDayCount(QDate::currentDate()), m_random);
    FillGrid(List_OldData);
}

void TFormPluvex::ButtonStartCalcClick()
{
    if (m_calculating)
        return;
    BoolDemoStopSign = true;
    {
        const QScopedValueRollback<bool> busy(m_calculating, true);
        Calculate();
    }
    BoolHaveCalced = true;
    UpdateButtons();
}

void TFormPluvex::Calculate()
{
    MyProgress->InitProcess(200);
    // Every way out, an error included, hides the progress window again.
    const auto closeProgress = qScopeGuard([] { MyProgress->CloseProgress(); });
    // One separator for the whole run, so the rate texts read back as they were written.
    const QChar separator = decimalSeparator();
    CalculationFeedback feedback(*MyProgress, [this] { FillGrid(List_Data); });

    // The detail box selects the calculation report; it is read once, here at the start.
    std::optional<CalculationReport> report;
    if (CheckBoxOutputDetail->isChecked())
        openReport(report, feedback, separator);
    // However the run ends, the report written so far is shown.
    const auto showReport = qScopeGuard([&] {
        if (report && !report->finish())
            reportFailed(feedback);
    });
    std::optional<ReportingListener> reporting;
    if (report) {
        report->writer().writeRawData(List_OldData);
        reporting.emplace(feedback, report->writer(), List_Data);
    }
    CalculationListener &listener = reporting ? static_cast<CalculationListener &>(*reporting) : feedback;

    if (calculateRates(List_OldData, List_Data, RainUnit, separator, listener) == CalculationOutcome::Stopped)
        return;
    MakeStandData(separator);
    if (report)
        report->writer().writeStandardTable(List_StandData);

    MyProgress->AddProgressLog(texts::addedToGrid, false);
    FillGrid(List_Data);
    MyProgress->Stepit();
    MyProgress->AddProgressLog(texts::addedToChart, false);
    FillChart(separator);
    // The read-out starts at the middle point of the curve; an empty curve reads nothing.
    Chart1->setHoverIndex(Chart1->points().size() / 2);
    Chart1MouseMove();
    MyProgress->Maxit();

    // The finished log stays in view for about two seconds, unless the window is closing.
    for (int round = 0; round < 201 && !m_closeRequested; ++round) {
        QThread::msleep(10);
        QCoreApplication::processEvents();
    }
    MyProgress->Stepit();
}

void TFormPluvex::openReport(std::optional<CalculationReport> &report, CalculationListener &listener, QChar separator)
{
    report.emplace(listener, separator, m_documentShell);
    const bool opened = report->open();
    tmpfile_bookcalc = report->tmpfile();
    if (opened) {
        MaxCharNum = report->maxCharNum();
    } else {
        report.reset();
        reportFailed(listener);
    }
}

void TFormPluvex::reportFailed(CalculationListener &listener)
{
    reportOpenFailed([this] { QMessageBox::information(this, openFailedCaption(), openFailedMessage()); }, listener);
}

void TFormPluvex::MakeStandData(QChar separator)
{
    List_StandData = makeStandardTable(List_Data, RainUnit, separator);
}

QString TFormPluvex::chooseCsvTarget()
{
    if (!m_lastSaved.isEmpty())
        FileSaveDialog2->selectFile(m_lastSaved);
    if (FileSaveDialog2->exec() != QDialog::Accepted || FileSaveDialog2->selectedFiles().isEmpty())
        return {};
    const QString chosen = FileSaveDialog2->selectedFiles().constFirst();
    m_lastSaved = chosen;
    const QString target = withExtension(chosen, QStringLiteral(".csv"));
    return mayReplace(target, chosen) ? target : QString();
}

bool TFormPluvex::mayReplace(const QString &target, const QString &chosen)
{
    // The dialog asked about the name as typed; a different final name that exists is
    // asked about here, so no file is replaced unasked.
    if (target == chosen || !QFileInfo::exists(target))
        return true;
    const QString question = texts::replaceQuestion.arg(QDir::toNativeSeparators(target));
    return QMessageBox::question(this, windowTitle(), question) == QMessageBox::Yes;
}

void TFormPluvex::ButtonOutputAllDataClick()
{
    const QString target = chooseCsvTarget();
    if (!target.isEmpty())
        saveFile(target, allDataCsv(List_Data, RainUnit));
}

void TFormPluvex::ButtonOutputStandDataClick()
{
    const QString target = chooseCsvTarget();
    if (!target.isEmpty())
        saveFile(target, standardCsv(List_StandData));
}

void TFormPluvex::FillChart(QChar separator)
{
    Chart1->fill(List_Data, separator);
}

void TFormPluvex::Chart1MouseMove()
{
    const qsizetype i = Chart1->hoverIndex();
    if (i < 0) {
        Chart1->hideReadout();
        return;
    }
    Chart1->showReadout(readoutText(Chart1->points().at(i), RainUnit, decimalSeparator()));
}

void TFormPluvex::StringGrid1Click()
{
    const int row = StringGrid1->currentIndex().row();
    if (row <= 0)
        return;
    const double rainfall = toNumber(m_gridModel->index(row, 0).data().toString(), decimalSeparator());
    const qsizetype i = Chart1->locateX(rainfall);
    if (i < 0)
        return;
    Chart1->setHoverIndex(i);
    Chart1MouseMove();
}

void TFormPluvex::ButtonDemoClick()
{
    MenuDemoClick();
}

void TFormPluvex::MenuDemoClick()
{
    // A press during a walk runs here inside the walk's message processing: it sets the flag,
    // runs no step, and the walk sees the flag before its next step.
    BoolDemoStopSign = !BoolDemoStopSign;
    {
        const QScopedValueRollback<int> walking(m_demoWalks, m_demoWalks + 1);
        try {
            const QChar separator = decimalSeparator();
            double previousWhole = 0;
            // The count is read at every step: a calculation run meanwhile may have shortened
            // the results, and it stops the walk first.
            for (qsizetype k = 0; k < List_Data.count() && !BoolDemoStopSign; ++k) {
                const double rainfall = toNumber(List_Data.name(k), separator);
                const double whole = std::trunc(rainfall);
                // The chart has one point per whole number of rainfall, the first of its run.
                if (whole == previousWhole)
                    continue;
                previousWhole = whole;
                const qsizetype i = Chart1->locateX(rainfall);
                if (i < 0)
                    break;
                Chart1->setHoverIndex(i);
                Chart1MouseMove();
                QCoreApplication::processEvents();
            }
        } catch (const std::exception &) {
            // A text that is not a number ends the walk without a message.
        }
    }
    // However the walk ended, the next press starts a new one.
    BoolDemoStopSign = true;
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
    FileSaveDialog1->selectNameFilter(picture->nameFilter());
    FileSaveDialog1->selectFile(picture->proposedName());
    if (FileSaveDialog1->exec() != QDialog::Accepted || FileSaveDialog1->selectedFiles().isEmpty())
        return;
    const QString chosen = FileSaveDialog1->selectedFiles().constFirst();
    // The file always gets the extension of the menu item, whatever type the dialog showed.
    const QString path = picture->pathFor(chosen);
    if (!mayReplace(path, chosen))
        return;
    writePicture(path, picture->format, Chart1->size(), [this](QPainter &painter) { Chart1->renderPicture(painter); });
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TFormPluvex::LabelVIsitWebsiteClick()
{
    QDesktopServices::openUrl(QUrl(homepageAddress()));
}

void TFormPluvex::LabelVIsitWebsiteMouseEnter()
{
    QFont font = LabelVIsitWebsite->font();
    font.setUnderline(true);
    LabelVIsitWebsite->setFont(font);
    QPalette palette = LabelVIsitWebsite->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    LabelVIsitWebsite->setPalette(palette);
}

void TFormPluvex::LabelVIsitWebsiteMouseLeave()
{
    QFont font = LabelVIsitWebsite->font();
    font.setUnderline(false);
    LabelVIsitWebsite->setFont(font);
    QPalette palette = LabelVIsitWebsite->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    LabelVIsitWebsite->setPalette(palette);
}

} // namespace pluvex
