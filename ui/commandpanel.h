#pragma once

#include "anchoredpanel.h"

#include <QList>

class QCheckBox;
class QPushButton;

namespace pluvex {

class RainfallDocument;
class RainfallGrid;
class CalculationResult;
class LinkLabel;
class RainfallSeries;
class RainfallTableModel;

// The right-hand panel of the main window: the grid over the command buttons, the report box
// and the two labels, each at its designed place and anchored to the panel's edges. It builds
// the controls; the window binds their clicks. The grid shows the document's series when it
// is loaded and its result when a calculation completes; a calculation shows its stages.
class CommandPanel : public AnchoredPanel
{
    Q_OBJECT

public:
    CommandPanel(const RainfallDocument &document, QWidget *parent);

    // Shows the days of a series or a result in the grid, from its first row, under the
    // headers of `unit`; rates are written with `separator`.
    void showList(const RainfallSeries &series, quint8 unit, QChar separator);
    void showList(const CalculationResult &result, quint8 unit, QChar separator);

    // Tab leads from `previous` to the grid, then through the commands in their rows.
    void setTabOrderAfter(QWidget *previous);
    // The state the enabled commands follow.
    struct RunState
    {
        bool haveData = false;
        // A calculation or a file read is under way: loading, generating and calculating wait
        // for its end.
        bool running = false;
        // There is a complete result of the data: the exports write it, the demo walks its curve.
        bool complete = false;
    };
    void enableCommands(const RunState &state);

    enum class Command {
        MakeRandomData,
        LoadData,
        OutputAllData,
        OutputStandData,
        Demo,
        StartCalc
    };

    RainfallGrid *grid() const { return m_grid; }
    RainfallTableModel *gridModel() const { return m_gridModel; }
    QPushButton *button(Command command) const { return m_buttons.at(int(command)); }
    QCheckBox *reportBox() const { return m_reportBox; }
    // The link to the user guide and the version, which opens 关于.
    LinkLabel *guideLink() const { return m_guideLink; }
    LinkLabel *versionLabel() const { return m_versionLabel; }

private:
    void createGrid();
    // Widens the columns to the headers of `unit` and shows the first row.
    void fitGrid(quint8 unit);
    void createCommands();
    void addButton(const char *name, const QString &caption, const QString &hint, QRect designRect, Anchor anchor);
    void createLabels();

    RainfallGrid *m_grid = nullptr;
    RainfallTableModel *m_gridModel = nullptr;
    // In the order of Command.
    QList<QPushButton *> m_buttons;
    QCheckBox *m_reportBox = nullptr;
    LinkLabel *m_guideLink = nullptr;
    LinkLabel *m_versionLabel = nullptr;
};

} // namespace pluvex
