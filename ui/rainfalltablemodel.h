#pragma once

#include "core/calculationresult.h"

#include <QAbstractTableModel>

#include <optional>

namespace pluvex {

// A grid row as numbers, with the texts the grid shows: its rainfall (nothing for a text that
// is not a number) and its control rate in percent (nothing before it is rated).
struct GridRow
{
    QString rainfallText;
    QString rateText;
    std::optional<double> rainfall;
    std::optional<double> rate;
};

// The grid's content: row 0 holds the two header texts as ordinary data, rows 1..n the days
// of the loaded series or of a result. The model keeps its own (shared) copy of what it shows
// and formats a row only when the view asks for it.
class RainfallTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The loaded days with their value parts.
    void setSeries(const RainfallSeries &series, QChar separator, const QString &rainfallHeader,
                   const QString &rateHeader);
    // The rows of a result; rates are written with `separator`.
    void setResult(const CalculationResult &result, QChar separator, const QString &rainfallHeader,
                   const QString &rateHeader);

    // The regional settings name another decimal separator: the rows are written anew.
    void setSeparator(QChar separator);

    // Row `row` (1 and above) as numbers and texts.
    GridRow gridRow(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void setHeaders(const QString &rainfallHeader, const QString &rateHeader);

    std::optional<RainfallSeries> m_series;
    CalculationResult m_result;
    QChar m_separator = QLatin1Char('.');
    QString m_headers[2];
};

} // namespace pluvex
