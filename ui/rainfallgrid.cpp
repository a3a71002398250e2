#include "rainfallgrid.h"

#include "gridcopy.h"
#include "gridcursor.h"
#include "gridpainter.h"
#include "gridscroll.h"
#include "uitexts.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace pluvex {

RainfallGrid::RainfallGrid(QWidget *parent) : QAbstractItemView(parent), m_menu(new QMenu(this))
{
    // Tab leaves the grid for the buttons instead of walking its cells.
    setTabKeyNavigation(false);
    m_menu->setObjectName(QStringLiteral("PopupMenuGrid"));
    QAction *copy = m_menu->addAction(texts::copyRows);
    copy->setObjectName(QStringLiteral("MenuCopy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &RainfallGrid::copySelectedRows);
}

void RainfallGrid::copySelectedRows()
{
    if (model() && selectionModel() && selectionModel()->hasSelection())
        QGuiApplication::clipboard()->setText(selectedRowsText(*model(), selectionModel()->selection()));
}

void RainfallGrid::contextMenuEvent(QContextMenuEvent *event)
{
    // From the keyboard, the menu opens at the current row rather than at the window's corner.
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        const QRect row = visualRect(currentIndex()).intersected(viewport()->rect());
        at = viewport()->mapToGlobal(row.isValid() ? row.center() : viewport()->rect().center());
    }
    m_menu->actions().constFirst()->setEnabled(selectionModel() && selectionModel()->hasSelection());
    m_menu->popup(at);
    event->accept();
}

void RainfallGrid::setModel(QAbstractItemModel *model)
{
    for (const QMetaObject::Connection &connection : std::as_const(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    QAbstractItemView::setModel(model);
    if (!model)
        return;
    // Whatever changes the number of rows or columns changes the scroll ranges.
    const auto changed = [this] { relayout(); };
    m_modelConnections = {connect(model, &QAbstractItemModel::modelReset, this, changed),
                          connect(model, &QAbstractItemModel::rowsRemoved, this, changed),
                          connect(model, &QAbstractItemModel::columnsInserted, this, changed),
                          connect(model, &QAbstractItemModel::columnsRemoved, this, changed),
                          connect(model, &QAbstractItemModel::layoutChanged, this, changed)};
    relayout();
}

void RainfallGrid::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    relayout();
}

void RainfallGrid::relayout()
{
    updateGeometries();
    viewport()->update();
}

int RainfallGrid::rowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int RainfallGrid::columnCount() const
{
    return model() ? model()->columnCount(rootIndex()) : 0;
}

int RainfallGrid::rowHeight(int) const
{
    return m_geometry.rowHeight();
}

void RainfallGrid::setRowHeight(int height)
{
    m_geometry.setRowHeight(height);
    relayout();
}

int RainfallGrid::columnWidth(int column) const
{
    return m_geometry.columnWidth(column);
}

void RainfallGrid::setColumnWidth(int column, int width)
{
    if (column < 0)
        return;
    m_geometry.setColumnWidth(column, width);
    relayout();
}

int RainfallGrid::contentWidth() const
{
    return m_geometry.columnStart(columnCount());
}

int RainfallGrid::rowsPerPage() const
{
    return m_geometry.rowsPerPage(viewport()->height());
}

int RainfallGrid::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

qint64 RainfallGrid::contentTop() const
{
    const QScrollBar *bar = verticalScrollBar();
    return m_geometry.contentTop(bar->value(), bar->maximum(), rowCount(), viewport()->height());
}

qint64 RainfallGrid::rowTop(qint64 row) const
{
    return row * m_geometry.rowHeight() - contentTop();
}

int RainfallGrid::verticalOffset() const
{
    return GridGeometry::toCoordinate(contentTop());
}

int RainfallGrid::clampedRowAt(int y) const
{
    const qint64 row = m_geometry.rowAt(contentTop() + y);
    return int(std::clamp<qint64>(row, 0, std::max(0, rowCount() - 1)));
}

int RainfallGrid::clampedColumnAt(int x) const
{
    return m_geometry.clampedColumnAt(x + horizontalOffset(), columnCount());
}

int RainfallGrid::rowAt(int y) const
{
    const qint64 row = m_geometry.rowAt(contentTop() + y);
    return row >= 0 && row < rowCount() ? int(row) : -1;
}

int RainfallGrid::columnAt(int x) const
{
    const int content = x + horizontalOffset();
    if (content < 0 || content >= contentWidth())
        return -1;
    return clampedColumnAt(x);
}

QRect RainfallGrid::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex())
        return {};
    constexpr int gridLine = GridGeometry::gridLine;
    return {m_geometry.columnStart(index.column()) - horizontalOffset(),
            GridGeometry::toCoordinate(rowTop(index.row())), m_geometry.columnWidth(index.column()) - gridLine,
            m_geometry.rowHeight() - gridLine};
}

