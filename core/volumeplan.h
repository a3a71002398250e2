#pragma once

#include "volumemethod.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pluvex {

// A storage facility of a plan and the drainage zone it serves (empty when the site is one
// zone). Its effective storage (有效调蓄容积) is either given as a volume in m³ or is its area
// in m² times its effective depth in m.
struct Facility
{
    QString name;
    QString zone;
    double area = 0;
    double depth = 0;
    std::optional<double> volume;

    // The effective storage in m³ with two decimals, as the sheet adds it up.
    double effectiveVolume() const;

    bool operator==(const Facility &) const = default;
};

// The kinds of facility offered by name; any other name is a facility of the designer's own.
const QStringList &facilityKinds();

// The check of one drainage zone, or of the whole site: its catchment, the storage its target
// needs, the storage its facilities provide and, when some is provided, the design rainfall
// and control rate that storage achieves.
struct ZoneCheck
{
    QString zone;
    Catchment catchment;
    StorageVolume required;
    std::optional<double> provided;
    std::optional<PlanCheck> achieved;

    bool meets() const { return provided && meetsVolume(*provided, required.volume); }
};

// A plan checked zone by zone and as a whole. `zones` is empty when the site is one zone.
struct PlanChecks
{
    std::vector<ZoneCheck> zones;
    ZoneCheck site;

    // Provided storage is known (for the site, and for each zone when there are zones).
    bool checked() const { return site.provided.has_value(); }
    // Every zone and the site hold what their target needs.
    bool meets() const;
};

// The drainage zones of the surfaces, in the order they first appear; none when no surface has
// one.
QStringList zonesOf(const QList<Surface> &surfaces);

// Checks a plan at the target `rate`. The provided storage is the sum of the facilities, per
// zone and for the site; without facilities `providedVolume` is the site's (and zones get no
// check). Throws Error for what catchmentOf refuses, for a surface or facility without a zone
// when others have one, for a facility in a zone without surfaces, and for a facility whose
// quantity is not above 0.
PlanChecks checkPlan(const std::vector<RatePoint> &curveMm, double rate, const QList<Surface> &surfaces,
                     const QList<Facility> &facilities, std::optional<double> providedVolume);

// Throws Error naming the facility when its area, depth or volume is not above 0.
void checkFacility(const Facility &facility);

} // namespace pluvex
