#include "citydesignrainfall.h"

#include "citytexts.h"
#include "csvrecord.h"
#include "error.h"
#include "messagequote.h"
#include "numbers.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace pluvex {

namespace {

QStringView withoutCitySuffix(QStringView name)
{
    name = name.trimmed();
    if (name.size() > 1 && name.endsWith(QChar(u'市')))
        name.chop(1);
    return name;
}

// The rows of the shipped table; a table that does not read is a fault of the build.
QList<CityDesignRainfall> readTable()
{
    QFile file(QStringLiteral(":/guideline/citydesignrainfall.csv"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The table of cities is not in the program");
    QList<QByteArray> lines = file.readAll().split('\n');
    lines.removeFirst();
    QList<CityDesignRainfall> rows;
    for (const QByteArray &line : std::as_const(lines)) {
        if (line.isEmpty())
            continue;
        CsvFields fields(line);
        QByteArrayView field;
        CityDesignRainfall row;
        if (!fields.next(field))
            qFatal("A row of the table of cities has no city");
        row.city = QString::fromUtf8(field);
        for (double &rainfall : row.rainfall) {
            const std::optional<double> value =
                fields.next(field) ? parseNumberUtf8(field, QLatin1Char('.')) : std::nullopt;
            if (!value)
                qFatal("A row of the table of cities lacks a number");
            rainfall = *value;
        }
        rows.append(row);
    }
    return rows;
}

// The number of single-character insertions, deletions and substitutions from `a` to `b`.
qsizetype editDistance(QStringView a, QStringView b)
{
    std::vector<qsizetype> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

const std::array<double, 5> &cityTableRates()
{
    static const std::array<double, 5> rates{60, 70, 75, 80, 85};
    return rates;
}

const QList<CityDesignRainfall> &cityDesignRainfalls()
{
    static const QList<CityDesignRainfall> rows = readTable();
    return rows;
}

const CityDesignRainfall *cityNamed(QStringView name)
{
    const QStringView wanted = withoutCitySuffix(name);
    for (const CityDesignRainfall &row : cityDesignRainfalls()) {
        if (row.city == wanted)
            return &row;
    }
    return nullptr;
}

std::optional<double> cityDesignRainfall(const CityDesignRainfall &row, double rate)
{
    const std::array<double, 5> &rates = cityTableRates();
    for (std::size_t i = 0; i < rates.size(); ++i) {
        if (std::abs(rate - rates[i]) < 1e-9)
            return row.rainfall[i];
    }
    return std::nullopt;
}

void checkCityTableRate(double rate)
{
    const std::array<double, 5> &rates = cityTableRates();
    if (std::none_of(rates.begin(), rates.end(), [rate](double listed) { return std::abs(rate - listed) < 1e-9; }))
        throw Error(rateNotInCityTableMessage(rate));
}

std::vector<RatePoint> cityCurve(const CityDesignRainfall &row)
{
    // Far beyond any daily rainfall: the line from the last point to it is flat.
    constexpr double heldTo = 1e6;
    std::vector<RatePoint> curve{{0, 0}};
    for (std::size_t i = 0; i < row.rainfall.size(); ++i)
        curve.push_back({row.rainfall[i], cityTableRates()[i]});
    curve.push_back({heldTo, cityTableRates().back()});
    return curve;
}

QStringList nearestCityNames(QStringView name)
{
    const QStringView wanted = withoutCitySuffix(name);
    QStringList names;
    if (wanted.isEmpty())
        return names;
    for (const CityDesignRainfall &row : cityDesignRainfalls()) {
        if (row.city.contains(wanted) || wanted.contains(row.city))
            names.append(row.city);
    }
    if (names.isEmpty()) {
        qsizetype nearest = wanted.size();
        for (const CityDesignRainfall &row : cityDesignRainfalls())
            nearest = std::min(nearest, editDistance(wanted, row.city));
        // A name that shares no character with any city has no near one.
        if (nearest < wanted.size()) {
            for (const CityDesignRainfall &row : cityDesignRainfalls()) {
                if (editDistance(wanted, row.city) == nearest)
                    names.append(row.city);
            }
        }
    }
    return names.mid(0, 3);
}

QString unknownCityMessage(QStringView name)
{
    QString message = citytexts::unknownCity.arg(messageQuote(name.toString()));
    const QStringList near = nearestCityNames(name);
    if (!near.isEmpty())
        message += citytexts::nearestCities.arg(near.join(citytexts::citiesJoiner));
    return message;
}

QString rateNotInCityTableMessage(double rate)
{
    return citytexts::rateNotInTable.arg(formatGeneral(rate, QLatin1Char('.')) + QLatin1Char('%'));
}

} // namespace pluvex
