/*
 * Works out the indicator figures of a plan, for each zone and for the whole site, from its
 * surfaces, its facilities and the results of the earlier checks. planIndicators splits the
 * entries by zone and hands each set to zoneIndicators, which takes the SS removal and the areas
 * first, then the rates from those areas, and last multiplies the control rates by the average
 * removal. A removal figure that cannot be computed stays an empty optional through the later
 * steps instead of becoming 0. The site comes last because, with zones, its removal figures are
 * weighted from theirs.
 */
#include "planindicators.h"

#include "volumemethod.h"

#include <numeric>

namespace pluvex {

namespace {

// A 下沉式绿地 shallower than this, in m, is not broad sunken green space (表3-1 note, p.21).
constexpr double MinSunkenDepth = 0.1;

// A kind not listed here falls to the default and counts as not broad sunken; planAreasOf then
// passes over it without naming it in sunkenLeftOut.
bool isBroadSunkenKind(FacilityKind kind)
{
    switch (kind) {
    case FacilityKind::SunkenGreen:
    case FacilityKind::SimpleBioretention:
    case FacilityKind::ComplexBioretention:
    case FacilityKind::InfiltrationPond:
    case FacilityKind::WetPond:
    case FacilityKind::Wetland:
        return true;
    default:
        return false;
    }
}

// The area a facility adds to the broad sunken green space; nothing when it adds none for a
// reason the sheet names (too shallow, or given by its volume alone).
std::optional<double> broadSunkenArea(const Facility &facility)
{
    // A facility given by its volume counts no area, whatever its area field holds.
    if (facility.volume || facility.area <= 0)
        return std::nullopt;
    // The tolerance lets through a depth meant as 0.1 m but stored a rounding error lower:
    // 0.0999999999 passes, 0.099 does not. The other kinds have no minimum depth.
    if (facility.kind == FacilityKind::SunkenGreen && facility.depth < MinSunkenDepth - 1e-9)
        return std::nullopt;
    return facility.area;
}

// `planIndex`: each facility's index in the plan's facilities.
SsRemoval ssRemovalOf(const QList<Facility> &facilities, const std::vector<qsizetype> &planIndex)
{
    SsRemoval ss;
    double weighted = 0;
    for (qsizetype i = 0; i < facilities.size(); ++i) {
        const Facility &facility = facilities.at(i);
        const double controlled = facility.countedVolume() + facility.infiltrationVolume();
        // Tested before the rate is looked up, so a facility that controls nothing is not named in
        // withoutRate either.
        if (controlled <= 0)
            continue;
        const std::optional<double> rate = ssRemovalRate(facility);
        if (!rate) {
            ss.withoutRate.append(facility.name);
            continue;
        }
        // planIndex must run parallel to `facilities`: the term refers to the plan's whole list,
        // not to the position within this zone.
        ss.terms.push_back({planIndex[std::size_t(i)], *rate, controlled});
        ss.weightedVolume += controlled;
        weighted += controlled * *rate;
    }
    // The volume is rounded before the division so that the shown figures multiply out: 100 m³ at
    // 80 % and 50 m³ at 70 % give 11500 / 150 = 76.67 %.
    ss.weightedVolume = shownValue(ss.weightedVolume, 2);
    // A sum that rounds to 0.00, such as 0.004 m³, leaves the average empty, just as having no
    // terms does.
    if (ss.weightedVolume > 0)
        ss.averageRemoval = shownValue(weighted / ss.weightedVolume, 2);
    return ss;
}

// The control rate times the average removal, both in %.
std::optional<double> annualRemoval(std::optional<double> rate, std::optional<double> averageRemoval)
{
    if (!rate || !averageRemoval)
        return std::nullopt;
    // The control rate is rounded first because the reader sees it that way: 78.456 becomes 78.46,
    // and times 76.67 % that gives 60.16, where the unrounded rate would give 60.15.
    return shownValue(shownValue(*rate, 2) * *averageRemoval / 100, 2);
}

// Green roofs and permeable paving are added twice, to their own sum and to the total that
// contains them, because planRates divides one by the other: 100 m² of green roof beside 300 m² of
// plain roof make 100 of 400, or 25 %.
PlanAreas planAreasOf(const QList<Surface> &surfaces, const QList<Facility> &facilities)
{
    PlanAreas areas;
    for (const Surface &surface : surfaces) {
        // Added before the class is known, so a surface without a class still counts in F.
        areas.catchment += surface.area;
        const std::optional<SurfaceClass> surfaceClass = surfaceClassOf(surface);
        if (!surfaceClass)
            continue;
        switch (*surfaceClass) {
        case SurfaceClass::Green:
            areas.green += surface.area;
            break;
        case SurfaceClass::GreenRoof:
            areas.greenRoof += surface.area;
            areas.roof += surface.area;
            break;
        case SurfaceClass::Roof:
            areas.roof += surface.area;
            break;
        case SurfaceClass::PermeablePaving:
            areas.permeablePaving += surface.area;
            areas.hard += surface.area;
            break;
        case SurfaceClass::Hard:
            areas.hard += surface.area;
            break;
        case SurfaceClass::Other:
            break;
        }
    }
    for (const Facility &facility : facilities) {
        // The volume counts for every kind of facility; the test of the kind below concerns the
        // sunken area alone.
        areas.controlVolume += facility.countedVolume() + facility.infiltrationVolume();
        if (!isBroadSunkenKind(facility.kind))
            continue;
        if (const std::optional<double> area = broadSunkenArea(facility))
            areas.sunkenGreen += *area;
        else
            areas.sunkenLeftOut.append(facility.name);
    }
    areas.controlVolume = shownValue(areas.controlVolume, 2);
    return areas;
}

// The figures of a zone, or of the site, from its own surfaces and facilities.
ZoneIndicators zoneIndicators(const QList<Surface> &surfaces, const QList<Facility> &facilities,
                              const std::vector<qsizetype> &planIndex, const QString &zone, const ZoneCheck &check,
                              const ZoneSimulation *simulated)
{
    // The rates start empty because planRates needs the finished areas.
    ZoneIndicators indicators{zone, ssRemovalOf(facilities, planIndex), planAreasOf(surfaces, facilities), {}};
    indicators.rates = planRates(indicators.areas);
    if (check.achieved)
        indicators.ss.volumeMethod = annualRemoval(check.achieved->rate, indicators.ss.averageRemoval);
    if (simulated)
        indicators.ss.dayByDay = annualRemoval(simulated->rate, indicators.ss.averageRemoval);
    return indicators;
}

// The zones' figures weighted by φ·F; nothing when a zone has none.
std::optional<double> runoffWeighted(const std::vector<ZoneIndicators> &zones, const std::vector<ZoneCheck> &checks,
                                     std::optional<double> SsRemoval::*figure)
{
    // `checks` must hold the zones in the same order as `zones`; `figure` picks which of the
    // removal figures is averaged.
    double weighted = 0;
    double weights = 0;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const std::optional<double> value = zones[i].ss.*figure;
        // One zone without a figure leaves the site without one, since an average of the others
        // would not describe the whole site.
        if (!value)
            return std::nullopt;
        // Zones of 0.6 × 10 000 m² and 0.3 × 20 000 m² both weigh 6000, so removals of 60 % and 50
        // % average to 55 %.
        const double weight = checks[i].catchment.coefficient * checks[i].catchment.area;
        weighted += *value * weight;
        weights += weight;
    }
    // Written as a negation so that a NaN sum is refused too.
    if (!(weights > 0))
        return std::nullopt;
    return shownValue(weighted / weights, 2);
}

} // namespace

