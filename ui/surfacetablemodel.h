#pragma once

#include "core/volumemethod.h"

#include <QAbstractTableModel>
#include <QChar>
#include <QList>
#include <QString>

namespace pluvex {

// The surfaces of the storage-volume dialog as typed: name, area in m², rainfall-runoff
// coefficient. Texts are kept as typed, so a wrong entry stays visible until corrected;
// surfaces() reads them. Choosing a name from the coefficient table sets the coefficient to the
// middle of its range.
class SurfaceTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, AreaColumn, CoefficientColumn };

    explicit SurfaceTableModel(QChar separator, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // A new row: the first kind of the table with its preset coefficient and no area.
    void addSurface();
    void removeSurface(int row);
    void setSurfaces(const QList<Surface> &surfaces);

    // The surfaces as numbers. Throws Error naming the row for an empty or wrong entry.
    QList<Surface> surfaces() const;

private:
    struct Row
    {
        QString texts[3];
    };
    QChar m_separator;
    QList<Row> m_rows;
};

} // namespace pluvex
