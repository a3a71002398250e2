#include "surfacetablemodel.h"

#include "uitexts.h"

#include "core/error.h"
#include "core/numbers.h"
#include "core/runofftable.h"
#include "core/volumetexts.h"

namespace pluvex {

QString coefficientRangeText(double low, double high, QChar separator)
{
    if (low == high)
        return formatFixed(low, 2, separator);
    return volumeuitexts::coefficientRange.arg(formatFixed(low, 2, separator), formatFixed(high, 2, separator));
}

SurfaceTableModel::SurfaceTableModel(QChar separator, QObject *parent)
    : TextRowsModel({volumeuitexts::nameHeader, volumeuitexts::areaHeader, volumeuitexts::coefficientHeader,
                     volumeuitexts::zoneHeader, volumeuitexts::classHeader},
                    parent),
      m_separator(separator)
{
}

QVariant SurfaceTableModel::data(const QModelIndex &index, int role) const
{
    if (index.isValid() && index.row() < rowCount() && role == Qt::ToolTipRole && index.column() == CoefficientColumn) {
        if (const SurfaceKind *kind = surfaceKindNamed(rows().at(index.row()).at(NameColumn)))
            return volumeuitexts::rangeHint.arg(coefficientRangeText(kind->low, kind->high, m_separator));
    }
    if (index.isValid() && index.row() < rowCount() && index.column() == ClassColumn) {
        const SurfaceKind *kind = surfaceKindNamed(rows().at(index.row()).at(NameColumn));
        if (kind && (role == Qt::DisplayRole || role == Qt::EditRole))
            return volumeuitexts::surfaceClassNames.value(int(kind->surfaceClass));
        if (role == Qt::ToolTipRole)
            return volumeuitexts::classHint;
    }
    if (role == Qt::TextAlignmentRole && (index.column() == AreaColumn || index.column() == CoefficientColumn))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return TextRowsModel::data(index, role);
}

Qt::ItemFlags SurfaceTableModel::flags(const QModelIndex &index) const
{
    if (index.isValid() && index.row() < rowCount() && index.column() == ClassColumn &&
        surfaceKindNamed(rows().at(index.row()).at(NameColumn)))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return TextRowsModel::flags(index);
}

int SurfaceTableModel::cellEdited(QStringList &row, int column)
{
    if (column == NameColumn) {
        if (const SurfaceKind *kind = surfaceKindNamed(row.at(NameColumn))) {
            row[CoefficientColumn] = formatGeneral(kind->preset(), m_separator);
            return CoefficientColumn;
        }
    }
    return column;
}

void SurfaceTableModel::addSurface()
{
    const SurfaceKind &kind = surfaceKinds().constFirst();
    addRow({kind.name, QString(), formatGeneral(kind.preset(), m_separator), QString(), QString()});
}

void SurfaceTableModel::setSurfaces(const QList<Surface> &surfaces)
{
    QList<QStringList> texts;
    for (const Surface &surface : surfaces)
        texts.append(
            {surface.name, formatGeneral(surface.area, m_separator), formatGeneral(surface.coefficient, m_separator),
             surface.zone,
             surface.surfaceClass ? volumeuitexts::surfaceClassNames.value(int(*surface.surfaceClass)) : QString()});
    setRows(texts);
}

QList<Surface> SurfaceTableModel::surfaces() const
{
    QList<Surface> surfaces;
    for (qsizetype i = 0; i < rows().size(); ++i) {
        const QStringList &row = rows().at(i);
        try {
            if (row.at(NameColumn).isEmpty())
                throw Error(volumeuitexts::emptyName);
            if (row.at(AreaColumn).isEmpty())
                throw Error(volumeuitexts::emptyArea);
            if (row.at(CoefficientColumn).isEmpty())
                throw Error(volumeuitexts::emptyCoefficient);
            Surface surface{row.at(NameColumn),
                            typedQuantity(row.at(AreaColumn), m_separator, volumetexts::areaNotANumber),
                            typedQuantity(row.at(CoefficientColumn), m_separator, volumetexts::coefficientNotANumber),
                            row.at(ZoneColumn)};
            const QString typedClass = row.value(ClassColumn).trimmed();
            if (!surfaceKindNamed(surface.name) && !typedClass.isEmpty()) {
                const qsizetype index = volumeuitexts::surfaceClassNames.indexOf(typedClass);
                if (index < 0)
                    throw Error(volumeuitexts::unknownClass.arg(typedClass));
                surface.surfaceClass = SurfaceClass(index);
            }
            catchmentOf({surface});
            surfaces.append(surface);
        } catch (const Error &error) {
            throw Error(volumeuitexts::surfaceRowError.arg(i + 1).arg(error.message()));
        }
    }
    return surfaces;
}

QStringList SurfaceTableModel::coefficientWarnings() const
{
    QStringList warnings;
    for (qsizetype i = 0; i < rows().size(); ++i) {
        const QStringList &row = rows().at(i);
        const SurfaceKind *kind = surfaceKindNamed(row.at(NameColumn));
        const std::optional<double> coefficient = parseNumber(row.at(CoefficientColumn), m_separator);
        if (kind && coefficient && !kind->holds(*coefficient))
            warnings.append(volumeuitexts::outOfRange.arg(i + 1).arg(kind->name, row.at(CoefficientColumn),
                                                                     coefficientRangeText(kind->low, kind->high,
                                                                                          m_separator)));
    }
    return warnings;
}

} // namespace pluvex
