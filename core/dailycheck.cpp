#include "dailycheck.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pluvex {

namespace {

// A facility as the check runs it: its counted storage, its infiltration during the rain and
// what it empties in a day (infinite: within the day), all in m³.
struct Store
{
    double storage;
    double infiltration;
    double emptying;
};

// The runoff and controlled volume of each year of one run.
struct Run
{
    std::vector<double> runoff;
    std::vector<double> controlled;

    double total(const std::vector<double> &values) const
    {
        double sum = 0;
        for (const double value : values)
            sum += value;
        return sum;
    }
};

// Runs a zone of runoff `perMm` m³ per mm of rain with its stores, each scaled by `scale`.
Run run(const DailyRecord &record, double perMm, const std::vector<Store> &stores, double scale)
{
    Run result{std::vector<double>(record.years.size()), std::vector<double>(record.years.size())};
    double capacity = 0;
    for (const Store &store : stores)
        capacity += store.storage + store.infiltration;
    if (!(capacity > 0) || !(perMm > 0)) {
        std::size_t k = 0;
        for (std::size_t y = 0; y < record.yearEnds.size(); ++y) {
            for (; k < std::size_t(record.yearEnds[y]); ++k)
                result.runoff[y] += perMm * record.depths[k];
        }
        return result;
    }
    const std::size_t count = stores.size();
    std::vector<double> share(count), storage(count), infiltration(count), emptying(count), held(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        share[i] = (stores[i].storage + stores[i].infiltration) / capacity;
        storage[i] = stores[i].storage * scale;
        infiltration[i] = stores[i].infiltration * scale;
        emptying[i] = stores[i].emptying * scale;
    }
    std::size_t k = 0;
    for (std::size_t y = 0; y < record.yearEnds.size(); ++y) {
        double runoff = 0;
        double controlled = 0;
        for (; k < std::size_t(record.yearEnds[y]); ++k) {
            const double inflow = perMm * record.depths[k];
            const double gap = record.gaps[k];
            runoff += inflow;
            for (std::size_t i = 0; i < count; ++i) {
                double level = std::max(0.0, held[i] - gap * emptying[i]);
                const double in = inflow * share[i];
                const double kept = std::min(in, infiltration[i] + storage[i] - level);
                level += std::max(0.0, kept - infiltration[i]);
                held[i] = level;
                controlled += kept;
            }
        }
        result.runoff[y] = runoff;
        result.controlled[y] = controlled;
    }
    return result;
}

double percent(double part, double whole)
{
    return whole > 0 ? part * 100 / whole : 0;
}

bool meetsRate(double rate, double target)
{
    return std::llround(rate * 100) >= std::llround(target * 100);
}

void fillFrom(ZoneSimulation &zone, const DailyRecord &record, const Run &result)
{
    zone.runoff = result.total(result.runoff);
    zone.controlled = result.total(result.controlled);
    zone.rate = percent(zone.controlled, zone.runoff);
    zone.years.clear();
    zone.worstYear.reset();
    for (std::size_t y = 0; y < record.years.size(); ++y) {
        if (!(result.runoff[y] > 0))
            continue;
        const YearRate year{record.years[y], percent(result.controlled[y], result.runoff[y])};
        zone.years.push_back(year);
        if (!zone.worstYear || year.rate < zone.worstYear->rate)
            zone.worstYear = year;
    }
}

// The least total storage Σ(Vs + Wp), in m³ rounded up to hundredths, at which the stores,
// scaled alike, reach `target` as the rate is shown (two decimals). The rate grows with the
// scale; the scale is found by false position with the Illinois step, every third step a
// bisection, within a bracket narrowed to a thousandth of a m³.
std::optional<double> neededStorage(const DailyRecord &record, double perMm, const std::vector<Store> &stores,
                                    double target)
{
    double capacity = 0;
    for (const Store &store : stores)
        capacity += store.storage + store.infiltration;
    if (!(capacity > 0) || !(perMm > 0))
        return std::nullopt;
    // The shown rate reaches the target when the rate is at least half a hundredth below it.
    const double threshold = (double(std::llround(target * 100)) - 0.5) / 100;
    const auto excess = [&](double scale) {
        const Run result = run(record, perMm, stores, scale);
        return percent(result.total(result.controlled), result.total(result.runoff)) - threshold;
    };
    double low = 0;
    double lowExcess = -threshold;
    double high = 1;
    double highExcess = excess(high);
    for (int i = 0; highExcess < 0; ++i) {
        if (i == 200)
            return std::nullopt;
        low = high;
        lowExcess = highExcess;
        high *= 2;
        highExcess = excess(high);
    }
    const double step = 0.001 / capacity;
    int side = 0; // the side kept twice running: -1 low, 1 high
    for (int i = 0; high - low > step && high - low > high * 1e-12 && i < 200; ++i) {
        double middle = (low + high) / 2;
        if (i % 3 != 2 && highExcess > lowExcess)
            middle = std::clamp(high - highExcess * (high - low) / (highExcess - lowExcess), low + step / 2,
                                high - step / 2);
        const double middleExcess = excess(middle);
        if (middleExcess >= 0) {
            high = middle;
            highExcess = middleExcess;
            if (side == 1)
                lowExcess /= 2;
            side = 1;
        } else {
            low = middle;
            lowExcess = middleExcess;
            if (side == -1)
                highExcess /= 2;
            side = -1;
        }
    }
    return std::ceil(high * capacity * 100 - 1e-6) / 100;
}

std::vector<Store> storesOf(const QList<Facility> &facilities)
{
    std::vector<Store> stores;
    for (const Facility &facility : facilities) {
        const double storage = facility.countedVolume();
        const double infiltration = facility.infiltrationVolume();
        if (!(storage + infiltration > 0))
            continue;
        const std::optional<double> emptying = facility.emptyingPerDay();
        stores.push_back({storage, infiltration, emptying ? *emptying : std::numeric_limits<double>::infinity()});
    }
    return stores;
}

ZoneSimulation simulateZone(const DailyRecord &record, const ZoneCheck &check, const std::vector<Store> &stores,
                            double target, Run &result)
{
    const double perMm = check.catchment.area * check.catchment.coefficient / 1000;
    ZoneSimulation zone;
    zone.zone = check.zone;
    result = run(record, perMm, stores, 1);
    fillFrom(zone, record, result);
    zone.neededStorage = neededStorage(record, perMm, stores, target);
    return zone;
}

} // namespace

