#include "rainfallgrid.h"

namespace pluvex {

RainfallGrid::RainfallGrid(QWidget *parent) : QTableView(parent)
{
    // Tab leaves the grid for the buttons instead of walking its cells.
    setTabKeyNavigation(false);
}

QModelIndex RainfallGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (action == MoveHome || action == MoveEnd)
        modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(action, modifiers);
}

void RainfallGrid::keyPressEvent(QKeyEvent *event)
{
    const int before = currentIndex().row();
    QTableView::keyPressEvent(event);
    if (currentIndex().row() != before)
        Q_EMIT currentRowMovedByKey();
}

} // namespace pluvex
