#include "facilitytablemodel.h"

#include "uitexts.h"

#include "core/error.h"
#include "core/numbers.h"
#include "core/volumetexts.h"

namespace pluvex {

FacilityTableModel::FacilityTableModel(QChar separator, QObject *parent)
    : TextRowsModel({volumeuitexts::facilityHeader, volumeuitexts::zoneHeader, volumeuitexts::areaHeader,
                     volumeuitexts::depthHeader, volumeuitexts::volumeHeader},
                    parent)
    , m_separator(separator)
{
}

QVariant FacilityTableModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::TextAlignmentRole && index.column() >= AreaColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return TextRowsModel::data(index, role);
}

void FacilityTableModel::addFacility()
{
    addRow({facilityKindInfos().constFirst().name});
}

void FacilityTableModel::setFacilities(const QList<Facility> &facilities)
{
    QList<QStringList> texts;
    for (const Facility &facility : facilities) {
        // The name column chooses the kind: a facility of a listed kind shows the kind's name.
        const QString name = facility.kind == FacilityKind::Own ? facility.name : facilityKindInfo(facility.kind).name;
        if (facility.volume)
            texts.append({name, facility.zone, QString(), QString(), formatGeneral(*facility.volume, m_separator)});
        else
            texts.append({name, facility.zone, formatGeneral(facility.area, m_separator),
                          formatGeneral(facility.depth, m_separator), QString()});
    }
    setRows(texts);
}

QList<Facility> FacilityTableModel::facilities() const
{
    QList<Facility> facilities;
    for (qsizetype i = 0; i < rows().size(); ++i) {
        const QStringList &row = rows().at(i);
        try {
            if (row.at(NameColumn).isEmpty())
                throw Error(volumeuitexts::emptyFacilityName);
            Facility facility{row.at(NameColumn), row.at(ZoneColumn), 0, 0, std::nullopt};
            facility.kind = facilityKindNamed(facility.name).value_or(FacilityKind::Own);
            if (!row.at(VolumeColumn).isEmpty()) {
                facility.volume = typedQuantity(row.at(VolumeColumn), m_separator, volumetexts::storageNotANumber);
            } else {
                if (row.at(AreaColumn).isEmpty() || row.at(DepthColumn).isEmpty())
                    throw Error(volumeuitexts::emptyQuantity);
                facility.area = typedQuantity(row.at(AreaColumn), m_separator, volumetexts::areaNotANumber);
                facility.depth = typedQuantity(row.at(DepthColumn), m_separator, volumetexts::depthNotANumber);
            }
            checkFacility(facility);
            facilities.append(facility);
        } catch (const Error &error) {
            throw Error(volumeuitexts::facilityRowError.arg(i + 1).arg(error.message()));
        }
    }
    return facilities;
}

} // namespace pluvex
