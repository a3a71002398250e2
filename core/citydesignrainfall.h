#pragma once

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

// The cities whose names are nearest to `name`: those that contain it or that it contains, else
// those fewest edits away; at most three, in the table's order.
QStringList nearestCityNames(QStringView name);

// The errors of a city or a rate that the table does not have, in the program's words.
QString unknownCityMessage(QStringView name);
QString rateNotInCityTableMessage(double rate);

} // namespace pluvex
