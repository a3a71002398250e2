#pragma once

#include "core/rainfalllist.h"

#include <QAbstractTableModel>

namespace pluvex {

// The grid's content: row 0 holds the two header texts as ordinary data, rows 1..n the
// names and values of the shown list. The model keeps its own (shared) copy of the list,
// so the shown rows never depend on a list that changes meanwhile.
class RainfallTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setList(const RainfallList &list, const QString &rainfallHeader, const QString &rateHeader);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    RainfallList m_list;
    QString m_headers[2];
};

} // namespace pluvex
