#pragma once

#include "textrowsmodel.h"

#include "core/volumemethod.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace pluvex {

// The surfaces of the storage-volume dialog as typed: name, area in m², rainfall-runoff
// coefficient and drainage zone. Choosing a kind of the coefficient table sets the coefficient
// to its preset; the coefficient's tooltip names the kind's range. A surface of the designer's
// own kind is given its class (绿地, 屋顶, …) for the 规划条件's rates.
class SurfaceTableModel : public TextRowsModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, AreaColumn, CoefficientColumn, ZoneColumn, ClassColumn };

    explicit SurfaceTableModel(QChar separator, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The class is typed only for a surface of the designer's own kind; a kind of the table
    // shows its own.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // A new row: the first kind of the table with its preset coefficient and no area.
    void addSurface();
    void setSurfaces(const QList<Surface> &surfaces);

    // The surfaces as numbers. Throws Error naming the row for an empty or wrong entry.
    QList<Surface> surfaces() const;
    // A warning for each surface of a known kind whose coefficient lies outside the kind's range;
    // rows that do not read are left to surfaces().
    QStringList coefficientWarnings() const;

protected:
    int cellEdited(QStringList &row, int column) override;

private:
    QChar m_separator;
};

// A kind's range as the dialog shows it: "0.80～0.90", or the single value "0.15".
QString coefficientRangeText(double low, double high, QChar separator);

} // namespace pluvex
