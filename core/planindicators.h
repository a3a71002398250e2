#pragma once

#include "dailycheck.h"
#include "volumeplan.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pluvex {

// The SS removal rate of a kind of facility (表4-1, p.46), as a range in %; nothing for a kind
// the table gives no value for (调节塘, 下沉式绿地 and others) and for the designer's own kind.
struct PercentRange
{
    double low;
    double high;
};
std::optional<PercentRange> ssRemovalRange(FacilityKind kind);

// The SS removal rate a facility counts with: the designer's, else the low end of its kind's
// range (the cautious choice), else nothing.
std::optional<double> ssRemovalRate(const Facility &facility);

// The targets of the 规划条件 (表3-1, p.21): each rate is met when it is not below its target.
struct PlanTargets
{
    std::optional<double> ssRemoval;       // 年SS总量去除率, %
    std::optional<double> sunkenGreen;     // 下沉式绿地率, %
    std::optional<double> permeablePaving; // 透水铺装率, %
    std::optional<double> greenRoof;       // 绿色屋顶率, %
    std::optional<double> unitVolume;      // 单位面积控制容积, m³/hm²

    bool operator==(const PlanTargets &) const = default;
};

// 年SS总量去除率 of a zone, or of the site (p.12): the control rate times the facilities' average
// SS removal. The average weights each facility's rate by the volume it controls, Vs + Wp (the
// guideline does not fix the weighting); facilities that control no volume add nothing to it,
// and those without a rate are left out and named. The site's figure, with zones, is the zones'
// figures weighted by their annual runoff volume (annual rainfall × φ × F: the rainfall is the
// same in every zone, so φ·F is the weight).
// One facility's part in a zone's average SS removal: its rate and the volume it controls.
struct SsTerm
{
    qsizetype facility; // its index in the plan's facilities
    double rate;        // %
    double controlled;  // Vs + Wp, m³
};

// Every figure is kept as shown, with two decimals, so that the printed lines multiply out.
struct SsRemoval
{
    std::vector<SsTerm> terms;
    std::optional<double> averageRemoval; // %; nothing when no counted facility has a rate
    double weightedVolume = 0;            // Σ (Vs + Wp) of the facilities with a rate
    QStringList withoutRate;              // counted facilities left out for want of a rate
    std::optional<double> volumeMethod;   // by the volume method's rate, %
    std::optional<double> dayByDay;       // by the day-by-day check's rate, %
};

// The areas behind the 规划条件's rates, of a zone or of the site, in m².
struct PlanAreas
{
    double green = 0;           // 绿地总面积
    double sunkenGreen = 0;     // 广义的下沉式绿地面积
    double roof = 0;            // 建筑屋顶总面积, green roofs included
    double greenRoof = 0;       // 绿色屋顶面积
    double hard = 0;            // 硬化地面总面积, permeable paving included
    double permeablePaving = 0; // 透水铺装面积
    double catchment = 0;       // F
    double controlVolume = 0;   // 总调蓄容积 Σ(Vs + Wp), m³
    // Facilities of a broad sunken kind that count no area: a 下沉式绿地 shallower than 100 mm,
    // or one given by its volume alone.
    QStringList sunkenLeftOut;
};

// The rates of the 规划条件; nothing where the denominator is 0.
struct PlanRates
{
    std::optional<double> sunkenGreen;     // %
    std::optional<double> permeablePaving; // %
    std::optional<double> greenRoof;       // %
    double unitVolume = 0;                 // m³/hm²
};

struct ZoneIndicators
{
    QString zone; // empty for the site
    SsRemoval ss;
    PlanAreas areas;
    PlanRates rates;
};

struct PlanIndicators
{
    std::vector<ZoneIndicators> zones; // empty when the site is one zone
    ZoneIndicators site;
    // Surfaces of the designer's own kind that say nothing of what they are: their areas count
    // in no rate.
    QStringList unclassifiedSurfaces;
};

// The class of a surface: its kind's, else the one the designer gave; nothing for a surface of
// the designer's own kind without one.
std::optional<SurfaceClass> surfaceClassOf(const Surface &surface);

// The indicators of a plan checked by checkPlan on the same surfaces and facilities, and, when
// it ran, day by day by simulatePlan.
PlanIndicators planIndicators(const QList<Surface> &surfaces, const QList<Facility> &facilities,
                              const PlanChecks &checks, const PlanSimulation *simulation = nullptr);

// The rates of some areas.
PlanRates planRates(const PlanAreas &areas);

} // namespace pluvex
