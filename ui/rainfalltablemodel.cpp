#include "rainfalltablemodel.h"

#include "core/numbers.h"

namespace pluvex {

void RainfallTableModel::setHeaders(const QString &rainfallHeader, const QString &rateHeader)
{
    m_headers[0] = rainfallHeader;
    m_headers[1] = rateHeader;
}

void RainfallTableModel::setSeries(const RainfallSeries &series, QChar separator, const QString &rainfallHeader,
                                   const QString &rateHeader)
{
    beginResetModel();
    m_series = series;
    m_separator = separator;
    m_result = CalculationResult();
    setHeaders(rainfallHeader, rateHeader);
    endResetModel();
}

void RainfallTableModel::setResult(const CalculationResult &result, QChar separator, const QString &rainfallHeader,
                                   const QString &rateHeader)
{
    beginResetModel();
    m_series.reset();
    m_result = result;
    m_separator = separator;
    setHeaders(rainfallHeader, rateHeader);
    endResetModel();
}

void RainfallTableModel::setSeparator(QChar separator)
{
    m_separator = separator;
    if (rowCount() > 1)
        emit dataChanged(index(1, 0), index(rowCount() - 1, 1), {Qt::DisplayRole});
}

GridRow RainfallTableModel::gridRow(int row) const
{
    const qsizetype i = row - 1;
    GridRow shown;
    if (m_series) {
        const qsizetype t = m_series->textOf(i);
        shown.rainfallText = m_series->name(i);
        shown.rateText = m_series->textValue(t);
        shown.rainfall = parseNumberUtf8(m_series->nameUtf8(t), m_separator);
        return shown;
    }
    shown.rainfallText = m_result.name(i);
    shown.rateText = valueText(m_result, i, m_separator);
    if (m_result.stage() == CalculationResult::Stage::Sorted) {
        const RainfallGroup &group = m_result.groups()[std::size_t(m_result.groupOf(i))];
        shown.rainfall = group.value;
        if (group.rate >= 0)
            shown.rate = group.rate / 100.0;
    } else {
        shown.rainfall = parseNumberUtf8(m_result.series().nameUtf8(m_result.text(i)), m_separator);
    }
    return shown;
}

int RainfallTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return int((m_series ? m_series->count() : m_result.count()) + 1);
}

int RainfallTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant RainfallTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    if (index.row() == 0)
        return m_headers[index.column()];
    // Only the rows in view are asked for: each text is made when it is shown.
    const qsizetype i = index.row() - 1;
    if (m_series)
        return index.column() == 0 ? m_series->name(i) : m_series->value(i);
    return index.column() == 0 ? m_result.name(i) : valueText(m_result, i, m_separator);
}

Qt::ItemFlags RainfallTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace pluvex
