#include "facilitytablemodel.h"

#include "uitexts.h"

#include "core/error.h"
#include "core/facilitykind.h"
#include "core/numbers.h"
#include "core/planindicators.h"
#include "core/volumetexts.h"

#include <QBrush>
#include <QColor>

namespace pluvex {

namespace ui = volumeuitexts;

namespace {

// The figures a row shows, in grey: the user reads them, never types them.
const QColor figureBackground(240, 240, 240);
const QColor slowColour(0xa0, 0x50, 0x00);
const QColor tooSlowColour(0xc0, 0x00, 0x00);

bool isFigure(int column)
{
    return column >= FacilityTableModel::CountedColumn;
}

} // namespace

FacilityTableModel::FacilityTableModel(QChar separator, QObject *parent)
    : TextRowsModel({ui::facilityHeader, ui::zoneHeader, ui::areaHeader, ui::depthHeader, ui::volumeHeader,
                     ui::permeabilityHeader, ui::infiltrationAreaHeader, ui::infiltrationHoursHeader,
                     ui::releaseRateHeader, ui::emptyingHoursHeader, ui::ssRemovalHeader, ui::countedHeader,
                     ui::infiltrationHeader, ui::emptyingTimeHeader},
                    parent),
      m_separator(separator)
{
}

QVariant FacilityTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole && index.column() >= AreaColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (isFigure(index.column()))
        return shownFigure(index, role);
    if (role == Qt::ToolTipRole && index.column() == NameColumn) {
        const QString &name = rows().at(index.row()).at(NameColumn);
        const FacilityKindInfo &kind = facilityKindInfo(facilityKindNamed(name).value_or(FacilityKind::Own));
        const QString rule = kind.page.isEmpty() ? kind.rule : ui::ruleWithPage.arg(kind.rule, kind.page);
        return ui::kindHint.arg(kind.kind == FacilityKind::Own ? name : kind.name, contributionText(kind.contribution),
                                rule);
    }
    if (index.column() == SsRemovalColumn && (role == Qt::DisplayRole || role == Qt::ForegroundRole) &&
        rows().at(index.row()).at(SsRemovalColumn).isEmpty()) {
        // Left empty, a kind of 表4-1 counts with its range's low end: shown in grey.
        const std::optional<PercentRange> range =
            ssRemovalRange(facilityKindNamed(rows().at(index.row()).at(NameColumn)).value_or(FacilityKind::Own));
        if (!range)
            return {};
        return role == Qt::DisplayRole ? QVariant(formatGeneral(range->low, m_separator)) : QVariant(QBrush(Qt::gray));
    }
    if (role == Qt::ToolTipRole && index.column() == SsRemovalColumn) {
        const QString &name = rows().at(index.row()).at(NameColumn);
        const std::optional<PercentRange> range = ssRemovalRange(facilityKindNamed(name).value_or(FacilityKind::Own));
        if (!range)
            return ui::ssNoRangeHint;
        return ui::ssRangeHint.arg(
            ui::coefficientRange.arg(formatGeneral(range->low, m_separator), formatGeneral(range->high, m_separator)),
            formatGeneral(range->low, m_separator));
    }
    if (role == Qt::ForegroundRole && index.column() == PermeabilityColumn) {
        const std::optional<double> k = parseNumber(rows().at(index.row()).at(PermeabilityColumn), m_separator);
        if (k && !(*k >= 1e-6 && *k <= 1e-3))
            return QBrush(slowColour);
    }
    return TextRowsModel::data(index, role);
}

QVariant FacilityTableModel::shownFigure(const QModelIndex &index, int role) const
{
    if (role == Qt::BackgroundRole)
        return QBrush(figureBackground);
    if (role != Qt::DisplayRole && role != Qt::ForegroundRole && role != Qt::ToolTipRole)
        return {};
    Facility facility;
    try {
        facility = facilityAt(index.row());
    } catch (const Error &error) {
        return role == Qt::ToolTipRole ? QVariant(error.message()) : QVariant();
    }
    const FacilityKindInfo &kind = facilityKindInfo(facility.kind);
    const bool counted = kind.contribution != FacilityContribution::NotCounted;
    const std::optional<double> hours = facility.emptyingTime();
    if (role == Qt::ForegroundRole) {
        if (index.column() != EmptyingTimeColumn || !counted || !hours || *hours <= 24)
            return {};
        return QBrush(*hours > 36 ? tooSlowColour : slowColour);
    }
    if (role == Qt::ToolTipRole) {
        if (!counted)
            return ui::ruleWithPage.arg(kind.rule, kind.page);
        if (index.column() == EmptyingTimeColumn && !hours)
            return ui::withinDayHint;
        return {};
    }
    switch (index.column()) {
    case CountedColumn:
        if (kind.contribution == FacilityContribution::NotCounted ||
            kind.contribution == FacilityContribution::InfiltrationOnly)
            return ui::notCountedCell;
        return formatFixed(facility.countedVolume(), 2, m_separator);
    case InfiltrationColumn:
        if (!counted)
            return ui::notCountedCell;
        return facility.permeability ? formatFixed(facility.infiltrationVolume(), 2, m_separator) : QString();
    default:
        // Nothing to empty: the storage is not counted, or only what infiltrates is.
        if (!counted || !(facility.countedVolume() > 0))
            return ui::none;
        return hours ? formatFixed(*hours, 2, m_separator) : ui::withinDay;
    }
}

