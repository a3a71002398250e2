#pragma once

#include <QString>

class QAbstractItemModel;
class QItemSelection;

namespace pluvex {

// The rows the selection touches, whole and in order, as the model shows them: one line per
// row, its cells separated by tabs, as a spreadsheet pastes them. Each row counts once however
// many of its cells are selected.
QString selectedRowsText(const QAbstractItemModel &model, const QItemSelection &selection);

} // namespace pluvex
