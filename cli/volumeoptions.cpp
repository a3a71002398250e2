#include "volumeoptions.h"

#include "clitexts.h"

#include "core/error.h"
#include "core/messagequote.h"
#include "core/numbers.h"
#include "core/surfacesfile.h"
#include "core/typednumber.h"

namespace pluvex {

namespace {

const QString area = QStringLiteral("--area");
const QString runoff = QStringLiteral("--runoff");
const QString surfaces = QStringLiteral("--surfaces");
const QString storage = QStringLiteral("--storage");

const QString needsBoth = QStringLiteral("--area 与 --runoff 须同时给出");
const QString surfacesOrArea = QStringLiteral("--surfaces 不能与 --area、--runoff 同时使用");
const QString storageNeedsCatchment = QStringLiteral("--storage 须与 --area 和 --runoff，或与 --surfaces 一起使用");
const QString catchmentNeedsQuery = QStringLiteral("--area、--runoff 和 --surfaces 须与 --rate 或 --storage 一起使用");
const QString notWithSummary = QStringLiteral("--summary 不能与 --area、--runoff、--surfaces、--storage 同时使用");

// A number as a person types it, by the rule of every number option (full-width forms
// taken, as for --rate and --depth).
double typedNumber(const QString &option, const QString &typed, QChar separator)
{
    if (const std::optional<double> value = parseNumber(halfWidthText(typed), separator))
        return *value;
    throw Error(clitexts::badValue.arg(option, clitexts::numberForm, messageQuote(typed)));
}

} // namespace

void addVolumeOption(VolumeOptions &options, const QString &argument, const QString &value, qsizetype readOffsBefore)
{
    if (argument == area)
        options.areaText = value;
    else if (argument == runoff)
        options.runoffText = value;
    else if (argument == surfaces)
        options.surfacesPath = value;
    else
        options.storageTexts.emplace_back(readOffsBefore, value);
}

std::optional<QString> finishVolumeOptions(VolumeOptions &options, QChar separator, qsizetype rates, bool summary)
{
    const bool any = options.hasCatchment() || !options.runoffText.isEmpty() || !options.storageTexts.empty();
    if (!any)
        return std::nullopt;
    if (summary)
        return notWithSummary;
    if (!options.surfacesPath.isEmpty() && (!options.areaText.isEmpty() || !options.runoffText.isEmpty()))
        return surfacesOrArea;
    if (options.surfacesPath.isEmpty() && options.areaText.isEmpty() != options.runoffText.isEmpty())
        return needsBoth;
    if (!options.hasCatchment())
        return storageNeedsCatchment;
    if (rates == 0 && options.storageTexts.empty())
        return catchmentNeedsQuery;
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

Catchment volumeCatchment(const VolumeOptions &options)
{
    if (options.area && options.runoff)
        return catchmentOf(*options.area, *options.runoff);
    return surfacesFileCatchment(options.surfacesPath);
}

QStringList volumeReadOffLines(const std::vector<RatePoint> &curve, quint8 unit, QChar separator,
                               const std::vector<std::pair<ReadOffKind, double>> &readOffs,
                               const VolumeOptions &options, const Catchment &catchment)
{
    const std::vector<RatePoint> curveMm = millimetreCurve(curve, unit);
    QStringList lines;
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
    storagesBefore(qsizetype(readOffs.size()));
    return lines;
}

} // namespace pluvex
