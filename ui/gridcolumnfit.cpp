#include "gridcolumnfit.h"

#include "rainfallgrid.h"

#include "core/textlines.h"

#include <algorithm>

namespace pluvex {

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
