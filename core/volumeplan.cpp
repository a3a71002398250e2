/*
 * Works out what the facilities of a plan hold, infiltrate and need to empty, and compares that
 * with the storage a target rate asks of the zones and of the site. A plan first passes
 * planEntries, which groups the entries by zone and throws on those it refuses, so the arithmetic
 * after it can divide without checks of its own. checkPlan then reads one design rainfall from the
 * curve, hands it to zoneCheck for the site and for the zones, and lets weightZones fold the zones
 * back into the site. Facility volumes are rounded to two decimals before they are added, so the
 * totals agree with the figures shown.
 */
#include "volumeplan.h"

#include "error.h"
#include "facilitytexts.h"
#include "messagequote.h"
#include "numbers.h"
#include "volumetexts.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace pluvex {

double Facility::effectiveVolume() const
{
    // A given volume wins over area and depth: 12.5 m² at 0.3 m gives 3.75 m³, but not when a
    // volume is set. Rounding here, before the sums, keeps them equal to the sum of the shown
    // figures.
    return shownValue(volume ? *volume : area * depth, 2);
}

double Facility::countedVolume() const
{
    // The other kinds give 0 here although effectiveVolume still reports what they hold.
    const FacilityContribution contribution = facilityKindInfo(kind).contribution;
    return contribution == FacilityContribution::Storage || contribution == FacilityContribution::Own
               ? effectiveVolume()
               : 0;
}

double Facility::infiltrationVolume() const
{
    if (!permeability || !infiltrationArea || facilityKindInfo(kind).contribution == FacilityContribution::NotCounted)
        return 0;
    // K is in m/s and ts in h, hence the 3600: K = 1e-5 over 100 m² for 2 h gives 1e-5 × 100 ×
    // 7200 = 7.2 m³.
    return shownValue(*permeability * *infiltrationArea * infiltrationHours * 3600, 2);
}

std::optional<double> Facility::emptyingPerDay() const
{
    // checkFacility lets at most one way of emptying be given, so the order of these cases decides
    // nothing for a checked facility. K·As is per second, hence 86400 for a day: 1e-5 × 100 gives
    // 86.4 m³/d.
    if (permeability && infiltrationArea)
        return *permeability * *infiltrationArea * 86400;
    if (releaseRate)
        return *releaseRate;
    // The given time turned into a daily amount: 30 m³ in 48 h is 15 m³/d. The divisor is above 0
    // once checkFacility has passed.
    if (emptyingHours)
        return countedVolume() * 24 / *emptyingHours;
    return std::nullopt;
}

std::optional<double> Facility::emptyingTime() const
{
    // Returned as given instead of going through emptyingPerDay: a facility with no counted
    // storage would have a daily amount of 0 there, and the division below would be 0 / 0.
    if (emptyingHours)
        return *emptyingHours;
    const std::optional<double> perDay = emptyingPerDay();
    if (!perDay)
        return std::nullopt;
    // 43.2 m³ at 86.4 m³/d takes 12 h. The infiltration during the rain is not part of the volume
    // to empty.
    return countedVolume() * 24 / *perDay;
}

QStringList facilityWarnings(const Facility &facility)
{
    const FacilityKindInfo &info = facilityKindInfo(facility.kind);
    QStringList warnings;
    if (info.contribution == FacilityContribution::NotCounted)
        warnings.append(facilitytexts::notCountedNote.arg(messageQuote(facility.name), info.name, info.rule));
    // A K outside this range is still accepted, since checkFacility asks no more than that it be
    // above 0. The bounds themselves raise no warning, and the negated test catches a NaN as well.
    if (facility.permeability && !(*facility.permeability >= 1e-6 && *facility.permeability <= 1e-3))
        warnings.append(facilitytexts::permeabilityOutOfRange.arg(messageQuote(facility.name),
                                                                   formatGeneral(*facility.permeability, QLatin1Char('.'))));
    // A kind that is not counted has no counted storage to empty, so its emptying time is left
    // out.
    if (info.contribution != FacilityContribution::NotCounted) {
        if (const std::optional<double> hours = facility.emptyingTime()) {
            // The two limits are tested independently: 30 h gives the first warning, 40 h gives
            // both, and exactly 24 h gives none.
            if (*hours > 24)
                warnings.append(facilitytexts::over24Hours);
            if (*hours > 36)
                warnings.append(facilitytexts::over36Hours);
        }
    }
    return warnings;
}

