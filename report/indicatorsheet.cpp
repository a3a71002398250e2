/*
 * Writes the pollution control and planning indicator sections from a single planIndicators()
 * result, so that the explanations and the closing table show the same figures. The pollution
 * section goes from the facilities' rates to the zones' averages and on to the site; the planning
 * section writes out each rate's division before the table sets it beside its target. Zones in the
 * indicators, the checks and the simulation are matched by index, so all three must keep the same
 * order.
 */
#include "indicatorsheet.h"

#include "core/planindicators.h"
#include "core/volumemethod.h"
#include "reporttexts.h"

#include <QSet>

namespace pluvex {

namespace {

using namespace sheetfigures;

// The value is already in percent and is not scaled: 32.5 gives 32.50%.
QString percent(double value)
{
    return fixed(value, 2) + QLatin1Char('%');
}

// The facilities' SS rates: each one's range in 表4-1, the rate it counts with and the volume
// that weights it.
void addSsTable(SheetBuilder &sheet, const QList<Facility> &facilities, bool zoned)
{
    SheetTable table{sheetSsHeader(zoned), {}, 0};
    for (qsizetype i = 0; i < facilities.size(); ++i) {
        const Facility &facility = facilities.at(i);
        QStringList row{QString::number(i + 1), facilityName(facility)};
        // The zone cell depends on the same flag the header was built with, so the two have to
        // change together.
        if (zoned)
            row << facility.zone;
        // The range is looked up by the kind of facility and the counted rate by the facility
        // itself, so each has its own text for when it is absent.
        const std::optional<PercentRange> range = ssRemovalRange(facility.kind);
        row << (range ? sheetSsRange().arg(general(range->low), general(range->high)) : sheetSsNoRange());
        const std::optional<double> counted = ssRemovalRate(facility);
        row << (counted ? general(*counted) : sheetNotApplicable());
        // The weight is the counted volume plus the infiltration volume; when the sum is not
        // positive, the row says so instead of showing a zero.
        const double controlled = facility.countedVolume() + facility.infiltrationVolume();
        row << (controlled > 0 ? fixed(controlled, 2) : sheetSsNotWeighted());
        table.rows.append(row);
    }
    sheet.table(std::move(table));
}

// A zone's average removal and its annual removal by the volume method and day by day.
void addZoneRemoval(SheetBuilder &sheet, const ZoneIndicators &zone, const ZoneCheck &check,
                    const ZoneSimulation *simulated)
{
    const QString name = zoneName(zone.zone);
    const SsRemoval &ss = zone.ss;
    // Every later line of the zone shows the average, so without one a single sentence takes their
    // place.
    if (!ss.averageRemoval) {
        sheet.paragraph(sheetSsNoAverage().arg(name));
        return;
    }
    // Both lists come from the same terms, so numerator and denominator stay in step. Rates of 80
    // and 60 with volumes of 100 and 300 list two products and two volumes, (8000 + 18000) / 400 =
    // 65. The average itself is taken from the indicators and not summed here.
    QStringList terms;
    QStringList volumes;
    for (const SsTerm &term : ss.terms) {
        terms.append(sheetWeightedTerm().arg(general(term.rate), fixed(term.controlled, 2)));
        volumes.append(fixed(term.controlled, 2));
    }
    sheet.paragraph(sheetSsAverage().arg(name, terms.join(QStringLiteral(" + ")), volumes.join(QStringLiteral(" + ")),
                                         fixed(*ss.averageRemoval, 2)));
    // The line shows the achieved rate beside the average, so it is left out when the check has
    // none.
    if (ss.volumeMethod && check.achieved)
        sheet.paragraph(sheetSsAnnual().arg(name, rate(check.achieved->rate), fixed(*ss.averageRemoval, 2),
                                            fixed(*ss.volumeMethod, 2)));
    // The day-by-day line needs a simulation as well; a null pointer means that none was run.
    if (ss.dayByDay && simulated)
        sheet.paragraph(
            sheetSsAnnualDaily().arg(rate(simulated->rate), fixed(*ss.averageRemoval, 2), fixed(*ss.dayByDay, 2)));
}

// The site's removal of a plan of zones: the zones' weighted by φ·F.
void addSiteRemoval(SheetBuilder &sheet, const PlanIndicators &indicators, const PlanChecks &checks)
{
    // The pointer to member selects which annual removal is printed, so the volume method and the
    // day-by-day method share one weighting.
    const auto line = [&](std::optional<double> SsRemoval::*figure, const QString &format) {
        if (!(indicators.site.ss.*figure))
            return;
        QStringList terms;
        QStringList weights;
        // The zones' figures are dereferenced without a test: this relies on the site having a
        // figure only when every zone has one.
        for (std::size_t i = 0; i < indicators.zones.size(); ++i) {
            // Area times runoff coefficient is the weight: 20000 at 0.6 weighs 12000. With a
            // second zone weighing 8000 and removals of 50 and 40, the site comes to (600000 +
            // 320000) / 20000 = 46.
            const QString weight = general(checks.zones[i].catchment.area * checks.zones[i].catchment.coefficient);
            terms.append(sheetWeightedTerm().arg(weight, fixed(*(indicators.zones[i].ss.*figure), 2)));
            weights.append(weight);
        }
        sheet.paragraph(format.arg(terms.join(QStringLiteral(" + ")), weights.join(QStringLiteral(" + ")),
                                   fixed(*(indicators.site.ss.*figure), 2)));
    };
    // A missing volume method figure is explained in a sentence, whereas a missing day-by-day
    // figure just drops its line.
    if (!indicators.site.ss.volumeMethod)
        sheet.paragraph(sheetSsNoSite());
    line(&SsRemoval::volumeMethod, sheetSsSite());
    line(&SsRemoval::dayByDay, sheetSsSiteDaily());
}

void addPollution(SheetBuilder &sheet, const VolumeSheetData &data, const PlanIndicators &indicators, int number)
{
    const PlanChecks &checks = data.checks;
    const bool zoned = !checks.zones.empty();
    sheet.add(SheetBlock::Kind::Heading, sheetPollutionHeading().arg(sheetSectionNumber(number)));
    sheet.paragraph(sheetPollutionMethod());
    if (zoned)
        sheet.paragraph(sheetPollutionSiteMethod());
    addSsTable(sheet, data.project.facilities, zoned);
    // Null stands for no simulation and is passed on as such to each zone's lines.
    const PlanSimulation *simulation = data.simulation ? &*data.simulation : nullptr;
    for (std::size_t i = 0; i < indicators.zones.size(); ++i)
        addZoneRemoval(sheet, indicators.zones[i], checks.zones[i], simulation ? &simulation->zones[i] : nullptr);
    // A plan without zones is written as if the site were one zone, straight from the site's own
    // indicators and check; weighting by runoff applies only between zones.
    if (zoned)
        addSiteRemoval(sheet, indicators, checks);
    else
        addZoneRemoval(sheet, indicators.site, checks.site, simulation ? &simulation->site : nullptr);
    // Facilities without a removal rate are named in a note, so that the reader sees which ones
    // the averages do not include.
    if (!indicators.site.ss.withoutRate.isEmpty())
        sheet.add(SheetBlock::Kind::Note,
                  sheetSsLeftOut().arg(indicators.site.ss.withoutRate.join(sheetListSeparator())));
}

// One rate's line: part / whole = rate, or why it does not apply.
void addRateLine(SheetBuilder &sheet, const QString &zone, const QString &format, double part, double whole,
                 std::optional<double> value, const QString &area, const QString &rateName)
{
    // The quotient arrives ready made; its absence, not a test of the whole, selects the sentence
    // that names the missing area.
    if (value)
        sheet.paragraph(format.arg(zone, fixed(part, 2), fixed(whole, 2), percent(*value)));
    else
        sheet.paragraph(sheetNoDenominator().arg(zone, area, rateName));
}

void addRateLines(SheetBuilder &sheet, const ZoneIndicators &zone)
{
    const QString name = zoneName(zone.zone);
    const PlanAreas &areas = zone.areas;
    const PlanRates &rates = zone.rates;
    // Each call pairs a part, its whole and the quotient of the two, followed by the name of the
    // whole for the case without a quotient; a mismatch would print a division that does not work
    // out.
    addRateLine(sheet, name, sheetSunkenLine(), areas.sunkenGreen, areas.green, rates.sunkenGreen, sheetGreenArea(),
                sheetSunkenRate());
    addRateLine(sheet, name, sheetPavingLine(), areas.permeablePaving, areas.hard, rates.permeablePaving,
                sheetHardArea(), sheetPavingRate());
    addRateLine(sheet, name, sheetGreenRoofLine(), areas.greenRoof, areas.roof, rates.greenRoof, sheetRoofArea(),
                sheetGreenRoofRate());
    // The unit volume has no absent case, so this line is written for every zone.
    sheet.paragraph(sheetUnitVolumeLine().arg(name, fixed(areas.controlVolume, 2), hectares(areas.catchment),
                                              fixed(rates.unitVolume, 2)));
}

// The table of every rate per zone and for the site beside its target, and the rates short of it.
void addIndicatorTable(SheetBuilder &sheet, const VolumeSheetData &data, const PlanIndicators &indicators)
{
    // The columns point into `indicators`, which outlives them. The site comes last, and is the
    // only column when there are no zones; header and rows both follow this order.
    std::vector<const ZoneIndicators *> columns;
    for (const ZoneIndicators &zone : indicators.zones)
        columns.push_back(&zone);
    columns.push_back(&indicators.site);
    SheetTable table{{sheetIndicatorHeader()}, {}, 0};
    for (const ZoneIndicators *zone : columns)
        table.header.append(zoneName(zone->zone));
    table.header.append(sheetTargetHeader());

    const PlanTargets &targets = data.project.targets;
    QStringList shortOf;
    // Builds one row by applying valueOf to each column, and gathers the shortfalls of all rows in
    // shortOf for the conclusion below the table.
    const auto row = [&](const QString &name, const auto &valueOf, std::optional<double> target, bool isPercent) {
        QStringList cells{name};
        for (const ZoneIndicators *zone : columns) {
            const std::optional<double> value = valueOf(*zone);
            // A rate that does not apply gets no verdict and cannot count as short of its target.
            if (!value) {
                cells.append(sheetNotApplicable());
                continue;
            }
            const QString shown = isPercent ? percent(*value) : fixed(*value, 2);
            if (!target) {
                cells.append(shown);
                continue;
            }
            // Both sides are compared as they are shown with two decimals, so that the verdict
            // agrees with the printed numbers: 69.996 appears as 70.00 and meets a target of 70.
            const bool met = shownValue(*value, 2) >= shownValue(*target, 2);
            cells.append(sheetValueVerdict().arg(shown, met ? sheetMet() : sheetNotMet()));
            if (!met)
                shortOf.append(sheetIndicatorShort().arg(zoneName(zone->zone), name));
        }
        // The target cell closes the row under the last header, so it is filled in even without a
        // target.
        if (!target)
            cells.append(sheetNoTarget());
        else
            cells.append(isPercent ? sheetAtLeastTarget().arg(percent(*target))
                                   : sheetUnitVolumeTarget().arg(general(*target)));
        table.rows.append(cells);
    };
    // The same condition decides in addIndicatorSections() whether the pollution section is
    // written, so this row appears only together with its explanation.
    if (!data.project.facilities.isEmpty() && data.checks.checked())
        row(
            sheetSsRate(), [](const ZoneIndicators &zone) { return zone.ss.volumeMethod; }, targets.ssRemoval, true);
    row(
        sheetSunkenRate(), [](const ZoneIndicators &zone) { return zone.rates.sunkenGreen; }, targets.sunkenGreen,
        true);
    row(
        sheetPavingRate(), [](const ZoneIndicators &zone) { return zone.rates.permeablePaving; },
        targets.permeablePaving, true);
    row(
        sheetGreenRoofRate(), [](const ZoneIndicators &zone) { return zone.rates.greenRoof; }, targets.greenRoof, true);
    // The plain number is wrapped because the row expects an optional value; false makes it print
    // without a percent sign.
    row(
        sheetUnitVolumeRate(), [](const ZoneIndicators &zone) { return std::optional<double>(zone.rates.unitVolume); },
        targets.unitVolume, false);
    sheet.table(std::move(table));
    // Without any target shortOf is empty too, and the conclusion would claim that targets are
    // met.
    if (targets == PlanTargets())
        return;
    sheet.paragraph(shortOf.isEmpty() ? sheetIndicatorsConclusionMet()
                                      : sheetIndicatorsConclusionNotMet().arg(shortOf.join(sheetListSeparator())));
}

void addPlanRates(SheetBuilder &sheet, const VolumeSheetData &data, const PlanIndicators &indicators, int number)
{
    sheet.add(SheetBlock::Kind::Heading, sheetIndicatorsHeading().arg(sheetSectionNumber(number)));
    for (const QString &line : sheetIndicatorDefinitions())
        sheet.paragraph(line);
    for (const ZoneIndicators &zone : indicators.zones)
        addRateLines(sheet, zone);
    addRateLines(sheet, indicators.site);
    QStringList leftOut;
    const QSet<QString> sunkenLeftOut(indicators.site.areas.sunkenLeftOut.begin(),
                                      indicators.site.areas.sunkenLeftOut.end());
    // The indicators give only the names left out, so the facilities are walked again to find the
    // reason: one with a volume set is reported as volume only, the others as too shallow. The set
    // keeps each lookup cheap.
    for (const Facility &facility : data.project.facilities) {
        if (sunkenLeftOut.contains(facility.name))
            leftOut.append((facility.volume ? sheetVolumeOnly() : sheetTooShallow()).arg(facility.name));
    }
    if (!leftOut.isEmpty())
        sheet.add(SheetBlock::Kind::Note, sheetSunkenLeftOut().arg(leftOut.join(sheetListSeparator())));
    if (!indicators.unclassifiedSurfaces.isEmpty())
        sheet.add(SheetBlock::Kind::Note,
                  sheetUnclassified().arg(indicators.unclassifiedSurfaces.join(sheetListSeparator())));
    addIndicatorTable(sheet, data, indicators);
}

} // namespace

void addIndicatorSections(SheetBuilder &sheet, const VolumeSheetData &data, int number)
{
    const PlanIndicators indicators = planIndicators(data.project.surfaces, data.project.facilities, data.checks,
                                                     data.simulation ? &*data.simulation : nullptr);
    // The number advances only when the pollution section is written: starting from 5, the
    // planning section is 6 with it and 5 without it.
    if (!data.project.facilities.isEmpty() && data.checks.checked())
        addPollution(sheet, data, indicators, number++);
    addPlanRates(sheet, data, indicators, number);
}

} // namespace pluvex
