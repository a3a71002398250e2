#include "surfacetablemodel.h"

#include "volumetexts.h"

#include "core/error.h"
#include "core/numbers.h"
#include "core/runofftable.h"

namespace pluvex {

SurfaceTableModel::SurfaceTableModel(QChar separator, QObject *parent)
    : QAbstractTableModel(parent)
    , m_separator(separator)
{
}

int SurfaceTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SurfaceTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant SurfaceTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return row.texts[index.column()];
    if (role == Qt::ToolTipRole && index.column() == CoefficientColumn) {
        if (const SurfaceKind *kind = surfaceKindNamed(row.texts[NameColumn]))
            return volumetexts::coefficientRange.arg(formatFixed(kind->low, 2, m_separator),
                                                     formatFixed(kind->high, 2, m_separator));
    }
    if (role == Qt::TextAlignmentRole && index.column() != NameColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant SurfaceTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const QString headers[3] = {volumetexts::nameHeader, volumetexts::areaHeader, volumetexts::coefficientHeader};
    return section >= 0 && section < 3 ? QVariant(headers[section]) : QVariant();
}

Qt::ItemFlags SurfaceTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return QAbstractTableModel::flags(index);
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool SurfaceTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= m_rows.size())
        return false;
    Row &row = m_rows[index.row()];
    const QString text = value.toString().trimmed();
    if (row.texts[index.column()] == text)
        return true;
    row.texts[index.column()] = text;
    QModelIndex last = index;
    if (index.column() == NameColumn) {
        if (const SurfaceKind *kind = surfaceKindNamed(text)) {
            row.texts[CoefficientColumn] = formatGeneral(kind->preset(), m_separator);
            last = index.siblingAtColumn(CoefficientColumn);
        }
    }
    Q_EMIT dataChanged(index, last);
    return true;
}

void SurfaceTableModel::addSurface()
{
    const SurfaceKind &kind = surfaceKinds().constFirst();
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    m_rows.append(Row{{kind.name, QString(), formatGeneral(kind.preset(), m_separator)}});
    endInsertRows();
}

void SurfaceTableModel::removeSurface(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void SurfaceTableModel::setSurfaces(const QList<Surface> &surfaces)
{
    beginResetModel();
    m_rows.clear();
    for (const Surface &surface : surfaces)
        m_rows.append(Row{{surface.name, formatGeneral(surface.area, m_separator),
                        formatGeneral(surface.coefficient, m_separator)}});
    endResetModel();
}

QList<Surface> SurfaceTableModel::surfaces() const
{
    QList<Surface> surfaces;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows.at(i);
        try {
            if (row.texts[NameColumn].isEmpty())
                throw Error(volumetexts::emptyName);
            if (row.texts[AreaColumn].isEmpty())
                throw Error(volumetexts::emptyArea);
            if (row.texts[CoefficientColumn].isEmpty())
                throw Error(volumetexts::emptyCoefficient);
            const Surface surface{row.texts[NameColumn], toNumber(row.texts[AreaColumn], m_separator),
                                  toNumber(row.texts[CoefficientColumn], m_separator)};
            catchmentOf({surface});
            surfaces.append(surface);
        } catch (const Error &error) {
            throw Error(volumetexts::rowError.arg(i + 1).arg(error.message()));
        }
    }
    return surfaces;
}

} // namespace pluvex