// The order of the checks matters: signs come before ranges, so that a zero is reported as not
// positive, and emptyingTime is called last because it divides by values that must have passed
// first.
void checkFacility(const Facility &facility)
{
    const auto general = [](double value) { return formatGeneral(value, QLatin1Char('.')); };
    // The name as messages quote it, made only for a message.
    const auto name = [&facility] { return messageQuote(facility.name); };
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too. The range tests below have the same form for the same reason.
    const auto positive = [&name, &general](double value, const QString &message) {
        if (!(value > 0))
            throw Error(message.arg(name(), general(value)));
    };
    // Comes first because the later messages identify the facility by its name. A name of blanks
    // counts as none.
    if (facility.name.trimmed().isEmpty())
        throw Error(volumetexts::facilityWithoutName);
    // With a volume given, area and depth are not looked at and may stay 0, just as
    // effectiveVolume ignores them.
    if (facility.volume) {
        positive(*facility.volume, volumetexts::facilityVolumeNotPositive);
        if (!(*facility.volume >= MinStorage && *facility.volume <= MaxStorage))
            throw Error(volumetexts::facilityVolumeOutOfRange.arg(name(), general(*facility.volume)));
    } else {
        // Both factors are tested on their own, since two negative ones would give a positive
        // product: -2 × -3 = 6.
        positive(facility.area, volumetexts::facilityAreaNotPositive);
        positive(facility.depth, volumetexts::facilityDepthNotPositive);
        if (!(facility.area >= MinArea && facility.area <= MaxArea))
            throw Error(volumetexts::facilityAreaOutOfRange.arg(name(), general(facility.area)));
        // Both factors are finite, so their product is a number, or infinite and never shown.
        const double volume = facility.area * facility.depth;
        // The depth has no upper bound of its own, so 1e10 m² × 1e300 m passes the tests above and
        // overflows. This message gives the factors alone.
        if (!std::isfinite(volume))
            throw Error(volumetexts::facilityProductOverflow.arg(name(), general(facility.area), general(facility.depth)));
        // Factors that pass can still give too little: 0.01 m² × 0.5 m = 0.005 m³ is below
        // MinStorage.
        if (!(volume >= MinStorage && volume <= MaxStorage))
            throw Error(volumetexts::facilityProductOutOfRange.arg(name(), general(facility.area), general(facility.depth),
                                                                    general(volume)));
    }
    // True when exactly one of the two is given. Past this point a test of permeability alone is
    // enough to dereference infiltrationArea.
    if (facility.permeability.has_value() != facility.infiltrationArea.has_value())
        throw Error(facilitytexts::infiltrationNeedsBoth.arg(name()));
    if (facility.permeability) {
        if (!facilityKindInfo(facility.kind).infiltrates)
            throw Error(facilitytexts::notInfiltrating.arg(name(), facilityKindInfo(facility.kind).name));
        positive(*facility.permeability, facilitytexts::permeabilityNotPositive);
        positive(*facility.infiltrationArea, facilitytexts::infiltrationAreaNotPositive);
        if (!(*facility.infiltrationArea >= MinArea && *facility.infiltrationArea <= MaxArea))
            throw Error(facilitytexts::infiltrationAreaOutOfRange.arg(name(), general(*facility.infiltrationArea)));
    }
    // Tested even without K, which is harmless for a facility that keeps the default of 2 h.
    positive(facility.infiltrationHours, facilitytexts::infiltrationHoursNotPositive);
    if (facility.releaseRate)
        positive(*facility.releaseRate, facilitytexts::releaseRateNotPositive);
    if (facility.emptyingHours)
        positive(*facility.emptyingHours, facilitytexts::emptyingHoursNotPositive);
    // Counts the ways of emptying given: infiltration, release rate, time. The infiltration area
    // is not counted because it comes with K. None at all is allowed.
    if (int(facility.permeability.has_value()) + int(facility.releaseRate.has_value()) +
            int(facility.emptyingHours.has_value()) >
        1)
        throw Error(facilitytexts::oneEmptying.arg(name()));
    if (facility.permeability) {
        const double infiltration = *facility.permeability * *facility.infiltrationArea * facility.infiltrationHours * 3600;
        // The hours have no upper bound, so this product can become very large or infinite, and
        // both fail the comparison. There is no lower bound: a tiny infiltration simply rounds to
        // 0.00.
        if (!(infiltration <= MaxStorage))
            throw Error(facilitytexts::infiltrationOutOfRange.arg(name(), general(infiltration)));
    }
    const std::optional<double> hours = facility.emptyingTime();
    // 1000 m³ released at 1 m³/d would take 24000 h, beyond the bound of 8760 h.
    if (hours && !(*hours <= MaxEmptyingHours))
        throw Error(facilitytexts::emptyingTimeOutOfRange.arg(name(), general(*hours)));
}

