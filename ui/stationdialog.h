#pragma once

#include "core/stationcollectors.h"
#include "core/stationseries.h"

#include <QDialog>

class QSpinBox;
class QTableWidget;

namespace pluvex {

// Chooses a station and its years from the stations found in station files: number,
// position, first and last year, used and missing days; the years start at the selected
// station's latest 30.
class StationDialog : public QDialog
{
    Q_OBJECT

public:
    StationDialog(const QList<StationOverview> &stations, QWidget *parent);

    QString station() const;
    YearRange years() const;

private:
    void stationChosen();

    QList<StationOverview> m_stations;
    QTableWidget *m_table = nullptr;
    QSpinBox *m_firstYear = nullptr;
    QSpinBox *m_lastYear = nullptr;
};

} // namespace pluvex
