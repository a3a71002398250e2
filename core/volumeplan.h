#pragma once

#include "facilitykind.h"
#include "volumemethod.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pluvex {

// A facility of a plan and the drainage zone it serves (empty when the site is one zone). Its
// effective storage (有效调蓄容积) is either given as a volume in m³ or is its area in m² times
// its effective depth in m; its kind says what of it counts (FacilityContribution).
// An infiltration kind may give its soil permeability K in m/s and its effective infiltration
// area As in m²: it then credits Wp = K·J·As·ts (J = 1, ts in h) and empties at K·As. Any
// other counted facility empties at a use or release rate in m³/d, or in a given time in h;
// with neither it empties within the day, as the curve assumes.
struct Facility
{
    QString name;
    QString zone;
    double area = 0;
    double depth = 0;
    std::optional<double> volume;
    FacilityKind kind = FacilityKind::Own;
    std::optional<double> permeability = {};     // K, m/s
    std::optional<double> infiltrationArea = {}; // As, m²
    double infiltrationHours = 2;           // ts, h
    std::optional<double> releaseRate = {};      // m³/d
    std::optional<double> emptyingHours = {};    // h
    std::optional<double> ssRemoval = {};        // SS removal rate in %, when the designer gives one

    // The storage as given, in m³ with two decimals, whatever the kind.
    double effectiveVolume() const;
    // What counts toward the total storage, each in m³ with two decimals: the storage Vs (0
    // for a kind whose storage is not counted) and the infiltration during the rain Wp.
    double countedVolume() const;
    double infiltrationVolume() const;
    // How much of the counted storage empties in a day, in m³; nothing when the facility
    // empties within the day.
    std::optional<double> emptyingPerDay() const;
    // The time the counted storage takes to empty, in h; nothing when within the day.
    std::optional<double> emptyingTime() const;

    bool operator==(const Facility &) const = default;
};

// The warnings of a facility for the list and the sheet: a storage that is not counted, with
// the rule; K outside 10⁻⁶ to 10⁻³ m/s; emptying above 24 h and above 36 h.
QStringList facilityWarnings(const Facility &facility);

// The check of one drainage zone, or of the whole site: its catchment, the storage its target
// needs, the storage its facilities provide (Σ(Vs + Wp): the counted storage and what
// infiltrates during the rain) and, when some is provided, the design rainfall and control rate
// that storage achieves. The site's rate, when it has zones, is the zones' rates weighted by
// F·φ (the guideline, p.22), its rainfall the curve's design rainfall at that rate, and its
// required volume the zones' volumes added up.
struct ZoneCheck
{
    QString zone;
    Catchment catchment;
    StorageVolume required;
    std::optional<double> provided;
    std::optional<PlanCheck> achieved;
    double storage = 0;      // Σ Vs of the facilities
    double infiltration = 0; // Σ Wp of the facilities
    // The verdict of a site of zones that hold facilities: a store in one zone cannot hold the
    // runoff of another, so such a site is met when every zone is, or when its weighted rate
    // reaches the target, never by its summed volume alone.
    std::optional<bool> zonedVerdict;

    bool meets() const
    {
        return zonedVerdict ? *zonedVerdict : provided && meetsVolume(*provided, required.volume);
    }
};

// A plan checked zone by zone and as a whole. `zones` is empty when the site is one zone. A zone
// with no provided storage of its own (no facilities in it) is not checked.
struct PlanChecks
{
    std::vector<ZoneCheck> zones;
    ZoneCheck site;

    // Provided storage is known for the site.
    bool checked() const { return site.provided.has_value(); }
    // Every checked zone and the site hold what their target needs.
    bool meets() const;
};

// The drainage zones of the surfaces, in the order they first appear; none when no surface has
// one.
QStringList zonesOf(const QList<Surface> &surfaces);

// The surfaces and the facilities of each of `zones`, in the order of `zones` and, within a
// zone, in their own order, with each facility's index in `facilities`; items of no listed
// zone are left out. One pass over them, each zone found by name in a hash, so that a plan of
// many zones costs no more than its entries.
struct ZoneItems
{
    std::vector<QList<Surface>> surfaces;
    std::vector<QList<Facility>> facilities;
    std::vector<std::vector<qsizetype>> facilityIndices;
};
ZoneItems itemsByZone(const QStringList &zones, const QList<Surface> &surfaces, const QList<Facility> &facilities);

// Checks a plan at the target `rate`. The provided storage is the sum of the facilities, per
// zone and for the site; without facilities `providedVolume` is the site's (and zones get no
// check), and a zone without facilities gets none either. Throws Error for what catchmentOf
// refuses, for a zone named as the site (全场地), for a surface or facility without a zone when
// others have one, for a facility in a zone without surfaces, for a facility that checkFacility
// refuses, and for a zone's or the site's sum above MaxStorage.
PlanChecks checkPlan(const std::vector<RatePoint> &curveMm, double rate, const QList<Surface> &surfaces,
                     const QList<Facility> &facilities, std::optional<double> providedVolume);

// The checks of checkPlan that need no curve: throws Error as checkPlan does for the zones, the
// facilities and the sums.
void checkPlanEntries(const QList<Surface> &surfaces, const QList<Facility> &facilities);

// The longest emptying time of a facility, in h: a year.
constexpr double MaxEmptyingHours = 8760;

// Throws Error naming the facility when its area, depth or volume is not above 0, its volume or
// area × depth is outside MinStorage to MaxStorage, or its area outside MinArea to MaxArea; when
// K, As, ts, the release rate or the emptying time is given and not above 0, when only one of K
// and As is given or they are given for a kind that does not infiltrate, when As is outside
// MinArea to MaxArea or Wp above MaxStorage, when more than one way of emptying is given, and
// when the facility empties in more than MaxEmptyingHours.
void checkFacility(const Facility &facility);

} // namespace pluvex
