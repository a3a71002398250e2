#include "rainfallgrid.h"

#include "core/textlines.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace pluvex {

namespace {

// A column's width until it is set, as a table view's.
constexpr int defaultColumnWidth = 100;
// The lines between cells take the last pixel of each cell, as in a table view.
constexpr int gridLine = 1;

// A pixel position of the content as a widget coordinate: a far row lies millions of pixels
// away, so the position is clamped into the range of one.
int toCoordinate(qint64 pixels)
{
    constexpr qint64 limit = std::numeric_limits<int>::max() / 2;
    return int(std::clamp(pixels, -limit, limit));
}

// Integer division rounding towards minus infinity: a point above the first row lies in no row.
qint64 floorDivide(qint64 value, qint64 divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

} // namespace

RainfallGrid::RainfallGrid(QWidget *parent) : QAbstractItemView(parent)
{
    // Tab leaves the grid for the buttons instead of walking its cells.
    setTabKeyNavigation(false);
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
    const auto relayout = [this] {
        updateGeometries();
        viewport()->update();
    };
    m_modelConnections = {connect(model, &QAbstractItemModel::modelReset, this, relayout),
                          connect(model, &QAbstractItemModel::rowsRemoved, this, relayout),
                          connect(model, &QAbstractItemModel::columnsInserted, this, relayout),
                          connect(model, &QAbstractItemModel::columnsRemoved, this, relayout),
                          connect(model, &QAbstractItemModel::layoutChanged, this, relayout)};
    relayout();
}

void RainfallGrid::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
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
    return m_rowHeight;
}

void RainfallGrid::setRowHeight(int height)
{
    m_rowHeight = std::max(1, height);
    updateGeometries();
    viewport()->update();
}

int RainfallGrid::columnWidth(int column) const
{
    return m_columnWidths.value(column, defaultColumnWidth);
}

void RainfallGrid::setColumnWidth(int column, int width)
{
    if (column < 0)
        return;
    while (m_columnWidths.size() <= column)
        m_columnWidths.append(defaultColumnWidth);
    m_columnWidths[column] = std::max(0, width);
    updateGeometries();
    viewport()->update();
}

int RainfallGrid::columnStart(int column) const
{
    int start = 0;
    for (int c = 0; c < column; ++c)
        start += columnWidth(c);
    return start;
}

int RainfallGrid::contentWidth() const
{
    return columnStart(columnCount());
}

int RainfallGrid::rowsPerPage() const
{
    return std::max(1, viewport()->height() / m_rowHeight);
}

int RainfallGrid::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

qint64 RainfallGrid::contentTop() const
{
    // At the end of the bar the last row sits on the viewport's bottom edge, as in a table view.
    const QScrollBar *bar = verticalScrollBar();
    if (bar->maximum() > 0 && bar->value() == bar->maximum())
        return qint64(rowCount()) * m_rowHeight - viewport()->height();
    return qint64(bar->value()) * m_rowHeight;
}

qint64 RainfallGrid::rowTop(qint64 row) const
{
    return row * m_rowHeight - contentTop();
}

int RainfallGrid::verticalOffset() const
{
    return toCoordinate(contentTop());
}

int RainfallGrid::clampedRowAt(int y) const
{
    const qint64 row = floorDivide(contentTop() + y, m_rowHeight);
    return int(std::clamp<qint64>(row, 0, std::max(0, rowCount() - 1)));
}

int RainfallGrid::clampedColumnAt(int x) const
{
    const int content = x + horizontalOffset();
    int start = 0;
    const int columns = columnCount();
    for (int c = 0; c < columns; ++c) {
        start += columnWidth(c);
        if (content < start)
            return c;
    }
    return std::max(0, columns - 1);
}

