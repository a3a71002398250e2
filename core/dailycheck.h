#pragma once

#include "dailyrecord.h"
#include "volumeplan.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace pluvex {

// One year's achieved control rate, in percent.
struct YearRate
{
    int year;
    double rate;
};

// The day-by-day check (连续模拟校核) of one drainage zone, or of the site, over the record:
// its runoff and the part of it the facilities held, in m³, their ratio in percent, each
// year's rate (years without runoff left out) and the worst of them, and the total storage
// Σ(Vs + Wp) the target needs with the facilities emptying as they do (nothing for a zone
// without facilities).
struct ZoneSimulation
{
    QString zone;
    double runoff = 0;
    double controlled = 0;
    double rate = 0;
    std::vector<YearRate> years;
    std::optional<YearRate> worstYear;
    std::optional<double> neededStorage;

    // The rate, as shown with two decimals, is not below the target.
    bool meets(double target) const;
};

// The check of a plan: one per drainage zone (none when the site is one zone) and the site's.
struct PlanSimulation
{
    double target = 0;
    std::vector<ZoneSimulation> zones;
    ZoneSimulation site;

    bool meets() const;
};

// Checks the plan day by day. Each kept day brings φ·F·P/1000 m³ of runoff to a zone; each
// facility takes a share in proportion to its Vs + Wp and holds what infiltrates during the
// rain (Wp) and what fits in the space its storage has left; the rest overflows uncontrolled.
// At the end of every calendar day, rainy or dry, each storage empties by its own daily
// emptying (Facility::emptyingPerDay), or wholly when it empties within the day. The site's
// rate is the zones' controlled runoff over their runoff, the guideline's F·φ weighting; its
// needed storage is the zones' added up. Without facilities the site's `providedVolume` is one
// storage that empties within the day. `checks` is checkPlan's result for these facilities.
PlanSimulation simulatePlan(const DailyRecord &record, const PlanChecks &checks, const QList<Facility> &facilities,
                            std::optional<double> providedVolume);

} // namespace pluvex
