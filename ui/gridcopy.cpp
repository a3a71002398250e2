#include "gridcopy.h"

#include <QAbstractItemModel>
#include <QItemSelection>

#include <algorithm>
#include <utility>
#include <vector>

namespace pluvex {

QString selectedRowsText(const QAbstractItemModel &model, const QItemSelection &selection)
{
    // The selection's ranges as spans of rows, merged: a range per row would cost millions
    // of entries on a whole grid.
    std::vector<std::pair<int, int>> spans;
    for (const QItemSelectionRange &range : selection)
        spans.emplace_back(range.top(), range.bottom());
    std::sort(spans.begin(), spans.end());
    QString text;
    int next = 0;
    const int columns = model.columnCount();
    for (const auto &[top, bottom] : spans) {
        for (int row = std::max(top, next); row <= bottom; ++row) {
            for (int column = 0; column < columns; ++column) {
                if (column > 0)
                    text += QLatin1Char('\t');
                text += model.data(model.index(row, column)).toString();
            }
            text += QLatin1Char('\n');
        }
        next = std::max(next, bottom + 1);
    }
    return text;
}

} // namespace pluvex