bool PlanChecks::meets() const
{
    for (const ZoneCheck &zone : zones) {
        // One checked zone that fails decides the plan, even when the site reaches its target by
        // its weighted rate.
        if (zone.provided && !zone.meets())
            return false;
    }
    return site.meets();
}

QStringList zonesOf(const QList<Surface> &surfaces)
{
    QStringList zones;
    // The set answers whether a zone was seen, the list keeps the order: B, A, B gives B, A.
    QSet<QString> seen;
    for (const Surface &surface : surfaces) {
        if (!surface.zone.isEmpty() && !seen.contains(surface.zone)) {
            seen.insert(surface.zone);
            zones.append(surface.zone);
        }
    }
    return zones;
}

ZoneItems itemsByZone(const QStringList &zones, const QList<Surface> &surfaces, const QList<Facility> &facilities)
{
    QHash<QString, std::size_t> index;
    index.reserve(zones.size());
    // A name listed twice would keep its last position, and its items would go there. Lists from
    // zonesOf hold no duplicates.
    for (qsizetype i = 0; i < zones.size(); ++i)
        index.insert(zones.at(i), std::size_t(i));
    const std::size_t count = std::size_t(zones.size());
    // One slot per zone, empty or not, so that callers can use a zone's position in `zones` as the
    // index into the three vectors.
    ZoneItems items{std::vector<QList<Surface>>(count), std::vector<QList<Facility>>(count),
                    std::vector<std::vector<qsizetype>>(count)};
    for (const Surface &surface : surfaces) {
        if (const auto zone = index.constFind(surface.zone); zone != index.cend())
            items.surfaces[*zone].append(surface);
    }
    for (qsizetype i = 0; i < facilities.size(); ++i) {
        // A facility of an unknown zone is passed over without an error here; planEntries refuses
        // it afterwards.
        if (const auto zone = index.constFind(facilities.at(i).zone); zone != index.cend()) {
            items.facilities[*zone].append(facilities.at(i));
            // Kept in step with the line above: entry n here is the index of entry n in the zone's
            // facilities.
            items.facilityIndices[*zone].push_back(i);
        }
    }
    return items;
}

