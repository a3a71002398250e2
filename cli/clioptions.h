#pragma once

#include "core/dataformat.h"
#include "core/ratecurve.h"
#include "core/resamplingband.h"
#include "core/stationseries.h"

#include "volumeoptions.h"

#include <QChar>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pluvex {

struct CliOptions
{
    QStringList inputs;     // a path, or "-" for standard input; station data: files and folders
    DataFormat format = DataFormat::Auto; // --format
    QString station;        // --station: the station whose series is computed
    std::optional<YearRange> years; // --years A-B or A
    QString summaryPath;    // --summary: the CSV of every station
    QString windowsPath;    // --windows: the design rainfall of each moving window of years
    int windowYears = guidelineYears; // --window-years
    bool windowYearsGiven = false; // a length typed is checked against the years of the data
    QString bandPath;       // --band: the resampling band of the design rainfall
    int bandRuns = defaultBandRuns; // --band-runs
    quint64 seed = defaultBandSeed; // --seed of the resampling
    quint8 unit = 0;        // RainUnit of the input
    QChar separator;        // the decimal separator of the input's numbers
    QString allDataPath;    // --all
    QString standardPath;   // --standard
    QString reportPath;     // --report: a .docx or .dotx file
    QString chartPath;      // --chart: a picture of the curve
    QSize chartSize{513, 472}; // --size WxH, in pixels
    // --rate and --depth in the order given; with any, they are printed instead of the table.
    std::vector<std::pair<ReadOffKind, double>> readOffs;
    bool help = false;    // --help: the rest is not read
    bool version = false; // --version: likewise
    VolumeOptions volume;   // --area, --runoff, --surfaces, --storage
    QString city;           // --city: the guideline's table of cities in place of an input
};

// Reads the command line (without the program name) with the options of cliOptionTable().
// On bad usage returns nothing and sets `error` to the reason, one line. An option that has no
// effect in the run asked for (--unit with --station, --rate with --summary, …) is bad usage.
// The types of the report and chart files are checked by the program that writes them
// (pluvex-cli-gui).
std::optional<CliOptions> parseCliOptions(const QStringList &arguments, QChar defaultSeparator, QString &error);

} // namespace pluvex
