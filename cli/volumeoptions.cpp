/*
 * Turns the volume options into a plan and the plan into printed lines and verdicts.
 * addVolumeOption only stores texts as they are met; finishVolumeOptions must run once after the
 * last option, to check the combinations and convert the numbers. volumeProject then builds the
 * plan, which the remaining functions compare with the rainfall curve and, when a daily record is
 * supplied, simulate day by day. Those functions share the rule that a plan needs a target rate.
 */
#include "volumeoptions.h"

#include "clitexts.h"

#include "core/csvrecord.h"
#include "core/error.h"
#include "core/messagequote.h"
#include "core/numbers.h"
#include "core/dailycheck.h"
#include "core/surfacesfile.h"
#include "core/typednumber.h"
#include "core/volumeprojectfile.h"
#include "core/volumetexts.h"

namespace pluvex {

namespace {

const QString area = QStringLiteral("--area");
const QString runoff = QStringLiteral("--runoff");
const QString surfaces = QStringLiteral("--surfaces");
const QString storage = QStringLiteral("--storage");
const QString project = QStringLiteral("--volume-project");
const QString sheet = QStringLiteral("--volume-sheet");
const QString simulateOption = QStringLiteral("--simulate");
const QString captureCurvesOption = QStringLiteral("--capture-curves");
const QString emptyingHoursOption = QStringLiteral("--emptying-hours");

const QString needsBoth = QStringLiteral("--area 与 --runoff 须同时给出");
const QString oneCatchment = QStringLiteral("--volume-project、--surfaces 和 --area、--runoff 只能用其中一种");
const QString storageNeedsCatchment =
    QStringLiteral("--storage 须与 --area 和 --runoff，或与 --surfaces、--volume-project 一起使用");
const QString sheetNeedsCatchment =
    QStringLiteral("--volume-sheet 须与 --volume-project，或与 --area 和 --runoff、--surfaces 一起使用");
const QString catchmentNeedsQuery = QStringLiteral("--area、--runoff 和 --surfaces 须与 --rate 或 --storage 一起使用");
// The surface that stands for a site given by its area and composite coefficient.
const QString givenSite = QStringLiteral("汇水面积（综合雨量径流系数按给定值）");
const QString met = QStringLiteral("达标");
const QString notMet = QStringLiteral("未达标");

// A number as a person types it, by the rule of every number option (full-width forms
// taken, as for --rate and --depth).
double typedNumber(const QString &option, const QString &typed, QChar separator)
{
    // Text that is not a number ends in an Error, which finishVolumeOptions catches and returns as
    // a usage message.
    if (const std::optional<double> value = parseNumber(halfWidthText(typed), separator))
        return *value;
    throw Error(clitexts::badValue.arg(option, clitexts::numberForm, messageQuote(typed)));
}

QString fixed(double value)
{
    // Always a point, whatever separator the user chose, because the results are joined with
    // commas.
    return formatFixed(value, 2, QLatin1Char('.'));
}

QString yearText(const DailyRecord &record, int year)
{
    // Without dates the year is a running number and is worded as such, so that it is not taken
    // for a calendar year.
    return record.dated ? QString::number(year) : clitexts::numberedYear.arg(year);
}

QString simulationFields(const ZoneSimulation &simulation, const DailyRecord &record, double target)
{
    // Appends five fields after a zone's line: rate, worst year, that year's rate, needed storage
    // and verdict. Missing values leave their fields empty, so the verdict keeps its place: with
    // neither a worst year nor a needed storage, three empty fields stand between rate and
    // verdict.
    QString fields = QLatin1Char(',') + formatRate(simulation.rate, QLatin1Char('.')) + QLatin1Char(',');
    if (simulation.worstYear)
        fields += yearText(record, simulation.worstYear->year) + QLatin1Char(',') +
                  formatRate(simulation.worstYear->rate, QLatin1Char('.'));
    else
        fields += QLatin1Char(',');
    fields += QLatin1Char(',');
    if (simulation.neededStorage)
        fields += fixed(*simulation.neededStorage);
    return fields + QLatin1Char(',') + (simulation.meets(target) ? met : notMet);
}

// A zone's name as a field of a printed line: characters that do not print escaped, then
// quoted by the CSV rule, so that a name never adds a field or a line.
QString zoneField(const QString &zone)
{
    // An empty zone name stands for the whole site.
    return csvField(printableText(zone.isEmpty() ? volumetexts::siteName : zone));
}

// `planChecked`: the plan has provided storage, so a zone without any of its own says it is
// not checked.
QString zoneLine(const ZoneCheck &check, bool planChecked)
{
    QString line = zoneField(check.zone) + QLatin1Char(',') + fixed(check.required.rainfall) + QLatin1Char(',') +
                   fixed(check.required.volume);
    // Fields for provided storage are added only when they apply, so the length of a line depends
    // on the plan. A plan without any storage prints just the name, rainfall and volume required.
    if (check.provided) {
        line += QLatin1Char(',') + fixed(*check.provided);
        if (check.achieved)
            line += QLatin1Char(',') + fixed(check.achieved->rainfall) + QLatin1Char(',') +
                    formatRate(check.achieved->rate, QLatin1Char('.'));
        line += QLatin1Char(',') + (check.meets() ? met : notMet);
    } else if (planChecked) {
        line += QLatin1Char(',') + volumetexts::notChecked;
    }
    return line;
}

std::optional<double> lastStorage(const VolumeOptions &options)
{
    // The last --storage given is the one the plan uses. The emptiness test must come first, since
    // back() on an empty vector is undefined.
    if (options.storages.empty())
        return std::nullopt;
    return options.storages.back().second;
}

} // namespace

void addVolumeOption(VolumeOptions &options, const QString &argument, const QString &value, qsizetype readOffsBefore)
{
    // Values stay as text here because the decimal separator is supplied only to
    // finishVolumeOptions. A repeated option overwrites its earlier value, while storages
    // accumulate, each with the number of read-offs that preceded it. The final branch takes any
    // other argument as a storage, so a new option needs its own branch above it.
    if (argument == area)
        options.areaText = value;
    else if (argument == runoff)
        options.runoffText = value;
    else if (argument == surfaces)
        options.surfacesPath = value;
    else if (argument == project)
        options.projectPath = value;
    else if (argument == sheet)
        options.sheetPath = value;
    else if (argument == simulateOption)
        options.simulate = true;
    else if (argument == captureCurvesOption)
        options.captureCurvesPath = value;
    else if (argument == emptyingHoursOption)
        options.emptyingHoursText = value;
    else
        options.storageTexts.emplace_back(readOffsBefore, value);
}

std::optional<QString> finishVolumeOptions(VolumeOptions &options, QChar separator, qsizetype rates)
{
    if (!options.emptyingHoursText.isEmpty()) {
        // Emptying times are used either by the capture curves or by the simulation of a given
        // storage; without one of these they would be silently ignored.
        if (options.captureCurvesPath.isEmpty() && !(options.simulate && !options.storageTexts.empty()))
            return clitexts::emptyingHoursNeedsUse;
        // The comma separates the list, so each time is read with a decimal point regardless of
        // the separator parameter. "24, 48,72" gives 24, 48 and 72, as blanks around each piece
        // are trimmed.
        for (const QString &typed : options.emptyingHoursText.split(QLatin1Char(','))) {
            const std::optional<double> hours = parseNumber(halfWidthText(typed.trimmed()), QLatin1Char('.'));
            // Written as a negated comparison so that a value that is not a number is refused
            // along with zero and negatives. Exactly 1e6 is still accepted.
            if (!hours || !(*hours > 0) || *hours > 1e6)
                return clitexts::badValue.arg(emptyingHoursOption, clitexts::emptyingHoursForm, messageQuote(options.emptyingHoursText));
            options.emptyingHours.push_back(*hours);
        }
        if (options.simulate && !options.storageTexts.empty() && options.emptyingHours.size() != 1)
            return clitexts::oneEmptyingForStorage;
    }
    // Must stand before the early return below, which does not consider --simulate and would let
    // it pass when given alone.
    if (options.simulate && !options.hasCatchment())
        return clitexts::simulateNeedsCatchment;
    const bool any = options.hasCatchment() || !options.runoffText.isEmpty() || !options.storageTexts.empty() ||
                     !options.sheetPath.isEmpty();
    if (!any)
        return std::nullopt;
    // --area and --runoff count together as one way of describing the catchment. --surfaces with a
    // lone --area therefore counts two and is refused as a mixture, before the test for a missing
    // partner.
    const int catchments = int(!options.projectPath.isEmpty()) + int(!options.surfacesPath.isEmpty()) +
                           int(!options.areaText.isEmpty() || !options.runoffText.isEmpty());
    if (catchments > 1)
        return oneCatchment;
    // True when exactly one of the two was given.
    if (options.areaText.isEmpty() != options.runoffText.isEmpty())
        return needsBoth;
    if (!options.hasCatchment())
        return options.sheetPath.isEmpty() ? storageNeedsCatchment : sheetNeedsCatchment;
    // A bare catchment produces no result by itself. A project file is exempt because
    // volumeReadOffLines prints its zones without any further request, and a calculation sheet is
    // an output of its own.
    if (options.projectPath.isEmpty() && options.sheetPath.isEmpty() && rates == 0 && options.storageTexts.empty())
        return catchmentNeedsQuery;
    // The conversions and range checks report by throwing; catching here gives the caller one way
    // of receiving usage errors.
    try {
        if (!options.areaText.isEmpty()) {
            options.area = checkedArea(typedNumber(area, options.areaText, separator), options.areaText);
            options.runoff = checkedCoefficient(typedNumber(runoff, options.runoffText, separator), options.runoffText);
        }
        for (const auto &[before, typed] : options.storageTexts)
            options.storages.emplace_back(before, checkedStorage(typedNumber(storage, typed, separator), typed));
    } catch (const Error &error) {
        return error.message();
    }
    return std::nullopt;
}

VolumeProject volumeProject(const VolumeOptions &options, const std::vector<std::pair<ReadOffKind, double>> &readOffs,
                            QStringList *notes)
{
    VolumeProject project;
    // finishVolumeOptions has already refused more than one source, so the order of these branches
    // does not decide between competing inputs.
    if (!options.projectPath.isEmpty())
        project = readVolumeProjectFile(options.projectPath, notes);
    else if (!options.surfacesPath.isEmpty())
        project.surfaces = readSurfacesFile(options.surfacesPath);
    else if (options.area && options.runoff)
        project.surfaces = {{givenSite, *options.area, *options.runoff}};
    // A target in the project file wins. Otherwise the first design rainfall read-off supplies it:
    // with read-offs of 70 and then 80, the target is 70.
    if (!project.targetRate) {
        for (const auto &[kind, input] : readOffs) {
            if (kind == ReadOffKind::DesignRainfall && !project.targetRate)
                project.targetRate = input;
        }
    }
    if (const std::optional<double> given = lastStorage(options)) {
        // A storage from the command line replaces the facilities of the project file instead of
        // adding to them.
        project.facilities.clear();
        project.providedVolume = given;
        // With --simulate and one emptying time, the storage is a facility that empties in it.
        if (options.simulate && options.emptyingHours.size() == 1 && zonesOf(project.surfaces).isEmpty()) {
            // The facility carries an empty zone name, which is why this is done only for a plan
            // without zones. The lump volume is cleared afterwards so that the same storage is not
            // stated in two places.
            Facility storage{clitexts::givenStorageName, QString(), 0, 0, *given};
            storage.emptyingHours = options.emptyingHours.front();
            project.facilities = {storage};
            project.providedVolume.reset();
        }
    }
    // The result is dropped here; volumeReadOffLines works the catchment out again.
    catchmentOf(project.surfaces);
    // What is wrong with the plan is found before the data are read, as bad input.
    checkPlanEntries(project.surfaces, project.facilities);
    return project;
}

QStringList volumeReadOffLines(const std::vector<RatePoint> &curve, quint8 unit, QChar separator,
                               const std::vector<std::pair<ReadOffKind, double>> &readOffs,
                               const VolumeOptions &options, const VolumeProject &project, const DailyRecord *record)
{
    // Volumes are computed from rainfall in millimetres, while plain read-offs further down use
    // the original curve and so answer in the unit of the data.
    const std::vector<RatePoint> curveMm = millimetreCurve(curve, unit);
    const Catchment catchment = catchmentOf(project.surfaces);
    QStringList lines;
    // Prints the storages that were typed after exactly this many read-offs, which keeps the
    // answers in command-line order. For a read-off, a storage and another read-off, the storage
    // has position 1 and is printed between the two.
    auto storagesBefore = [&](qsizetype position) {
        for (const auto &[before, volume] : options.storages) {
            if (before == position)
                lines.append(planCheckLine(planCheck(curveMm, volume, catchment)));
        }
    };
    for (qsizetype i = 0; i < qsizetype(readOffs.size()); ++i) {
        storagesBefore(i);
        const auto &[kind, input] = readOffs[std::size_t(i)];
        if (kind == ReadOffKind::DesignRainfall)
            lines.append(storageVolumeLine(storageVolume(curveMm, input, catchment)));
        else
            lines.append(readOffResultText(kind, readOff(curve, kind, input), separator));
    }
    // Covers storages typed after the last read-off, and all of them when there are no read-offs,
    // since their position is then 0.
    storagesBefore(qsizetype(readOffs.size()));
    if (!options.projectPath.isEmpty() || record) {
        if (!project.targetRate)
            throw Error(volumetexts::noTargetRate);
        const PlanChecks checks =
            checkPlan(curveMm, *project.targetRate, project.surfaces, project.facilities, project.providedVolume);
        // Without a daily record the static check is the whole answer: the zones first, then the
        // site.
        if (!record) {
            for (const ZoneCheck &zone : checks.zones)
                lines.append(zoneLine(zone, checks.checked()));
            lines.append(zoneLine(checks.site, checks.checked()));
            return lines;
        }
        const PlanSimulation simulation = simulatePlan(*record, checks, project.facilities, project.providedVolume);
        // A zone that is not checked is not checked day by day either.
        for (std::size_t z = 0; z < checks.zones.size(); ++z) {
            // Simulation fields are added for a zone with its own storage, or for every zone when
            // the plan provides no storage at all. In a partly equipped plan the other zones keep
            // only their static line.
            QString line = zoneLine(checks.zones[z], checks.checked());
            if (checks.zones[z].provided || !checks.checked())
                line += simulationFields(simulation.zones[z], *record, simulation.target);
            lines.append(line);
        }
        lines.append(zoneLine(checks.site, checks.checked()) + simulationFields(simulation.site, *record, simulation.target));
    }
    return lines;
}

QStringList simulationShortfall(const std::vector<RatePoint> &curveMm, const DailyRecord &record,
                                const VolumeProject &project)
{
    // Repeats the requirement of volumeReadOffLines, since this function can be called without it.
    if (!project.targetRate)
        throw Error(volumetexts::noTargetRate);
    const PlanChecks checks =
        checkPlan(curveMm, *project.targetRate, project.surfaces, project.facilities, project.providedVolume);
    const PlanSimulation simulation = simulatePlan(record, checks, project.facilities, project.providedVolume);
    std::vector<ZoneSimulation> all;
    for (std::size_t z = 0; z < checks.zones.size(); ++z) {
        // The same condition as in volumeReadOffLines; change both together, or a warning could
        // concern a zone whose simulation was not printed.
        if (checks.zones[z].provided || !checks.checked())
            all.push_back(simulation.zones[z]);
    }
    // The site comes last and is judged in every case, whatever was skipped among the zones.
    all.push_back(simulation.site);
    QStringList lines;
    for (const ZoneSimulation &zone : all) {
        if (zone.meets(simulation.target))
            continue;
        const QString name = messageQuote(zone.zone.isEmpty() ? volumetexts::siteName : zone.zone);
        const QString rate = formatRate(zone.rate, QLatin1Char('.'));
        const QString target = formatRate(simulation.target, QLatin1Char('.'));
        // The long message needs both values, so either one missing selects the short one.
        if (zone.neededStorage && zone.worstYear)
            lines.append(clitexts::simulationShort.arg(name, rate, target, yearText(record, zone.worstYear->year),
                                                       formatRate(zone.worstYear->rate, QLatin1Char('.')),
                                                       fixed(*zone.neededStorage)));
        else
            lines.append(clitexts::simulationShortNoStorage.arg(name, rate, target));
    }
    return lines;
}

bool planFallsShort(const std::vector<RatePoint> &curveMm,
                    const std::vector<std::pair<ReadOffKind, double>> &readOffs, const VolumeOptions &options,
                    const VolumeProject &project)
{
    // Collects the plan's own target and every design rainfall asked for. A target that
    // volumeProject took from a read-off is then tested twice, which does not alter the answer.
    std::vector<double> targets;
    if (project.targetRate)
        targets.push_back(*project.targetRate);
    for (const auto &[kind, input] : readOffs) {
        if (kind == ReadOffKind::DesignRainfall)
            targets.push_back(input);
    }
    for (const double target : targets) {
        const PlanChecks checks =
            checkPlan(curveMm, target, project.surfaces, project.facilities, project.providedVolume);
        // A plan without provided storage has nothing to compare, so it does not count as falling
        // short.
        if (checks.checked() && !checks.meets())
            return true;
        // Every --storage is tested against every target, not just the last one that the plan
        // uses. With 400 required, storages of 300 and 500 still give true because of the 300.
        for (const auto &[before, volume] : options.storages) {
            if (!meetsVolume(volume, checks.site.required.volume))
                return true;
        }
    }
    return false;
}

} // namespace pluvex
