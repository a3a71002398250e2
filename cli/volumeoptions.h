#pragma once

#include "core/dailyrecord.h"
#include "core/ratecurve.h"
#include "core/volumeproject.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace pluvex {

// The volume method's options: the catchment (--area and --runoff, --surfaces, or a project
// file with --volume-project), the plan checks (--storage) and the calculation sheet
// (--volume-sheet). With a catchment every --rate line also prints the storage volume.
struct VolumeOptions
{
    QString areaText;     // --area A, in m²
    QString runoffText;   // --runoff φ
    QString surfacesPath; // --surfaces FILE
    QString projectPath;  // --volume-project FILE
    QString sheetPath;    // --volume-sheet OUT.docx|OUT.pdf
    bool simulate = false;       // --simulate: the day-by-day check beside each zone's line
    QString captureCurvesPath;   // --capture-curves OUT.csv
    QString emptyingHoursText;   // --emptying-hours 24,48,72
    std::vector<double> emptyingHours;
    // --storage V in m³, each with the number of --rate and --depth given before it, so that
    // the lines come out in the order given.
    std::vector<std::pair<qsizetype, QString>> storageTexts;
    std::optional<double> area;
    std::optional<double> runoff;
    std::vector<std::pair<qsizetype, double>> storages;

    bool hasCatchment() const { return !areaText.isEmpty() || !surfacesPath.isEmpty() || !projectPath.isEmpty(); }
};

// Keeps the option's value; `readOffsBefore` is the number of --rate and --depth so far.
void addVolumeOption(VolumeOptions &options, const QString &argument, const QString &value, qsizetype readOffsBefore);
// Reads the typed numbers and checks that the options go together: on bad usage returns the
// reason. `rates` is the number of --rate given (a catchment does nothing for --depth).
std::optional<QString> finishVolumeOptions(VolumeOptions &options, QChar separator, qsizetype rates);

// The project of the options: the project file, or the surfaces file, or one surface of the
// given area and coefficient; the target is the first --rate when the project has none, the
// provided storage the last --storage when given. Files are read here; a project file of an
// older version adds to `notes` what now counts differently. Throws Error.
VolumeProject volumeProject(const VolumeOptions &options, const std::vector<std::pair<ReadOffKind, double>> &readOffs,
                            QStringList *notes = nullptr);

// The printed lines: each --rate as "17.83,160.47", each --depth as its rate text in the data's
// unit, each --storage as "17.83,85.00%", in the order given; then, for a project file or with
// --simulate, one line per drainage zone and one for the site: "A,25.00,142.50" and, with
// provided storage, ",175.00,30.70,90.70%,达标"; with `record` (--simulate) each line goes on
// with the day-by-day rate, the worst year and its rate, the storage the target needs at the
// same emptying and the verdict: ",83.12%,2003,71.20%,212.50,未达标". Throws Error when the
// curve cannot be read or the plan is refused.
QStringList volumeReadOffLines(const std::vector<RatePoint> &curve, quint8 unit, QChar separator,
                               const std::vector<std::pair<ReadOffKind, double>> &readOffs,
                               const VolumeOptions &options, const VolumeProject &project,
                               const DailyRecord *record = nullptr);

// The lines that say where the day-by-day check falls short of the target, one per zone and
// for the site; none when it reaches it. Throws Error as volumeReadOffLines.
QStringList simulationShortfall(const std::vector<RatePoint> &curveMm, const DailyRecord &record,
                                const VolumeProject &project);

// Whether the plan falls short of its target: a provided storage (facilities, a project's
// total or --storage) below the volume a target rate (the project's or a --rate) needs.
// Throws Error as volumeReadOffLines.
bool planFallsShort(const std::vector<RatePoint> &curveMm,
                    const std::vector<std::pair<ReadOffKind, double>> &readOffs, const VolumeOptions &options,
                    const VolumeProject &project);

} // namespace pluvex
