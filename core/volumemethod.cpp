#include "volumemethod.h"

#include "error.h"
#include "messagequote.h"
#include "numbers.h"
#include "rainunit.h"
#include "typednumber.h"
#include "volumetexts.h"

#include <cmath>

namespace pluvex {

double shownValue(double value, int decimals)
{
    // A value whose scaled digits lie clear of a half, by far more than the rule's rounding to
    // 15 significant digits can move them, rounds as the scaled value does; the quotient of
    // the whole number and the power of ten is the double nearest to the shown text, as
    // reading it gives. Other values go through the text.
    if (decimals >= 0 && decimals <= 15) {
        const double scale = powerOfTen(decimals);
        const double scaled = std::fabs(value) * scale;
        if (scaled < 1e11 && std::fabs(scaled - std::floor(scaled) - 0.5) > 1e-3) {
            const double whole = std::floor(scaled + 0.5);
            return whole == 0 ? 0.0 : std::copysign(whole / scale, value);
        }
    }
    return *parseNumber(formatFixed(value, decimals, QLatin1Char('.')), QLatin1Char('.'));
}

double roundedUp(double value, int decimals)
{
    const double exact = shownValue(value, decimals + 6);
    const double shown = shownValue(exact, decimals);
    return shown >= exact ? shown : shownValue(shown + std::pow(10.0, -decimals), decimals);
}

double typedQuantity(QStringView text, QChar separator, const QString &notANumber)
{
    const std::optional<double> value = parseNumber(halfWidthText(text), separator);
    if (!value)
        throw Error(notANumber.arg(text));
    return *value;
}

double checkedArea(double area, const QString &typed)
{
    if (!(area > 0))
        throw Error(volumetexts::areaNotPositive.arg(typed));
    if (!(area >= MinArea && area <= MaxArea))
        throw Error(volumetexts::areaOutOfRange.arg(typed));
    return area;
}

double checkedCoefficient(double coefficient, const QString &typed)
{
    if (!(coefficient >= 0 && coefficient <= 1))
        throw Error(volumetexts::coefficientOutOfRange.arg(typed));
    return coefficient;
}

double checkedStorage(double storage, const QString &typed)
{
    if (!(storage > 0))
        throw Error(volumetexts::storageNotPositive.arg(typed));
    if (!(storage >= MinStorage && storage <= MaxStorage))
        throw Error(volumetexts::storageOutOfRange.arg(typed));
    return storage;
}

Catchment catchmentOf(double area, double coefficient)
{
    const QString general = formatGeneral(area, QLatin1Char('.'));
    checkedArea(area, general);
    checkedCoefficient(coefficient, formatGeneral(coefficient, QLatin1Char('.')));
    return {area, shownValue(coefficient, 3)};
}

Catchment catchmentOf(const QList<Surface> &surfaces)
{
    CatchmentSum sum;
    for (qsizetype i = 0; i < surfaces.size(); ++i)
        sum.add(surfaces.at(i), i + 1);
    return sum.catchment();
}

void CatchmentSum::add(const Surface &surface, qsizetype number)
{
    const auto name = [&surface] { return messageQuote(surface.name); };
    const auto general = [](double value) { return formatGeneral(value, QLatin1Char('.')); };
    if (surface.name.trimmed().isEmpty())
        throw Error(volumetexts::surfaceWithoutName.arg(number));
    if (!(surface.area > 0))
        throw Error(volumetexts::surfaceAreaNotPositive.arg(name(), general(surface.area)));
    if (!(surface.area >= MinArea && surface.area <= MaxArea))
        throw Error(volumetexts::surfaceAreaOutOfRange.arg(name(), general(surface.area)));
    if (!(surface.coefficient >= 0 && surface.coefficient <= 1))
        throw Error(volumetexts::surfaceCoefficientOutOfRange.arg(name(), general(surface.coefficient)));
    // Each area is at most MaxArea, so the sums stay finite until they are checked.
    m_area += surface.area;
    m_runoff += surface.area * surface.coefficient;
    ++m_count;
    if (m_area > MaxArea)
        throw Error(volumetexts::totalAreaOutOfRange);
}

Catchment CatchmentSum::catchment() const
{
    if (m_count == 0)
        throw Error(volumetexts::noSurfaces);
    return {m_area, shownValue(m_runoff / m_area, 3)};
}

std::vector<RatePoint> millimetreCurve(std::vector<RatePoint> curve, quint8 unit)
{
    if (unit == RainUnitTenthMillimetre) {
        for (RatePoint &point : curve)
            point.rainfall /= 10;
    }
    return curve;
}

double designRainfall(const std::vector<RatePoint> &curveMm, double rate, bool rising)
{
    const double exact = readOff(curveMm, ReadOffKind::DesignRainfall, rate, rising);
    if (!(exact > 0))
        throw Error(volumetexts::noDesignRainfall.arg(formatRate(rate, QLatin1Char('.'))));
    return roundedUp(exact, 2);
}

StorageVolume storageVolume(const std::vector<RatePoint> &curveMm, double rate, const Catchment &catchment, bool rising)
{
    return storageVolumeAt(rate, designRainfall(curveMm, rate, rising), catchment);
}

StorageVolume storageVolumeAt(double rate, double rainfall, const Catchment &catchment)
{
    const double volume = rainfall * catchment.coefficient * catchment.area / 1000;
    // A rainfall near the largest double times a large site overflows.
    if (!std::isfinite(volume))
        throw Error(volumetexts::volumeOverflow.arg(formatRate(rate, QLatin1Char('.'))));
    return {rate, rainfall, roundedUp(volume, 2)};
}

PlanCheck planCheck(const std::vector<RatePoint> &curveMm, double storage, const Catchment &catchment, bool rising)
{
    if (!(catchment.coefficient > 0))
        throw Error(volumetexts::zeroCoefficient);
    const double rainfall = shownValue(storage * 1000 / (catchment.coefficient * catchment.area), 2);
    return {storage, rainfall, readOff(curveMm, ReadOffKind::ControlRate, rainfall, rising)};
}

bool meetsVolume(double provided, double required)
{
    return std::llround(shownValue(provided, 2) * 100) >= std::llround(shownValue(required, 2) * 100);
}

QString storageVolumeLine(const StorageVolume &volume)
{
    return formatFixed(volume.rainfall, 2, QLatin1Char('.')) + QLatin1Char(',') +
           formatFixed(volume.volume, 2, QLatin1Char('.'));
}

QString planCheckLine(const PlanCheck &check)
{
    return formatFixed(check.rainfall, 2, QLatin1Char('.')) + QLatin1Char(',') + formatRate(check.rate, QLatin1Char('.'));
}

} // namespace pluvex
