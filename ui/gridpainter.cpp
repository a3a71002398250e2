#include "gridpainter.h"

#include "gridgeometry.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QPainter>

namespace pluvex {

GridPainter::GridPainter(const QAbstractItemView &view, const GridGeometry &geometry,
                         const QStyleOptionViewItem &option)
    : m_view(view), m_geometry(geometry), m_option(option)
{
}

void GridPainter::paint(QPainter &painter, const GridBlock &block) const
{
    paintCells(painter, block);
    paintLines(painter, block);
}

void GridPainter::paintCells(QPainter &painter, const GridBlock &block) const
{
    const QAbstractItemModel *model = m_view.model();
    const QItemSelectionModel *selection = m_view.selectionModel();
    const QStyle::State state = m_option.state;
    const QModelIndex current = m_view.currentIndex();
    const bool focus = m_view.hasFocus() || m_view.viewport()->hasFocus();
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
        for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
            const QModelIndex index = model->index(row, column, m_view.rootIndex());
            QStyleOptionViewItem cell = m_option;
            cell.rect = m_view.visualRect(index);
            cell.state = state;
            if (selection && selection->isSelected(index))
                cell.state |= QStyle::State_Selected;
            if (state & QStyle::State_Enabled) {
                if (model->flags(index) & Qt::ItemIsEnabled) {
                    cell.palette.setCurrentColorGroup(QPalette::Normal);
                } else {
                    cell.state &= ~QStyle::State_Enabled;
                    cell.palette.setCurrentColorGroup(QPalette::Disabled);
                }
            }
            if (focus && index == current)
                cell.state |= QStyle::State_HasFocus;
            m_view.style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &cell, &painter, &m_view);
            m_view.itemDelegateForIndex(index)->paint(&painter, cell, index);
        }
    }
}

void GridPainter::paintLines(QPainter &painter, const GridBlock &block) const
{
    constexpr int gridLine = GridGeometry::gridLine;
    const int gridHint = m_view.style()->styleHint(QStyle::SH_Table_GridLineColor, &m_option, &m_view);
    painter.setPen(QPen(QColor::fromRgba(static_cast<QRgb>(gridHint)), 0, Qt::SolidLine));
    const int rowHeight = m_geometry.rowHeight();
    for (int y = block.top + rowHeight - gridLine; y <= block.bottom; y += rowHeight)
        painter.drawLine(block.left, y, block.right, y);
    for (int column = block.firstColumn, x = block.left; column <= block.lastColumn; ++column) {
        x += m_geometry.columnWidth(column);
        painter.drawLine(x - gridLine, block.top, x - gridLine, block.bottom);
    }
}

} // namespace pluvex
