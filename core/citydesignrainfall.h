#pragma once

#include "ratecurve.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace pluvex {

// The design rainfall that the guideline publishes for 31 cities (表F2-1, 附录2, p.65), from
// their daily rainfall of 1983–2012: for designers without a record of their own, and beside a
// computed curve for comparison. The table ships as data (resources/guideline/).
struct CityDesignRainfall
{
    QString city;
    // In mm, at the rates of cityTableRates(), in their order.
    std::array<double, 5> rainfall;
};

// The control rates in % that the table has: 60, 70, 75, 80 and 85.
const std::array<double, 5> &cityTableRates();

// The table's rows in its own order.
const QList<CityDesignRainfall> &cityDesignRainfalls();

// The row of a city by its name as the table writes it; a trailing 市 is ignored.
const CityDesignRainfall *cityNamed(QStringView name);

// The table's value at `rate` (% ), when the table has that rate.
std::optional<double> cityDesignRainfall(const CityDesignRainfall &row, double rate);

// Throws Error with rateNotInCityTableMessage when the table has no value at `rate`.
void checkCityTableRate(double rate);

// A row as a curve of rainfall in mm against rate for the volume method: 0 mm at 0 %, the five
// points, and 85 % held beyond the last. Between two points a rate lies on the straight line:
// the control rate rises ever more slowly with the rainfall, so the line lies below the true
// curve and an interpolated rate errs on the safe side, as does 85 % beyond its rainfall.
std::vector<RatePoint> cityCurve(const CityDesignRainfall &row);

// The cities whose names are nearest to `name`: those that contain it or that it contains, else
// those fewest edits away; at most three, in the table's order.
QStringList nearestCityNames(QStringView name);

// The errors of a city or a rate that the table does not have, in the program's words.
QString unknownCityMessage(QStringView name);
QString rateNotInCityTableMessage(double rate);

} // namespace pluvex