std::optional<PercentRange> ssRemovalRange(FacilityKind kind)
{
    // With no default label, a compiler that checks switches over enumerations can point out a
    // kind not listed. The kinds that break out count only with a rate of the designer's own.
    switch (kind) {
    case FacilityKind::PermeablePaving:
    case FacilityKind::Cistern:
    case FacilityKind::RainBarrel:
        return PercentRange{80, 90};
    case FacilityKind::GreenRoof:
    case FacilityKind::InfiltrationPond:
        return PercentRange{70, 80};
    case FacilityKind::ComplexBioretention:
        return PercentRange{70, 95};
    case FacilityKind::WetPond:
    case FacilityKind::Wetland:
        return PercentRange{50, 80};
    case FacilityKind::ConveyanceSwale:
    case FacilityKind::DrySwale:
        return PercentRange{35, 90};
    case FacilityKind::InfiltrationPipe:
        return PercentRange{35, 70};
    case FacilityKind::BufferStrip:
        return PercentRange{50, 75};
    case FacilityKind::FirstFlush:
        return PercentRange{40, 60};
    case FacilityKind::SoilFiltration:
        return PercentRange{75, 95};
    case FacilityKind::SunkenGreen:
    case FacilityKind::SimpleBioretention:
    case FacilityKind::InfiltrationWell:
    case FacilityKind::DetentionPond:
    case FacilityKind::DetentionTank:
    case FacilityKind::WetSwale:
    case FacilityKind::Own:
        break;
    }
    return std::nullopt;
}

