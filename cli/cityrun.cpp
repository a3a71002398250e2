#include "cityrun.h"

#include "clirun.h"
#include "console.h"
#include "core/citydesignrainfall.h"
#include "core/error.h"
#include "core/rainunit.h"
#include "volumeoptions.h"

namespace pluvex {

int runCityTable(const CliOptions &options, Console &console, CliDocuments *documents)
{
    const CityDesignRainfall *city = cityNamed(options.city);
    if (!city)
        throw Error(unknownCityMessage(options.city));
    for (const auto &[kind, input] : options.readOffs)
        checkCityTableRate(input);
    std::optional<VolumeProject> project;
    if (options.volume.hasCatchment()) {
        QStringList notes;
        project = volumeProject(options.volume, options.readOffs, &notes);
        for (const QString &note : std::as_const(notes))
            console.note(note);
        project->city = city->city;
        if (project->targetRate)
            checkCityTableRate(*project->targetRate);
    }
    if (documents && project)
        documents->saveCitySheet(*project, *city);

    const std::vector<RatePoint> curve = cityCurve(*city);
    QStringList lines;
    if (project) {
        lines = volumeReadOffLines(curve, RainUnitMillimetre, options.separator, options.readOffs, options.volume,
                                   *project);
    } else {
        for (const auto &[kind, input] : options.readOffs)
            lines.append(readOffResultText(kind, *cityDesignRainfall(*city, input), options.separator));
    }
    QString out;
    for (const QString &line : std::as_const(lines))
        out += line + QLatin1Char('\n');
    if (!console.outText(out))
        return CliUsageError;
    // A plan short of its target fails the run, so that scripts notice.
    if (project && planFallsShort(curve, options.readOffs, options.volume, *project))
        return CliDataError;
    return CliSuccess;
}

} // namespace pluvex
