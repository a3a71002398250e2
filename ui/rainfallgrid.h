#pragma once

#include "gridcursor.h"
#include "gridgeometry.h"

#include <QAbstractItemView>
#include <QList>

class QMenu;

namespace pluvex {

// The results grid: a table of rows of one fixed height, with lines between the cells and no
// headers. It keeps nothing per row, so showing millions of days costs no more than showing a
// few: a table view's row header would hold and walk a size for every row on each fill.
//
// The vertical scroll bar counts rows, the horizontal one pixels. A key that moves the current
// row (arrows, Page Up/Down, Home/End) is reported, so the window reads that row out as it does
// on a click; Home and End go to the first and the last row, as in a list. Ctrl+C, or 复制 in
// its menu (right button, or the menu key at the current row), copies the selected rows.
class RainfallGrid : public QAbstractItemView
{
    Q_OBJECT

public:
    explicit RainfallGrid(QWidget *parent);

    void setModel(QAbstractItemModel *model) override;

    int rowHeight(int row) const;
    void setRowHeight(int height);
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);
    // The row or column at a viewport position, or -1 where there is none.
    int rowAt(int y) const;
    int columnAt(int x) const;

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;

    // The selected rows to the clipboard, tab-separated.
    void copySelectedRows();

Q_SIGNALS:
    void currentRowMovedByKey();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void paintEvent(QPaintEvent *event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

protected Q_SLOTS:
    void rowsInserted(const QModelIndex &parent, int start, int end) override;

private:
    int rowCount() const;
    int columnCount() const;
    // Where the viewport's top edge lies in the content, in pixels, and where a row's top edge
    // lies in the viewport.
    qint64 contentTop() const;
    qint64 rowTop(qint64 row) const;
    int contentWidth() const;
    int rowsPerPage() const;
    // A viewport point's row and column, clamped into the grid.
    int clampedRowAt(int y) const;
    int clampedColumnAt(int x) const;
    void relayout();
    static GridMove gridMove(CursorAction action);

    GridGeometry m_geometry;
    QMenu *m_menu;
    QList<QMetaObject::Connection> m_modelConnections;
};

} // namespace pluvex