int RainfallGrid::rowAt(int y) const
{
    const qint64 row = floorDivide(contentTop() + y, m_rowHeight);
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
    return {columnStart(index.column()) - horizontalOffset(), toCoordinate(rowTop(index.row())),
            columnWidth(index.column()) - gridLine, m_rowHeight - gridLine};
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
    const int row = index.row();
    const int page = rowsPerPage();
    int newTop = verticalScrollBar()->value();
    switch (hint) {
    case PositionAtTop:
        newTop = row;
        break;
    case PositionAtBottom:
        newTop = row - page + 1;
        break;
    case PositionAtCenter:
        newTop = row - page / 2;
        break;
    case EnsureVisible:
        // A row cut by an edge counts as out of view.
        if (rowTop(row) < 0)
            newTop = row;
        else if (rowTop(row) + m_rowHeight > viewport()->height())
            newTop = row - page + 1;
        break;
    }
    verticalScrollBar()->setValue(newTop);

    const int left = columnStart(index.column());
    const int right = left + columnWidth(index.column());
    const int width = viewport()->width();
    if (left < horizontalOffset())
        horizontalScrollBar()->setValue(left);
    else if (right > horizontalOffset() + width)
        horizontalScrollBar()->setValue(std::min(left, right - width));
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
    qint64 row = current.row();
    int column = current.column();
    switch (action) {
    case MoveUp:
        --row;
        break;
    case MoveDown:
        ++row;
        break;
    case MovePageUp:
        row -= rowsPerPage();
        break;
    case MovePageDown:
        row += rowsPerPage();
        break;
    case MoveLeft:
    case MovePrevious:
        --column;
        break;
    case MoveRight:
    case MoveNext:
        ++column;
        break;
    case MoveHome:
        row = 0;
        column = 0;
        break;
    case MoveEnd:
        row = rows - 1;
        column = columns - 1;
        break;
    }
    return model()->index(int(std::clamp<qint64>(row, 0, rows - 1)), std::clamp(column, 0, columns - 1), rootIndex());
}

void RainfallGrid::keyPressEvent(QKeyEvent *event)
{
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
    const int rows = rowCount();
    const int columns = columnCount();
    if (rows == 0 || columns == 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const bool focus = hasFocus() || viewport()->hasFocus();

    QPainter painter(viewport());
    const QRect area = event->rect();
    const int firstRow = clampedRowAt(area.top());
    const int lastRow = clampedRowAt(area.bottom());
    const int firstColumn = clampedColumnAt(area.left());
    const int lastColumn = clampedColumnAt(area.right());
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QModelIndex index = model()->index(row, column, rootIndex());
            QStyleOptionViewItem cell = option;
            cell.rect = visualRect(index);
            cell.state = state;
            if (selectionModel() && selectionModel()->isSelected(index))
                cell.state |= QStyle::State_Selected;
            if (state & QStyle::State_Enabled) {
                if (model()->flags(index) & Qt::ItemIsEnabled) {
                    cell.palette.setCurrentColorGroup(QPalette::Normal);
                } else {
                    cell.state &= ~QStyle::State_Enabled;
                    cell.palette.setCurrentColorGroup(QPalette::Disabled);
                }
            }
            if (focus && index == current)
                cell.state |= QStyle::State_HasFocus;
            style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &cell, &painter, this);
            itemDelegateForIndex(index)->paint(&painter, cell, index);
        }
    }

    // The lines along each row's bottom and each column's right edge.
    const int gridHint = style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this);
    painter.setPen(QPen(QColor::fromRgba(static_cast<QRgb>(gridHint)), 0, Qt::SolidLine));
    const int left = columnStart(firstColumn) - horizontalOffset();
    const int right = columnStart(lastColumn + 1) - horizontalOffset() - gridLine;
    const int top = toCoordinate(rowTop(firstRow));
    const int bottom = toCoordinate(rowTop(qint64(lastRow) + 1)) - gridLine;
    for (int y = top + m_rowHeight - gridLine; y <= bottom; y += m_rowHeight)
        painter.drawLine(left, y, right, y);
    for (int column = firstColumn, x = left; column <= lastColumn; ++column) {
        x += columnWidth(column);
        painter.drawLine(x - gridLine, top, x - gridLine, bottom);
    }
}

void fitGridColumns(RainfallGrid *grid)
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