QModelIndex RainfallGrid::indexAt(const QPoint &point) const
{
    const int row = rowAt(point.y());
    const int column = columnAt(point.x());
    if (row < 0 || column < 0)
        return {};
    return model()->index(row, column, rootIndex());
}

bool RainfallGrid::isIndexHidden(const QModelIndex &) const
{
    return false;
}

void RainfallGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    const GridScroll scroll =
        scrollToShow(m_geometry, index.row(), index.column(), hint,
                     {verticalScrollBar()->value(), horizontalOffset()}, rowTop(index.row()), viewport()->size(),
                     rowsPerPage());
    verticalScrollBar()->setValue(scroll.topRow);
    horizontalScrollBar()->setValue(scroll.left);
}

GridMove RainfallGrid::gridMove(CursorAction action)
{
    switch (action) {
    case MoveUp:
        return GridMove::Up;
    case MoveDown:
        return GridMove::Down;
    case MovePageUp:
        return GridMove::PageUp;
    case MovePageDown:
        return GridMove::PageDown;
    case MoveLeft:
    case MovePrevious:
        return GridMove::Left;
    case MoveRight:
    case MoveNext:
        return GridMove::Right;
    case MoveHome:
        return GridMove::Home;
    case MoveEnd:
        break;
    }
    return GridMove::End;
}

QModelIndex RainfallGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int rows = rowCount();
    const int columns = columnCount();
    if (rows == 0 || columns == 0)
        return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return model()->index(0, 0, rootIndex());
    const GridCell moved = movedGridCell(gridMove(action), {current.row(), current.column()}, rows, columns, rowsPerPage());
    return model()->index(moved.row, moved.column, rootIndex());
}

void RainfallGrid::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copySelectedRows();
        return;
    }
    // The item view takes the menu key as one of its own; its menu opens here instead.
    if (event->key() == Qt::Key_Menu) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, visualRect(currentIndex()).center());
        contextMenuEvent(&menu);
        return;
    }
    const int before = currentIndex().row();
    QAbstractItemView::keyPressEvent(event);
    if (currentIndex().row() != before)
        Q_EMIT currentRowMovedByKey();
}

void RainfallGrid::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel() || rowCount() == 0 || columnCount() == 0)
        return;
    const QRect area = rect.normalized();
    const QModelIndex topLeft = model()->index(clampedRowAt(area.top()), clampedColumnAt(area.left()), rootIndex());
    const QModelIndex bottomRight =
        model()->index(clampedRowAt(area.bottom()), clampedColumnAt(area.right()), rootIndex());
    selectionModel()->select(QItemSelection(topLeft, bottomRight), command);
}

QRegion RainfallGrid::visualRegionForSelection(const QItemSelection &selection) const
{
    constexpr int gridLine = GridGeometry::gridLine;
    QRegion region;
    const QRect inView = viewport()->rect();
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid() || range.model() != model())
            continue;
        const QRect area = visualRect(range.topLeft()).united(visualRect(range.bottomRight()));
        region += area.adjusted(0, 0, gridLine, gridLine).intersected(inView);
    }
    return region;
}

void RainfallGrid::updateGeometries()
{
    const int page = rowsPerPage();
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setRange(0, std::max(0, rowCount() - page));
    const int width = viewport()->width();
    horizontalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setPageStep(width);
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth() - width));
    QAbstractItemView::updateGeometries();
}

void RainfallGrid::scrollContentsBy(int dx, int dy)
{
    // The vertical bar counts rows, and its last step may move by less than a row: the rows in
    // view are painted anew.
    if (dy != 0)
        viewport()->update();
    else
        viewport()->scroll(dx, 0);
}

void RainfallGrid::paintEvent(QPaintEvent *event)
{
    if (rowCount() == 0 || columnCount() == 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);

    const QRect area = event->rect();
    GridBlock block;
    block.firstRow = clampedRowAt(area.top());
    block.lastRow = clampedRowAt(area.bottom());
    block.firstColumn = clampedColumnAt(area.left());
    block.lastColumn = clampedColumnAt(area.right());
    block.left = m_geometry.columnStart(block.firstColumn) - horizontalOffset();
    block.right = m_geometry.columnStart(block.lastColumn + 1) - horizontalOffset() - GridGeometry::gridLine;
    block.top = GridGeometry::toCoordinate(rowTop(block.firstRow));
    block.bottom = GridGeometry::toCoordinate(rowTop(qint64(block.lastRow) + 1)) - GridGeometry::gridLine;

    QPainter painter(viewport());
    GridPainter(*this, m_geometry, option).paint(painter, block);
}

} // namespace pluvex
