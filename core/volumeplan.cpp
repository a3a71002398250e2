#include "volumeplan.h"

#include "error.h"
#include "numbers.h"
#include "volumetexts.h"

namespace pluvex {

double Facility::effectiveVolume() const
{
    return shownValue(volume ? *volume : area * depth, 2);
}

const QStringList &facilityKinds()
{
    static const QStringList kinds{
        QStringLiteral("下沉式绿地"), QStringLiteral("透水铺装"), QStringLiteral("生物滞留设施/雨水花园"),
        QStringLiteral("蓄水池"),     QStringLiteral("绿色屋顶"), QStringLiteral("植草沟"),
    };
    return kinds;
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
                    const QList<Surface> &surfaces, std::optional<double> provided)
{
    const Catchment catchment = catchmentOf(surfaces);
    ZoneCheck check{zone, catchment, storageVolume(curveMm, rate, catchment), provided, std::nullopt};
    if (provided && *provided > 0 && catchment.coefficient > 0)
        check.achieved = planCheck(curveMm, *provided, catchment);
    return check;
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
    double total = 0;
    for (const Facility &facility : facilities) {
        checkFacility(facility);
        if (!zones.isEmpty() && facility.zone.isEmpty())
            throw Error(volumetexts::facilityWithoutZone.arg(facility.name));
        if (!facility.zone.isEmpty() && !zones.contains(facility.zone))
            throw Error(volumetexts::facilityZoneUnknown.arg(facility.name, facility.zone));
        total += facility.effectiveVolume();
    }
    std::optional<double> siteProvided = providedVolume;
    if (!facilities.isEmpty())
        siteProvided = shownValue(total, 2);

    PlanChecks checks{{}, zoneCheck(curveMm, rate, QString(), surfaces, siteProvided)};
    for (const QString &zone : zones) {
        QList<Surface> own;
        for (const Surface &surface : surfaces) {
            if (surface.zone == zone)
                own.append(surface);
        }
        std::optional<double> provided;
        if (!facilities.isEmpty()) {
            double sum = 0;
            for (const Facility &facility : facilities) {
                if (facility.zone == zone)
                    sum += facility.effectiveVolume();
            }
            provided = shownValue(sum, 2);
        }
        checks.zones.push_back(zoneCheck(curveMm, rate, zone, own, provided));
    }
    return checks;
}

} // namespace pluvex