namespace {

// `rainfall`: the design rainfall of `rate`, the same for every zone.
ZoneCheck zoneCheck(const std::vector<RatePoint> &curveMm, bool rising, double rate, double rainfall,
                    const QString &zone, const QList<Surface> &surfaces, const QList<Facility> &facilities,
                    std::optional<double> provided)
{
    // Throws for a surface outside the bounds and for a site without surfaces.
    const Catchment catchment = catchmentOf(surfaces);
    ZoneCheck check{zone, catchment, storageVolumeAt(rate, rainfall, catchment), provided, std::nullopt};
    // Facilities take precedence over a typed volume. With neither, `provided` stays empty, which
    // marks the zone as not checked.
    if (!facilities.isEmpty()) {
        for (const Facility &facility : facilities) {
            check.storage += facility.countedVolume();
            check.infiltration += facility.infiltrationVolume();
        }
        // Adding two-decimal values leaves binary noise, as 0.1 + 0.2 does, and rounding removes
        // it before volumes are compared.
        check.storage = shownValue(check.storage, 2);
        check.infiltration = shownValue(check.infiltration, 2);
        check.provided = shownValue(check.storage + check.infiltration, 2);
    } else if (provided) {
        check.storage = *provided;
    }
    // The read-off divides by φ·F, so a φ of 0 has to be kept out. A check can therefore have
    // `provided` but no `achieved`, and weightZones relies on testing for that.
    if (check.provided && *check.provided > 0 && catchment.coefficient > 0)
        check.achieved = planCheck(curveMm, *check.provided, catchment, rising);
    return check;
}

// The site of zones: its required and provided storage are theirs added up, its rate their
// rates weighted by F·φ.
void weightZones(const std::vector<RatePoint> &curveMm, ZoneCheck &site, const std::vector<ZoneCheck> &zones,
                 bool byFacilities)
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
        // The weight is added even without an achieved rate, so an uncontrolled zone pulls the
        // mean down: weights 6000 at 80 % and 2000 at nothing give 480000 / 8000 = 60 %.
        const double weight = zone.catchment.area * zone.catchment.coefficient;
        weights += weight;
        if (zone.achieved)
            weighted += weight * zone.achieved->rate;
    }
    // Replaces the volume computed from the site's whole catchment. It is set before the return
    // below, so it also applies to a typed storage.
    site.required.volume = shownValue(required, 2);
    // A storage typed for the site, without facilities, checks the zones not: it is read off the
    // site's own catchment. A zone without facilities of its own weighs in with no control.
    if (!byFacilities)
        return;
    site.storage = shownValue(storage, 2);
    site.infiltration = shownValue(infiltration, 2);
    // A zone without facilities has no `provided` and so does not meet its target here, while
    // PlanChecks::meets skips it. Such a site can pass by its weighted rate alone.
    const bool everyZoneMet = std::all_of(zones.begin(), zones.end(), [](const ZoneCheck &zone) { return zone.meets(); });
    // Set before the next return, so that a site with no achieved rate still gets its verdict from
    // the zones.
    site.zonedVerdict = everyZoneMet;
    if (!site.achieved || !(weights > 0))
        return;
    // A mean of rates up to 100 % may round above it.
    const double rate = std::min(weighted / weights, 100.0);
    // `achieved` implies `provided`, so the dereference holds. A read-off below 0 mm is raised to
    // 0.
    site.achieved = PlanCheck{*site.provided, shownValue(std::max(0.0, readOff(curveMm, ReadOffKind::DesignRainfall, rate)), 2),
                              rate};
    // Both rates are compared as whole hundredths of a percent, as they are shown: 84.996 % counts
    // as 85.00 % and meets a target of 85 %.
    site.zonedVerdict = everyZoneMet || std::llround(shownValue(rate, 2) * 100) >= std::llround(shownValue(site.required.rate, 2) * 100);
}

// A sum of counted storage, each facility's within the bounds, checked against them in turn: a
// zone's or the site's storage beyond MaxStorage is refused with its value, never shown.
void checkSum(double sum, const QString &zone)
{
    // An empty zone name stands for the site and selects its message.
    if (sum > MaxStorage) {
        const QString value = formatGeneral(sum, QLatin1Char('.'));
        throw Error(zone.isEmpty() ? volumetexts::siteStorageOutOfRange.arg(value)
                                   : volumetexts::zoneStorageOutOfRange.arg(messageQuote(zone), value));
    }
}

