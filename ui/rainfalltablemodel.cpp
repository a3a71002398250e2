#include "rainfalltablemodel.h"

namespace pluvex {

void RainfallTableModel::setList(const RainfallList &list, const QString &rainfallHeader, const QString &rateHeader)
{
    beginResetModel();
    m_list = list;
    m_headers[0] = rainfallHeader;
    m_headers[1] = rateHeader;
    endResetModel();
}

int RainfallTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_list.count() + 1);
}

int RainfallTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant RainfallTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    if (index.row() == 0)
        return m_headers[index.column()];
    // Only the rows in view are asked for: each text is made when it is shown.
    return index.column() == 0 ? m_list.name(index.row() - 1) : m_list.value(index.row() - 1);
}

Qt::ItemFlags RainfallTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace pluvex
