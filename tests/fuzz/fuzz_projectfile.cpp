#include "fuzztargets.h"

#include "core/error.h"
#include "core/volumeplan.h"
#include "core/volumeprojectfile.h"

#include <QByteArray>

#include <cmath>

namespace pluvex::fuzz {

namespace {

// A message is short and holds nothing that a terminal would act on.
void checkProjectMessage(const QString &message)
{
    check(message.size() < 1000);
    for (const QChar c : message)
        check(c.unicode() >= 0x20 && c.unicode() != 0x7F);
}

// Every figure of a check is a finite number within the bounds of the method.
void checkZone(const ZoneCheck &zone)
{
    check(std::isfinite(zone.required.rainfall) && std::isfinite(zone.required.volume));
    check(zone.catchment.area >= MinArea && zone.catchment.area <= MaxArea);
    if (zone.provided)
        check(*zone.provided >= 0 && *zone.provided <= MaxStorage);
    if (zone.achieved)
        check(std::isfinite(zone.achieved->rainfall) && zone.achieved->rate >= 0 && zone.achieved->rate <= 100);
}

} // namespace

void projectFile(const uint8_t *data, std::size_t size)
{
    VolumeProject project;
    try {
        project = readVolumeProject(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)),
                                    QStringLiteral("p.json"));
    } catch (const Error &error) {
        checkProjectMessage(error.message());
        return;
    }
    for (const Facility &facility : project.facilities) {
        const double volume = facility.volume ? *facility.volume : facility.area * facility.depth;
        check(volume >= MinStorage && volume <= MaxStorage);
    }
    // Written and read again, the project is the same.
    const VolumeProject again = readVolumeProject(volumeProjectJson(project), QStringLiteral("again.json"));
    check(again == project);
    // Checked on a small curve, the plan is refused in words or gives finite figures.
    if (project.surfaces.isEmpty())
        return;
    const std::vector<RatePoint> curve{{3, 16.98}, {20, 81.13}, {30, 100}};
    try {
        const PlanChecks checks = checkPlan(curve, project.targetRate.value_or(85), project.surfaces,
                                            project.facilities, project.providedVolume);
        checkZone(checks.site);
        for (const ZoneCheck &zone : checks.zones)
            checkZone(zone);
    } catch (const Error &error) {
        checkProjectMessage(error.message());
    }
}

} // namespace pluvex::fuzz

#ifdef PLUVEX_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    pluvex::fuzz::projectFile(data, size);
    return 0;
}
#endif