std::optional<double> ssRemovalRate(const Facility &facility)
{
    // An entered rate wins even when it is 0 or lies outside the range of the kind.
    if (facility.ssRemoval)
        return facility.ssRemoval;
    if (const std::optional<PercentRange> range = ssRemovalRange(facility.kind))
        return range->low;
    return std::nullopt;
}

std::optional<SurfaceClass> surfaceClassOf(const Surface &surface)
{
    // The name decides first: when it matches a known kind, the class stored in the surface is not
    // read.
    if (const SurfaceKind *kind = surfaceKindNamed(surface.name))
        return kind->surfaceClass;
    return surface.surfaceClass;
}

// A catchment of 0 gives a unit volume of 0, not an empty value as for the other rates. 300 m³ on
// 20 000 m² give 150 m³/hm².
PlanRates planRates(const PlanAreas &areas)
{
    const auto percent = [](double part, double whole) -> std::optional<double> {
        if (!(whole > 0))
            return std::nullopt;
        return part * 100 / whole;
    };
    // F in hm² is F / 10 000 m².
    return {percent(areas.sunkenGreen, areas.green), percent(areas.permeablePaving, areas.hard),
            percent(areas.greenRoof, areas.roof), areas.catchment > 0 ? areas.controlVolume * 10000 / areas.catchment : 0};
}

PlanIndicators planIndicators(const QList<Surface> &surfaces, const QList<Facility> &facilities,
                              const PlanChecks &checks, const PlanSimulation *simulation)
{
    PlanIndicators indicators;
    for (const Surface &surface : surfaces) {
        if (!surfaceClassOf(surface))
            indicators.unclassifiedSurfaces.append(surface.name);
    }
    // Taken in the order of checks.zones, so that index i means the same zone in the items, the
    // checks and the simulation.
    QStringList zones;
    for (const ZoneCheck &check : checks.zones)
        zones.append(check.zone);
    // Each zone's own entries, found in one pass: every one of them counts for its zone.
    const ZoneItems items = itemsByZone(zones, surfaces, facilities);
    for (std::size_t i = 0; i < checks.zones.size(); ++i) {
        const ZoneCheck &check = checks.zones[i];
        // A simulation with fewer zones than the checks leaves the remaining zones without a
        // day-by-day figure.
        const ZoneSimulation *simulated =
            simulation && i < simulation->zones.size() ? &simulation->zones[i] : nullptr;
        indicators.zones.push_back(
            zoneIndicators(items.surfaces[i], items.facilities[i], items.facilityIndices[i], check.zone, check, simulated));
    }
    // The site uses the plan's own list, so each facility's index is its position: 0, 1, 2 and so
    // on.
    std::vector<qsizetype> every(std::size_t(facilities.size()));
    std::iota(every.begin(), every.end(), qsizetype(0));
    indicators.site = zoneIndicators(surfaces, facilities, every, QString(), checks.site,
                                     simulation ? &simulation->site : nullptr);
    // Replaces just the two removal figures that zoneIndicators derived from the site's own
    // average; its terms, average, areas and rates stay.
    if (!indicators.zones.empty()) {
        // The guideline's site figure weights the zones' figures by their annual runoff (p.12).
        indicators.site.ss.volumeMethod = runoffWeighted(indicators.zones, checks.zones, &SsRemoval::volumeMethod);
        indicators.site.ss.dayByDay =
            simulation ? runoffWeighted(indicators.zones, checks.zones, &SsRemoval::dayByDay) : std::nullopt;
    }
    return indicators;
}

} // namespace pluvex