bool ZoneSimulation::meets(double target) const
{
    return meetsRate(rate, target);
}

bool PlanSimulation::meets() const
{
    for (const ZoneSimulation &zone : zones) {
        if (!zone.meets(target))
            return false;
    }
    return site.meets(target);
}

PlanSimulation simulatePlan(const DailyRecord &record, const PlanChecks &checks, const QList<Facility> &facilities,
                            std::optional<double> providedVolume)
{
    PlanSimulation simulation;
    simulation.target = checks.site.required.rate;
    Run result;
    if (checks.zones.empty()) {
        std::vector<Store> stores = storesOf(facilities);
        if (facilities.isEmpty() && providedVolume)
            stores.push_back({*providedVolume, 0, std::numeric_limits<double>::infinity()});
        simulation.site = simulateZone(record, checks.site, stores, simulation.target, result);
        return simulation;
    }
    Run site{std::vector<double>(record.years.size()), std::vector<double>(record.years.size())};
    std::optional<double> needed = 0.0;
    QStringList zones;
    for (const ZoneCheck &check : checks.zones)
        zones.append(check.zone);
    const ZoneItems items = itemsByZone(zones, {}, facilities);
    for (std::size_t z = 0; z < checks.zones.size(); ++z) {
        const ZoneCheck &check = checks.zones[z];
        simulation.zones.push_back(simulateZone(record, check, storesOf(items.facilities[z]), simulation.target, result));
        for (std::size_t y = 0; y < record.years.size(); ++y) {
            site.runoff[y] += result.runoff[y];
            site.controlled[y] += result.controlled[y];
        }
        const std::optional<double> zoneNeeds = simulation.zones.back().neededStorage;
        needed = needed && zoneNeeds ? std::optional<double>(*needed + *zoneNeeds) : std::nullopt;
    }
    fillFrom(simulation.site, record, site);
    simulation.site.neededStorage = needed;
    return simulation;
}

} // namespace pluvex
