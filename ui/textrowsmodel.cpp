#include "textrowsmodel.h"

namespace pluvex {

TextRowsModel::TextRowsModel(QStringList headers, QObject *parent)
    : QAbstractTableModel(parent)
    , m_headers(std::move(headers))
{
}

int TextRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TextRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant TextRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_rows.at(index.row()).value(index.column());
    return {};
}

QVariant TextRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section >= 0 && section < m_headers.size() ? QVariant(m_headers.at(section)) : QVariant();
}

Qt::ItemFlags TextRowsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return QAbstractTableModel::flags(index);
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool TextRowsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= m_rows.size())
        return false;
    QStringList &row = m_rows[index.row()];
    const QString text = value.toString().trimmed();
    if (row.at(index.column()) == text)
        return true;
    row[index.column()] = text;
    const int last = std::max(index.column(), cellEdited(row, index.column()));
    Q_EMIT dataChanged(index.siblingAtColumn(std::min(index.column(), last)), index.siblingAtColumn(last));
    return true;
}

int TextRowsModel::cellEdited(QStringList &, int column)
{
    return column;
}

void TextRowsModel::addRow(const QStringList &texts)
{
    QStringList row = texts;
    while (row.size() < m_headers.size())
        row.append(QString());
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    m_rows.append(row);
    endInsertRows();
}

void TextRowsModel::removeRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void TextRowsModel::setRows(const QList<QStringList> &rows)
{
    beginResetModel();
    m_rows.clear();
    for (QStringList row : rows) {
        while (row.size() < m_headers.size())
            row.append(QString());
        m_rows.append(row);
    }
    endResetModel();
}

} // namespace pluvex
