#include "clirun.h"

#include "cityrun.h"
#include "clihelp.h"
#include "clioptions.h"
#include "cliprogress.h"
#include "clitexts.h"
#include "console.h"
#include "outputconflict.h"
#include "core/capturecurves.h"
#include "core/csv.h"
#include "core/dailyrecord.h"
#include "core/datawarnings.h"
#include "core/error.h"
#include "core/inputfile.h"
#include "core/movingwindows.h"
#include "core/numbers.h"
#include "core/rainunit.h"
#include "core/ratecurve.h"
#include "core/resamplingband.h"
#include "core/runcalculation.h"
#include "core/savefile.h"
#include "core/stationcollectors.h"
#include "core/stationload.h"
#include "core/stationreader.h"
#include "core/stationsummary.h"
#include "core/stationtexts.h"
#include "core/standardtable.h"
#include "volumeoptions.h"

#include <QCoreApplication>

#include <new>
#include <optional>

namespace pluvex {

namespace {

RainfallSeries readInput(const QString &input)
{
    if (input == QLatin1String("-"))
        return readRainfallStandardInput();
    return readRainfallFile(input);
}

// Lines for the user on standard error: the quality summary and the warnings.
void printLines(Console &console, const QStringList &lines)
{
    for (const QString &line : lines)
        console.note(line);
}

// Station data were asked for, or the inputs are station data.
bool isStationRun(const CliOptions &options)
{
    if (!options.station.isEmpty() || !options.summaryPath.isEmpty())
        return true;
    if (options.format == DataFormat::Plain || options.inputs.constFirst() == QLatin1String("-"))
        return false;
    return options.format != DataFormat::Auto || isStationData(options.inputs.constFirst());
}

std::function<void(qsizetype, qsizetype)> readingProgress(CliProgress &progress)
{
    return [&progress](qsizetype done, qsizetype total) { progress.show(clitexts::readingFiles.arg(done).arg(total)); };
}

// Writes one CSV output: "-" is standard output, anything else a file.
bool writeOutput(Console &console, const QString &path, const QByteArray &bytes)
{
    if (path == QLatin1String("-"))
        return console.out(bytes);
    saveFile(path, bytes);
    return true;
}

int runSummary(const CliOptions &options, Console &console)
{
    AllStationsCollector stations;
    StationSummary summary;
    QStringList warnings;
    {
        CliProgress progress;
        const QStringList files = stationDataFiles(options.inputs);
        readStationFiles(files, options.format, stations, readingProgress(progress));
        summary = stationSummary(stations, files, options.format, options.years, warnings,
                                 [&progress](qsizetype done, qsizetype total) {
                                     progress.show(clitexts::computingStations.arg(done).arg(total));
                                 });
    }
    printLines(console, warnings);
    // No station computed: no file suggests that there was a result.
    if (summary.reasons.size() == summary.stations) {
        console.error(stationtexts::summaryNothing.arg(summary.stations));
        printLines(console, summary.reasons.first(std::min<qsizetype>(summary.reasons.size(), 10)));
        return console.failed() ? CliUsageError : CliDataError;
    }
    if (!summary.reasons.isEmpty())
        console.note(stationtexts::summaryRowsWithReason.arg(summary.reasons.size()));
    if (!writeOutput(console, options.summaryPath, summary.csv))
        return CliUsageError;
    return console.failed() ? CliUsageError : CliSuccess;
}

// --windows and --band: how the station's design rainfall depends on the years chosen.
int runYearStudy(const CliOptions &options, Console &console)
{
    QByteArray windows;
    QByteArray band;
    QStringList warnings;
    bool filesRead = false;
    try {
        CliProgress progress;
        const QStringList files = stationDataFiles(options.inputs);
        if (!options.windowsPath.isEmpty()) {
            std::vector<StationDay> days =
                loadStationDays(files, options.format, options.station, readingProgress(progress), &filesRead);
            if (options.years) {
                std::erase_if(days, [&years = *options.years](const StationDay &day) {
                    return day.year < years.first || day.year > years.last;
                });
            }
            const MovingWindows study = *movingWindows(options.station, days, options.windowYears, warnings);
            // A window longer than the years gives one window of all of them: a length typed so is refused.
            const YearRange all = study.windows.front().years;
            const int years = all.last - all.first + 1;
            if (options.windowYearsGiven && years < options.windowYears)
                throw Error(clitexts::windowLongerThanYears.arg(options.windowYears)
                                .arg(options.station)
                                .arg(years)
                                .arg(all.first)
                                .arg(all.last));
            windows = movingWindowsCsv(study);
        }
        if (!options.bandPath.isEmpty()) {
            const StationSeries series = loadStationSeries(files, options.format, options.station, options.years,
                                                           readingProgress(progress), &filesRead);
            warnings += qualityLines(series.quality);
            band = resamplingBandCsv(resamplingBand(series, options.bandRuns, options.seed));
        }
    } catch (const Error &error) {
        console.error(cliErrorText(error));
        return filesRead ? CliDataError : CliUsageError;
    }
    printLines(console, warnings);
    try {
        if (!windows.isEmpty() && !writeOutput(console, options.windowsPath, windows))
            return CliUsageError;
        if (!band.isEmpty() && !writeOutput(console, options.bandPath, band))
            return CliUsageError;
    } catch (const Error &error) {
        console.error(cliErrorText(error));
        return CliUsageError;
    }
    return console.failed() ? CliUsageError : CliSuccess;
}

// One line per read-off, in the order given: "17.83" for a rate, "86.41%" for a rainfall.
QStringList readOffLines(const std::vector<RatePoint> &curve, const CliOptions &options,
                         const std::optional<VolumeProject> &project, const std::optional<DailyRecord> &record)
{
    if (project)
        return volumeReadOffLines(curve, options.unit, options.separator, options.readOffs, options.volume, *project,
                                  options.volume.simulate && record ? &*record : nullptr);
    QStringList lines;
    for (const auto &[kind, input] : options.readOffs)
        lines.append(readOffResultText(kind, readOff(curve, kind, input), options.separator));
    return lines;
}

} // namespace

QString cliErrorText(const Error &error)
{
    const auto *file = dynamic_cast<const FileError *>(&error);
    if (!file)
        return error.message();
    switch (file->action()) {
    case FileAction::Create:
        return clitexts::cannotCreateFile.arg(file->path(), file->reason());
    case FileAction::Open:
        return clitexts::cannotOpenFile.arg(file->path(), file->reason());
    case FileAction::ReadStandardInput:
        break;
    }
    return clitexts::cannotReadStandardInput.arg(file->reason());
}

void printUsageError(Console &console, const QString &error)
{
    console.error(error);
    console.note(clitexts::seeHelp);
}

std::optional<CliOptions> commandLineOptions(Console &console, int &status)
{
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QString error;
    std::optional<CliOptions> options = parseCliOptions(arguments, systemDecimalSeparator(), error);
    if (!options) {
        printUsageError(console, error);
        status = CliUsageError;
        return std::nullopt;
    }
    if (options->help || options->version) {
        const QString text = options->help ? cliHelp() : cliVersion();
        status = console.outText(text) ? CliSuccess : CliUsageError;
        return std::nullopt;
    }
    return options;
}

bool refuseOutputConflict(const CliOptions &options, Console &console)
{
    const QString conflict = outputConflict(options);
    if (conflict.isEmpty())
        return false;
    console.error(conflict);
    return true;
}

namespace {

// The exit status of an Error at the step under way: the usage and the files are status 2,
// the data and the calculation status 1.
struct Failure
{
    int status = CliUsageError;
    bool stationFilesRead = false;

