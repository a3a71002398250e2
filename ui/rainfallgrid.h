#pragma once

#include <QTableView>

namespace pluvex {

// The results grid: a table view that says when a key (arrows, Page Up/Down, Home/End) has
// moved its current row, so the window reads that row out as it does on a click. Home and End
// go to the first and the last row, as in a list: the grid has only two columns.
class RainfallGrid : public QTableView
{
    Q_OBJECT

public:
    explicit RainfallGrid(QWidget *parent);

Q_SIGNALS:
    void currentRowMovedByKey();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

// Fits each column of the grid to its widest text (trimmed of blanks and control
// characters) plus a margin of 16 pixels, at least 42 pixels.
void fitGridColumns(QTableView *grid);

} // namespace pluvex
