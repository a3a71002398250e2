#pragma once

#include "core/stationday.h"
#include "core/stationseries.h"

#include <QString>

#include <vector>

namespace pluvex {

// Station data as loaded: the station, its name (empty when the files give none), every day
// read for it, the years chosen and their series. The studies of the years start from here.
struct StationData
{
    QString station;
    QString name;
    std::vector<StationDay> days;
    YearRange years;
    StationSeries series;
};

} // namespace pluvex
