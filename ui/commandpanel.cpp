/*
 * Creates the panel's controls at fixed design rectangles and keeps the grid in step with the
 * document. The constructor builds the grid first, then the commands and the labels, and only then
 * listens to the document, because the handlers need the grid and its model. New data reach the
 * grid through showList(), which fills the model and then fits the columns. The buttons live in
 * one list indexed by Command, which the shortcuts, the tab order and enableCommands() share.
 */
#include "commandpanel.h"

#include "core/rainunit.h"
#include "helptexts.h"
#include "linklabel.h"
#include "rainfalldocument.h"
#include "rainfallgrid.h"
#include "rainfalltablemodel.h"
#include "uitexts.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>

namespace pluvex {

namespace {

// The size in which the rectangles passed to place() are measured. The grid, for example, spans x
// 1 to 257 of the 258.
constexpr QSize panelDesignSize(258, 472);
constexpr int rowHeight = 24;

// The button's keyboard shortcut, named on the last line of its hint.
void setShortcut(QAbstractButton *button, const QKeySequence &key)
{
    // The hint is read back and extended, so the button's own tooltip must be set before this
    // call, and a second call would add a second shortcut line. Trimming matters for a control
    // without a hint, such as the report box: its tooltip is then the shortcut text alone, without
    // leading white space.
    button->setShortcut(key);
    button->setToolTip(
        (button->toolTip() + texts::shortcutHint.arg(key.toString(QKeySequence::NativeText))).trimmed());
}

} // namespace

CommandPanel::CommandPanel(const RainfallDocument &document, QWidget *parent)
    : AnchoredPanel(panelDesignSize, parent)
{
    setObjectName(QStringLiteral("PanelRight"));
    // The smallest panel whose controls do not overlap: its designed width with a few grid
    // rows above the buttons.
    setMinimumSize(panelDesignSize.width(), 300);
    createGrid();
    createCommands();
    createLabels();
    // Each handler reads the document when the signal arrives, so the unit and separator are the
    // current ones. Holding the document by reference is sound because it is the sender: the
    // connection ends with it, or with the panel.
    connect(&document, &RainfallDocument::seriesChanged, this,
            [this, &document] { showList(document.series(), document.unit(), document.separator()); });
    connect(&document, &RainfallDocument::resultCompleted, this,
            [this, &document] { showList(document.result(), document.unit(), document.separator()); });
    connect(&document, &RainfallDocument::stageChanged, this,
            [this, &document] { showList(document.stageList(), document.unit(), document.separator()); });
    // A new separator changes only how the figures are written, so the column widths and the
    // scroll position stay as they are.
    connect(&document, &RainfallDocument::separatorChanged, this,
            [this, &document] { m_gridModel->setSeparator(document.separator()); });
    // The signals report later changes only; this call shows what the document holds already.
    showList(document.result(), document.unit(), document.separator());
}

void CommandPanel::showList(const RainfallSeries &series, quint8 unit, QChar separator)
{
    // The captions go in together with the data, so the headers and the rows change in one step;
    // the widths are fitted afterwards.
    m_gridModel->setSeries(series, separator, rainfallCaption(unit), controlRateCaption());
    fitGrid(unit);
}

void CommandPanel::showList(const CalculationResult &result, quint8 unit, QChar separator)
{
    m_gridModel->setResult(result, separator, rainfallCaption(unit), controlRateCaption());
    fitGrid(unit);
}

void CommandPanel::fitGrid(quint8 unit)
{
    // 100 and 120 pixels fit the headers in SimSun; a wider substitute font widens them.
    const QFontMetrics metrics = m_grid->fontMetrics();
    // The fixed width is a floor. A caption 110 pixels wide gives 118 here, while one of 90 would
    // need 98 and so keeps 100.
    m_grid->setColumnWidth(0, std::max(100, metrics.horizontalAdvance(rainfallCaption(unit)) + 8));
    m_grid->setColumnWidth(1, std::max(120, metrics.horizontalAdvance(controlRateCaption()) + 8));
    m_grid->scrollToTop();
}

void CommandPanel::setTabOrderAfter(QWidget *previous)
{
    QList<QWidget *> order{previous, m_grid};
    for (QPushButton *button : m_buttons)
        order.append(button);
    order.append(m_reportBox);
    // setTabOrder() links just two widgets, so the chain is made of neighbouring pairs, from the
    // front: previous to grid, grid to first button, and on to the report box.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void CommandPanel::createGrid()
{
    m_grid = new RainfallGrid(this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    // setModel() does not take ownership, so the model is made a child of the grid and is deleted
    // with it.
    m_gridModel = new RainfallTableModel(m_grid);
    m_grid->setModel(m_gridModel);
    m_grid->setRowHeight(rowHeight);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_grid->setTextElideMode(Qt::ElideNone);
    place(m_grid, {1, 1, 256, 364}, Anchor::TopStretch);
}

// button() finds a command by its position in m_buttons, so the order of the addButton() calls
// must match the enum: Demo has the value 4 and is the fifth call. A button added out of turn
// would shift the shortcuts and the enabled states to the wrong commands.
void CommandPanel::createCommands()
{
    // In the order of Command.
    addButton("ButtonMakeRandomData", texts::makeRandomData, texts::makeRandomDataHint, {6, 371, 83, 25},
              Anchor::LeftBottom);
    addButton("buttonLoadData", texts::loadData, texts::loadDataHint, {89, 371, 83, 25}, Anchor::CentreBottom);
    addButton("ButtonOutputAllData", texts::outputAllData, texts::outputAllDataHint, {6, 398, 83, 25},
              Anchor::LeftBottom);
    addButton("ButtonOutputStandData", texts::outputStandData, texts::outputStandDataHint, {89, 398, 83, 25},
              Anchor::CentreBottom);
    addButton("ButtonDemo", texts::demo, texts::demoHint, {172, 398, 83, 25}, Anchor::RightBottom);
    addButton("ButtonStartCalc", texts::startCalc, texts::startCalcHint, {6, 425, 83, 25}, Anchor::LeftBottom);
    m_reportBox = new QCheckBox(texts::outputDetail, this);
    m_reportBox->setObjectName(QStringLiteral("CheckBoxOutputDetail"));
    place(m_reportBox, {95, 429, 154, 17}, Anchor::LeftBottom);

    // Shortcuts come after the last addButton(), since button() needs the whole list to be filled.
    setShortcut(button(Command::LoadData), QKeySequence(Qt::CTRL | Qt::Key_O));
    setShortcut(button(Command::StartCalc), QKeySequence(Qt::Key_F5));
    setShortcut(button(Command::OutputAllData), QKeySequence(Qt::CTRL | Qt::Key_S));
    setShortcut(button(Command::OutputStandData), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    setShortcut(m_reportBox, QKeySequence(Qt::CTRL | Qt::Key_D));
    // The default state has no data, no run and no result, which leaves only generating and
    // loading enabled.
    enableCommands({});
}

void CommandPanel::addButton(const char *name, const QString &caption, const QString &hint, QRect designRect,
                             Anchor anchor)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    place(button, designRect, anchor);
    m_buttons.append(button);
}

void CommandPanel::createLabels()
{
    m_guideLink = new LinkLabel(helptexts::guideLink, helptexts::guideLinkHint, this);
    m_guideLink->setObjectName(QStringLiteral("LabelVIsitWebsite"));
    // Tall enough for the underline and the descenders.
    const QSize linkSize(std::max(174, m_guideLink->sizeHint().width()), std::max(12, m_guideLink->sizeHint().height()));
    // The top is worked out from the bottom edge, which stays at 466: a link 16 pixels high starts
    // at 450. The version label uses the same height and so lines up with it.
    place(m_guideLink, {6, 466 - linkSize.height(), linkSize.width(), linkSize.height()}, Anchor::LeftBottom);
    m_versionLabel = new LinkLabel(texts::version, helptexts::aboutHint, this);
    m_versionLabel->setObjectName(QStringLiteral("LabelVersion"));
    QFont bold = m_versionLabel->font();
    bold.setBold(true);
    m_versionLabel->setFont(bold);
    place(m_versionLabel, {190, 466 - linkSize.height(), 56, linkSize.height()}, Anchor::LeftBottom);
}

// The exports and the demo follow `complete` alone, whatever `running` says. With data present, a
// run under way and no complete result, every command here is off.
void CommandPanel::enableCommands(const RunState &state)
{
    button(Command::MakeRandomData)->setEnabled(!state.running);
    button(Command::LoadData)->setEnabled(!state.running);
    button(Command::StartCalc)->setEnabled(state.haveData && !state.running);
    m_reportBox->setEnabled(state.haveData && !state.running);
    for (const Command command : {Command::OutputAllData, Command::OutputStandData})
        button(command)->setEnabled(state.complete);
    button(Command::Demo)->setEnabled(state.complete);
}

} // namespace pluvex
