#include "rainfallgrid.h"

#include "core/textlines.h"

#include <algorithm>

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

void fitGridColumns(QTableView *grid)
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

} // namespace pluvex
