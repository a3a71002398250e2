#pragma once

#include "textrowsmodel.h"

#include "core/volumeplan.h"

#include <QChar>
#include <QList>

namespace pluvex {

// The facilities of the storage-volume dialog as typed: name, drainage zone, area in m² and
// effective depth in m, or a volume in m³.
class FacilityTableModel : public TextRowsModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, ZoneColumn, AreaColumn, DepthColumn, VolumeColumn };

    explicit FacilityTableModel(QChar separator, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // A new row: the first kind of facility, nothing else filled in.
    void addFacility();
    void setFacilities(const QList<Facility> &facilities);

    // The facilities as numbers: a row with a volume takes it, else its area and depth. Throws
    // Error naming the row for an empty or wrong entry.
    QList<Facility> facilities() const;

private:
    QChar m_separator;
};

} // namespace pluvex