    int exitStatus() const { return stationFilesRead ? CliDataError : status; }
};

// The steps of a run; an Error ends it with the status in `failure`.
int runSteps(const CliOptions &options, Console &console, CliDocuments *documents, Failure &failure)
{
    if (refuseOutputConflict(options, console))
        return CliUsageError;
    if (!options.summaryPath.isEmpty())
        return runSummary(options, console);
    if (!options.windowsPath.isEmpty() || !options.bandPath.isEmpty())
        return runYearStudy(options, console);
    if (!options.city.isEmpty())
        return runCityTable(options, console, documents);
    std::optional<VolumeProject> project;
    if (options.volume.hasCatchment()) {
        QStringList notes;
        project = volumeProject(options.volume, options.readOffs, &notes);
        printLines(console, notes);
    }
    RainfallSeries raw;
    // The record by calendar day, for the day-by-day check, the capture curves and the sheet.
    const bool byDay =
        options.volume.simulate || !options.volume.captureCurvesPath.isEmpty() || !options.volume.sheetPath.isEmpty();
    std::optional<DailyRecord> record;
    if (isStationRun(options)) {
        if (options.station.isEmpty()) {
            console.error(clitexts::stationNeeded.arg(options.inputs.constFirst()));
            return CliUsageError;
        }
        // A station's series is in millimetres: --unit is refused with --station. Once the
        // files are read, what is wrong is the data.
        const StationSeries series = [&] {
            CliProgress progress;
            return loadStationSeries(stationDataFiles(options.inputs), options.format, options.station, options.years,
                                     readingProgress(progress), &failure.stationFilesRead);
        }();
        // From here on a file that cannot be written is a file error, as without --station.
        failure.stationFilesRead = false;
        printLines(console, qualityLines(series.quality));
        raw = rawListFromValues(series.values(options.separator));
        if (byDay)
            record = dailyRecordOf(loadStationDays(stationDataFiles(options.inputs), options.format, options.station),
                                   series.quality.years);
    } else {
        raw = readInput(options.inputs.constFirst());
    }
    printLines(console, calculationWarnings(raw, options.unit, options.separator));

    if (documents)
        documents->prepare();

    CalculationResult result;
    StandardTable table;
    failure.status = CliDataError;
    if (documents) {
        documents->calculate(raw, options.unit, result, table);
    } else {
        SilentListener listener;
        runCalculation(raw, options.unit, options.separator, listener, result, table);
    }
    // No curve: nothing is written, so no output suggests that there was a result.
    if (result.isEmpty()) {
        console.error(noRainfallAboveThresholdMessage(options.unit));
        return CliDataError;
    }
    if (table.hasNoRates())
        console.warning(emptyStandardTableMessage());

    failure.status = CliUsageError;
    if (!options.allDataPath.isEmpty() &&
        !writeOutput(console, options.allDataPath, allDataCsv(result, options.separator)))
        return CliUsageError;
    if (!options.standardPath.isEmpty() &&
        !writeOutput(console, options.standardPath, standardCsv(table, options.separator)))
        return CliUsageError;
    if (byDay && !record)
        record = dailyRecordOf(raw, options.unit, options.separator);
    if (documents)
        documents->save(result, project, record);
    if (!options.volume.captureCurvesPath.isEmpty()) {
        const std::vector<double> &hours =
            options.volume.emptyingHours.empty() ? defaultEmptyingHours() : options.volume.emptyingHours;
        if (!writeOutput(console, options.volume.captureCurvesPath, captureCurvesCsv(captureCurves(*record, hours))))
            return CliUsageError;
    }

    // Standard output carries the table, or the read-offs, unless a CSV file goes there instead.
    const std::vector<RatePoint> curve = rateCurve(result);
    if (options.allDataPath != QLatin1String("-") && options.standardPath != QLatin1String("-") &&
        options.volume.captureCurvesPath != QLatin1String("-")) {
        QStringList printed = standardTableLines(table, options.separator);
        failure.status = CliDataError;
        if (!options.readOffs.empty() || project)
            printed = readOffLines(curve, options, project, record);
        QString out;
        for (const QString &line : printed)
            out += line + QLatin1Char('\n');
        console.outText(out);
    }
    if (console.failed())
        return CliUsageError;
    // A plan short of its target fails the run, so that scripts notice; so does a day-by-day
    // check that falls short, with the lines that say where.
    try {
        const std::vector<RatePoint> curveMm = millimetreCurve(curve, options.unit);
        bool fallsShort = project && planFallsShort(curveMm, options.readOffs, options.volume, *project);
        if (project && options.volume.simulate) {
            const QStringList shortfall = simulationShortfall(curveMm, *record, *project);
            printLines(console, shortfall);
            fallsShort = fallsShort || !shortfall.isEmpty();
        }
        if (fallsShort)
            return CliDataError;
    } catch (const Error &error) {
        console.error(error.message());
        return CliDataError;
    }
    return CliSuccess;
}

} // namespace

int runCli(const CliOptions &options, Console &console, CliDocuments *documents)
{
    Failure failure;
    try {
        return runSteps(options, console, documents, failure);
    } catch (const Error &error) {
        console.error(cliErrorText(error));
        return failure.exitStatus();
    } catch (const std::bad_alloc &) {
        // Input that needs more memory than there is ends the run with a message, not an abort.
        console.error(clitexts::outOfMemory);
        return CliUsageError;
    }
}

} // namespace pluvex
