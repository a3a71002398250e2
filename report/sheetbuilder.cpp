/*
 * Turns the sheet's numbers and facility names into printed strings, handing "." to each number
 * formatter so that the figures read the same in any locale.
 */
#include "sheetbuilder.h"

#include "core/facilitykind.h"
#include "core/numbers.h"
#include "reporttexts.h"

namespace pluvex::sheetfigures {

QString fixed(double value, int decimals)
{
    return formatFixed(value, decimals, QLatin1Char('.'));
}

QString general(double value)
{
    return formatGeneral(shownValue(value, 4), QLatin1Char('.'));
}

QString rate(double value)
{
    return formatRate(value, QLatin1Char('.'));
}

QString hectares(double area)
{
    // 10000 m² are one hm², so 25000 m² prints as 2.5.
    return formatGeneral(area / 10000, QLatin1Char('.'));
}

QString facilityName(const Facility &facility)
{
    const FacilityKindInfo &kind = facilityKindInfo(facility.kind);
    if (facility.kind == FacilityKind::Own)
        return sheetOwnFacility().arg(facility.name);
    return facility.name == kind.name ? kind.name : sheetWithinKind().arg(facility.name, kind.name);
}

QString numbered(qsizetype index, const Facility &facility)
{
    // The name is filled in last, so a "%1" typed in it is not taken for a placeholder.
    return sheetNumbered().arg(index + 1).arg(facilityName(facility));
}

QString zoneName(const QString &zone)
{
    return zone.isEmpty() ? sheetSite() : zone;
}

} // namespace pluvex::sheetfigures
