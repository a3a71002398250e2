#pragma once

#include "core/stationcollectors.h"
#include "core/stationseries.h"

#include <QDialog>

class QSpinBox;
class QTableWidget;

namespace pluvex {

// Chooses a station and its years from the stations found in station files: number, name
// (where the files give names), position, first and last year, used and missing days; the years start at the selected
// station's latest 30.
class StationDialog : public QDialog
{
    Q_OBJECT

public:
    StationDialog(const QList<StationOverview> &stations, QWidget *parent);

    QString station() const;
    // The chosen station's name, empty when the files give none.
    QString stationName() const;
    YearRange years() const;

private:
    void stationChosen();

    QList<StationOverview> m_stations;
    QTableWidget *m_table = nullptr;
    QSpinBox *m_firstYear = nullptr;
    QSpinBox *m_lastYear = nullptr;
};

} // namespace pluvex
