#pragma once

#include "textrowsmodel.h"

#include "core/volumeplan.h"

#include <QChar>
#include <QList>
#include <QStringList>

namespace pluvex {

// The facilities of the storage-volume dialog as typed: the kind (or a name of the designer's
// own), drainage zone, area in m² and effective depth in m or a volume in m³, the soil's
// permeability K in m/s with the effective infiltration area As in m² and the time ts in h,
// and a use or release rate in m³/d or an emptying time in h, and its SS removal rate in %
// (preset, when its kind is chosen, to the low end of the kind's range in 表4-1; the tooltip
// shows the range). The last columns show what the row counts: its storage Vs, its infiltration Wp and the time it
// takes to empty.
class FacilityTableModel : public TextRowsModel
{
    Q_OBJECT

public:
    enum Column {
        NameColumn,
        ZoneColumn,
        AreaColumn,
        DepthColumn,
        VolumeColumn,
        PermeabilityColumn,
        InfiltrationAreaColumn,
        InfiltrationHoursColumn,
        ReleaseRateColumn,
        EmptyingHoursColumn,
        SsRemovalColumn,
        CountedColumn,
        InfiltrationColumn,
        EmptyingTimeColumn,
    };

    explicit FacilityTableModel(QChar separator, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // A new row: the first kind of facility, nothing else filled in.
    void addFacility();
    void setFacilities(const QList<Facility> &facilities);

    // The facilities as numbers: a row with a volume takes it, else its area and depth. Throws
    // Error naming the row for an empty or wrong entry.
    QList<Facility> facilities() const;
    // The warnings of the rows that read (a storage not counted, K out of range, slow emptying),
    // each naming its row; rows that do not read are left to facilities().
    QStringList warnings() const;

protected:
    int cellEdited(QStringList &row, int column) override;

private:
    // The row as a facility; throws Error, in the program's words, for an entry that does not
    // read.
    Facility facilityAt(qsizetype row) const;
    QVariant shownFigure(const QModelIndex &index, int role) const;

    QChar m_separator;
};

} // namespace pluvex
