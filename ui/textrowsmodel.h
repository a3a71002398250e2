#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

namespace pluvex {

// A table whose cells are texts as typed, every cell editable: a wrong entry stays visible
// until it is corrected, and the owner reads the rows as numbers. The base of the dialog's
// surfaces and facilities.
class TextRowsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    TextRowsModel(QStringList headers, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    void addRow(const QStringList &texts);
    void removeRow(int row);
    void setRows(const QList<QStringList> &rows);
    const QList<QStringList> &rows() const { return m_rows; }

protected:
    // After the user changed a cell: may change other cells of the row, and returns the last
    // column it changed.
    virtual int cellEdited(QStringList &row, int column);

private:
    QStringList m_headers;
    QList<QStringList> m_rows;
};

} // namespace pluvex
