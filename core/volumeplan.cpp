#include "volumeplan.h"

#include "error.h"
#include "facilitytexts.h"
#include "numbers.h"
#include "volumetexts.h"

#include <algorithm>

namespace pluvex {

double Facility::effectiveVolume() const
{
    return shownValue(volume ? *volume : area * depth, 2);
}

double Facility::countedVolume() const
{
    const FacilityContribution contribution = facilityKindInfo(kind).contribution;
    return contribution == FacilityContribution::Storage || contribution == FacilityContribution::Own
               ? effectiveVolume()
               : 0;
}

double Facility::infiltrationVolume() const
{
    if (!permeability || !infiltrationArea || facilityKindInfo(kind).contribution == FacilityContribution::NotCounted)
        return 0;
    return shownValue(*permeability * *infiltrationArea * infiltrationHours * 3600, 2);
}

std::optional<double> Facility::emptyingPerDay() const
{
    if (permeability && infiltrationArea)
        return *permeability * *infiltrationArea * 86400;
    if (releaseRate)
        return *releaseRate;
    if (emptyingHours)
        return countedVolume() * 24 / *emptyingHours;
    return std::nullopt;
}

std::optional<double> Facility::emptyingTime() const
{
    if (emptyingHours)
        return *emptyingHours;
    const std::optional<double> perDay = emptyingPerDay();
    if (!perDay)
        return std::nullopt;
    return countedVolume() * 24 / *perDay;
}

QStringList facilityWarnings(const Facility &facility)
{
    const FacilityKindInfo &info = facilityKindInfo(facility.kind);
    QStringList warnings;
    if (info.contribution == FacilityContribution::NotCounted)
        warnings.append(facilitytexts::notCountedNote.arg(facility.name, info.name, info.rule));
    if (facility.permeability && !(*facility.permeability >= 1e-6 && *facility.permeability <= 1e-3))
        warnings.append(facilitytexts::permeabilityOutOfRange.arg(facility.name,
                                                                   formatGeneral(*facility.permeability, QLatin1Char('.'))));
    if (info.contribution != FacilityContribution::NotCounted) {
        if (const std::optional<double> hours = facility.emptyingTime()) {
            if (*hours > 24)
                warnings.append(facilitytexts::over24Hours);
            if (*hours > 36)
                warnings.append(facilitytexts::over36Hours);
        }
    }
    return warnings;
}

void checkFacility(const Facility &facility)
{
    const auto positive = [&facility](double value, const QString &message) {
        if (!(value > 0))
            throw Error(message.arg(facility.name, formatGeneral(value, QLatin1Char('.'))));
    };
    if (facility.name.trimmed().isEmpty())
        throw Error(volumetexts::facilityWithoutName);
    if (facility.volume) {
        positive(*facility.volume, volumetexts::facilityVolumeNotPositive);
    } else {
        positive(facility.area, volumetexts::facilityAreaNotPositive);
        positive(facility.depth, volumetexts::facilityDepthNotPositive);
    }
    if (facility.permeability.has_value() != facility.infiltrationArea.has_value())
        throw Error(facilitytexts::infiltrationNeedsBoth.arg(facility.name));
    if (facility.permeability) {
        if (!facilityKindInfo(facility.kind).infiltrates)
            throw Error(facilitytexts::notInfiltrating.arg(facility.name, facilityKindInfo(facility.kind).name));
        positive(*facility.permeability, facilitytexts::permeabilityNotPositive);
        positive(*facility.infiltrationArea, facilitytexts::infiltrationAreaNotPositive);
    }
    positive(facility.infiltrationHours, facilitytexts::infiltrationHoursNotPositive);
    if (facility.releaseRate)
        positive(*facility.releaseRate, facilitytexts::releaseRateNotPositive);
    if (facility.emptyingHours)
        positive(*facility.emptyingHours, facilitytexts::emptyingHoursNotPositive);
    if (int(facility.permeability.has_value()) + int(facility.releaseRate.has_value()) +
            int(facility.emptyingHours.has_value()) >
        1)
        throw Error(facilitytexts::oneEmptying.arg(facility.name));
}

bool PlanChecks::meets() const
{
    for (const ZoneCheck &zone : zones) {
        if (!zone.meets())
            return false;
    }
    return site.meets();
}

QStringList zonesOf(const QList<Surface> &surfaces)
{
    QStringList zones;
    for (const Surface &surface : surfaces) {
        if (!surface.zone.isEmpty() && !zones.contains(surface.zone))
            zones.append(surface.zone);
    }
    return zones;
}

namespace {

ZoneCheck zoneCheck(const std::vector<RatePoint> &curveMm, double rate, const QString &zone,
                    const QList<Surface> &surfaces, const QList<Facility> &facilities, std::optional<double> provided)
{
    const Catchment catchment = catchmentOf(surfaces);
    ZoneCheck check{zone, catchment, storageVolume(curveMm, rate, catchment), provided, std::nullopt};
    if (!facilities.isEmpty()) {
        for (const Facility &facility : facilities) {
            check.storage += facility.countedVolume();
            check.infiltration += facility.infiltrationVolume();
        }
        check.storage = shownValue(check.storage, 2);
        check.infiltration = shownValue(check.infiltration, 2);
        check.provided = shownValue(check.storage + check.infiltration, 2);
    } else if (provided) {
        check.storage = *provided;
    }
    if (check.provided && *check.provided > 0 && catchment.coefficient > 0)
        check.achieved = planCheck(curveMm, *check.provided, catchment);
    return check;
}

// The site of zones: its required and provided storage are theirs added up, its rate their
// rates weighted by F·φ.
void weightZones(const std::vector<RatePoint> &curveMm, ZoneCheck &site, const std::vector<ZoneCheck> &zones)
{
    double storage = 0;
    double infiltration = 0;
    double weighted = 0;
    double weights = 0;
    double required = 0;
    for (const ZoneCheck &zone : zones) {
        required += zone.required.volume;
        storage += zone.storage;
        infiltration += zone.infiltration;
        const double weight = zone.catchment.area * zone.catchment.coefficient;
        weights += weight;
        if (zone.achieved)
            weighted += weight * zone.achieved->rate;
    }
    site.required.volume = shownValue(required, 2);
    // A storage typed for the site, without facilities, checks the zones not: it is read off the
    // site's own catchment.
    if (std::any_of(zones.begin(), zones.end(), [](const ZoneCheck &zone) { return !zone.provided; }))
        return;
    site.storage = shownValue(storage, 2);
    site.infiltration = shownValue(infiltration, 2);
    if (!site.achieved || !(weights > 0))
        return;
    const double rate = weighted / weights;
    site.achieved = PlanCheck{*site.provided, shownValue(std::max(0.0, readOff(curveMm, ReadOffKind::DesignRainfall, rate)), 2),
                              rate};
}

} // namespace

PlanChecks checkPlan(const std::vector<RatePoint> &curveMm, double rate, const QList<Surface> &surfaces,
                     const QList<Facility> &facilities, std::optional<double> providedVolume)
{
    const QStringList zones = zonesOf(surfaces);
    for (const Surface &surface : surfaces) {
        if (!zones.isEmpty() && surface.zone.isEmpty())
            throw Error(volumetexts::surfaceWithoutZone.arg(surface.name));
    }
    for (const Facility &facility : facilities) {
        checkFacility(facility);
        if (!zones.isEmpty() && facility.zone.isEmpty())
            throw Error(volumetexts::facilityWithoutZone.arg(facility.name));
        if (!facility.zone.isEmpty() && !zones.contains(facility.zone))
            throw Error(volumetexts::facilityZoneUnknown.arg(facility.name, facility.zone));
    }

    PlanChecks checks{{}, zoneCheck(curveMm, rate, QString(), surfaces, facilities, providedVolume)};
    for (const QString &zone : zones) {
        QList<Surface> own;
        for (const Surface &surface : surfaces) {
            if (surface.zone == zone)
                own.append(surface);
        }
        QList<Facility> served;
        for (const Facility &facility : facilities) {
            if (facility.zone == zone)
                served.append(facility);
        }
        ZoneCheck check = zoneCheck(curveMm, rate, zone, own, served, std::nullopt);
        if (!facilities.isEmpty() && !check.provided)
            check.provided = 0.0;
        checks.zones.push_back(check);
    }
    if (!zones.isEmpty())
        weightZones(curveMm, checks.site, checks.zones);
    return checks;
}

} // namespace pluvex