QVariant FacilityTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole)
        return ui::facilityColumnHints.value(section);
    return TextRowsModel::headerData(section, orientation, role);
}

Qt::ItemFlags FacilityTableModel::flags(const QModelIndex &index) const
{
    if (index.isValid() && isFigure(index.column()))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return TextRowsModel::flags(index);
}

bool FacilityTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || isFigure(index.column()) || !TextRowsModel::setData(index, value, role))
        return false;
    // A row's figures follow each of its entries.
    Q_EMIT dataChanged(index.siblingAtColumn(CountedColumn), index.siblingAtColumn(EmptyingTimeColumn));
    return true;
}

int FacilityTableModel::cellEdited(QStringList &row, int column)
{
    if (column != NameColumn)
        return column;
    // A kind chosen offers its SS rate: the low end of its range, the cautious choice.
    const std::optional<PercentRange> range =
        ssRemovalRange(facilityKindNamed(row.at(NameColumn)).value_or(FacilityKind::Own));
    while (row.size() <= SsRemovalColumn)
        row.append(QString());
    row[SsRemovalColumn] = range ? formatGeneral(range->low, m_separator) : QString();
    return SsRemovalColumn;
}

void FacilityTableModel::addFacility()
{
    QStringList row{facilityKindInfos().constFirst().name};
    cellEdited(row, NameColumn);
    addRow(row);
}

void FacilityTableModel::setFacilities(const QList<Facility> &facilities)
{
    const auto text = [this](const std::optional<double> &value) {
        return value ? formatGeneral(*value, m_separator) : QString();
    };
    QList<QStringList> texts;
    for (const Facility &facility : facilities) {
        // The name column chooses the kind: a facility of a listed kind shows the kind's name.
        QStringList row{facility.kind == FacilityKind::Own ? facility.name : facilityKindInfo(facility.kind).name,
                        facility.zone};
        if (facility.volume)
            row << QString() << QString() << text(facility.volume);
        else
            row << text(facility.area) << text(facility.depth) << QString();
        // ts is shown where it was set apart from its usual 2 h, or where it counts.
        const bool hoursShown = facility.permeability || facility.infiltrationHours != 2;
        row << text(facility.permeability) << text(facility.infiltrationArea)
            << (hoursShown ? text(facility.infiltrationHours) : QString()) << text(facility.releaseRate)
            << text(facility.emptyingHours) << text(facility.ssRemoval);
        texts.append(row);
    }
    setRows(texts);
}

Facility FacilityTableModel::facilityAt(qsizetype i) const
{
    const QStringList &row = rows().at(i);
    const auto optional = [this, &row](int column, const QString &notANumber) -> std::optional<double> {
        if (row.at(column).isEmpty())
            return std::nullopt;
        return typedQuantity(row.at(column), m_separator, notANumber);
    };
    if (row.at(NameColumn).isEmpty())
        throw Error(ui::emptyFacilityName);
    Facility facility;
    facility.name = row.at(NameColumn);
    facility.zone = row.at(ZoneColumn);
    facility.kind = facilityKindNamed(facility.name).value_or(FacilityKind::Own);
    if (!row.at(VolumeColumn).isEmpty()) {
        facility.volume = typedQuantity(row.at(VolumeColumn), m_separator, volumetexts::storageNotANumber);
    } else {
        if (row.at(AreaColumn).isEmpty() || row.at(DepthColumn).isEmpty())
            throw Error(ui::emptyQuantity);
        facility.area = typedQuantity(row.at(AreaColumn), m_separator, volumetexts::areaNotANumber);
        facility.depth = typedQuantity(row.at(DepthColumn), m_separator, volumetexts::depthNotANumber);
    }
    facility.permeability = optional(PermeabilityColumn, ui::permeabilityNotANumber);
    facility.infiltrationArea = optional(InfiltrationAreaColumn, ui::infiltrationAreaNotANumber);
    facility.infiltrationHours = optional(InfiltrationHoursColumn, ui::infiltrationHoursNotANumber).value_or(2);
    facility.releaseRate = optional(ReleaseRateColumn, ui::releaseRateNotANumber);
    facility.emptyingHours = optional(EmptyingHoursColumn, ui::emptyingHoursNotANumber);
    facility.ssRemoval = optional(SsRemovalColumn, ui::ssNotANumber);
    if (facility.ssRemoval && !(*facility.ssRemoval >= 0 && *facility.ssRemoval <= 100))
        throw Error(ui::ssOutOfRange.arg(row.at(SsRemovalColumn)));
    checkFacility(facility);
    return facility;
}

QList<Facility> FacilityTableModel::facilities() const
{
    QList<Facility> facilities;
    for (qsizetype i = 0; i < rows().size(); ++i) {
        try {
            facilities.append(facilityAt(i));
        } catch (const Error &error) {
            throw Error(ui::facilityRowError.arg(i + 1).arg(error.message()));
        }
    }
    return facilities;
}

QStringList FacilityTableModel::warnings() const
{
    QStringList warnings;
    for (qsizetype i = 0; i < rows().size(); ++i) {
        try {
            for (const QString &warning : facilityWarnings(facilityAt(i)))
                warnings.append(ui::facilityRowWarning.arg(i + 1).arg(warning));
        } catch (const Error &) {
            // A row that does not read is named by facilities().
        }
    }
    return warnings;
}

} // namespace pluvex