// The entries of a plan, checked: the zones in order, and each zone's surfaces and facilities.
struct PlanEntries
{
    QStringList zones;
    ZoneItems items;
};

PlanEntries planEntries(const QList<Surface> &surfaces, const QList<Facility> &facilities)
{
    // Zones come from the surfaces alone, so each listed zone has at least one surface for
    // catchmentOf to work on.
    PlanEntries entries{zonesOf(surfaces), {}};
    const QStringList &zones = entries.zones;
    if (zones.contains(volumetexts::siteName))
        throw Error(volumetexts::zoneNamedSite.arg(volumetexts::siteName));
    for (const Surface &surface : surfaces) {
        // Either no surface names a zone or they all must.
        if (!zones.isEmpty() && surface.zone.isEmpty())
            throw Error(volumetexts::surfaceWithoutZone.arg(messageQuote(surface.name)));
    }
    entries.items = itemsByZone(zones, surfaces, facilities);
    // Empty for a site without zones, so a facility that names a zone there is refused as well.
    const QSet<QString> known(zones.begin(), zones.end());
    double total = 0;
    for (const Facility &facility : facilities) {
        // Has to come before the volumes are added, which assume checked values.
        checkFacility(facility);
        if (!zones.isEmpty() && facility.zone.isEmpty())
            throw Error(volumetexts::facilityWithoutZone.arg(messageQuote(facility.name)));
        if (!facility.zone.isEmpty() && !known.contains(facility.zone))
            throw Error(volumetexts::facilityZoneUnknown.arg(messageQuote(facility.name), messageQuote(facility.zone)));
        total += facility.countedVolume() + facility.infiltrationVolume();
    }
    // Zones are tested before the site so that the message can name the zone. Both are needed: two
    // zones of 6e9 m³ pass, but their total of 1.2e10 does not.
    for (qsizetype i = 0; i < zones.size(); ++i) {
        double sum = 0;
        for (const Facility &facility : entries.items.facilities[std::size_t(i)])
            sum += facility.countedVolume() + facility.infiltrationVolume();
        checkSum(sum, zones.at(i));
    }
    checkSum(total, QString());
    return entries;
}

} // namespace

void checkPlanEntries(const QList<Surface> &surfaces, const QList<Facility> &facilities)
{
    // Called for its exceptions, the result is dropped. Areas and coefficients of surfaces are not
    // looked at; catchmentOf does that during checkPlan.
    planEntries(surfaces, facilities);
}

PlanChecks checkPlan(const std::vector<RatePoint> &curveMm, double rate, const QList<Surface> &surfaces,
                     const QList<Facility> &facilities, std::optional<double> providedVolume)
{
    // Bad entries are refused before the curve is read.
    const PlanEntries entries = planEntries(surfaces, facilities);
    // The curve is read once per zone: a rising one is searched.
    const bool rising = curveRises(curveMm);
    const double rainfall = designRainfall(curveMm, rate, rising);
    // Covers the surfaces and facilities of all zones together. The typed volume takes effect when
    // there are no facilities.
    PlanChecks checks{{}, zoneCheck(curveMm, rising, rate, rainfall, QString(), surfaces, facilities, providedVolume)};
    checks.zones.reserve(std::size_t(entries.zones.size()));
    // A zone without facilities of its own is not checked.
    for (qsizetype i = 0; i < entries.zones.size(); ++i) {
        // Passing no volume keeps a storage typed for the site from being credited to a zone.
        checks.zones.push_back(zoneCheck(curveMm, rising, rate, rainfall, entries.zones.at(i),
                                         entries.items.surfaces[std::size_t(i)],
                                         entries.items.facilities[std::size_t(i)], std::nullopt));
    }
    // Needs the finished zone checks. Without zones the site keeps its own check and is judged by
    // its volume.
    if (!entries.zones.isEmpty())
        weightZones(curveMm, checks.site, checks.zones, !facilities.isEmpty());
    return checks;
}

} // namespace pluvex
