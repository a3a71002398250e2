/*
 * Writes the whole calculation sheet as blocks in reading order. Required volumes, achieved rates
 * and verdicts are taken from the checks and the simulation in the given data; products such as
 * F·φ are worked out here for display. volumeSheet sets the order of the sections and hands one
 * SheetBuilder to the add helpers, which append to it, so the order of calls is the order on the
 * page. Where zones and site are listed together the site comes last, and an empty zone list means
 * the site stands alone. Optional results decide which sections, columns and sentences appear.
 */
#include "volumesheet.h"

#include "core/citytexts.h"
#include "core/facilitykind.h"
#include "core/facilitytexts.h"
#include "core/numbers.h"
#include "reporttexts.h"
#include "sheetbuilder.h"
#include "indicatorsheet.h"

#include <algorithm>
#include <set>

namespace pluvex {

namespace {

using sheetfigures::facilityName;
using sheetfigures::fixed;
using sheetfigures::general;
using sheetfigures::hectares;
using sheetfigures::numbered;
using sheetfigures::rate;

QString orBlank(const QString &text)
{
    return text.isEmpty() ? sheetBlank() : text;
}

// A small number as engineers write it: 1.5×10⁻⁵ rather than 1.5E-5.
QString powerOfTen(double value)
{
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    const QString text = formatGeneral(value, QLatin1Char('.'));
    // Text without an exponent is returned as it is; otherwise it is split at the "E". 1.5E-5
    // gives the mantissa "1.5" and the exponent "-5", which becomes "1.5×10⁻⁵".
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    if (e < 0)
        return text;
    QString exponent;
    // Each digit picks its superscript by value, and a minus becomes U+207B. Other characters,
    // such as a plus sign, are dropped.
    for (const QChar c : QStringView(text).mid(e + 1)) {
        if (c == QLatin1Char('-'))
            exponent += QChar(0x207B);
        else if (c.isDigit())
            exponent += superscripts.at(c.digitValue());
    }
    // A mantissa of exactly 1 is left out: 1E-6 reads "10⁻⁶", not "1×10⁻⁶".
    const QString mantissa = text.left(e);
    return (mantissa == QLatin1String("1") ? QString() : mantissa + QStringLiteral("×")) + QStringLiteral("10") +
           exponent;
}

// True also for a kind that counts by its infiltration alone. The facilities' table, the worked
// lines, the rules and the list of excluded facilities all use this one test, so a facility is
// either explained as counted or listed as excluded, not both.
bool counts(const Facility &facility)
{
    return facilityKindInfo(facility.kind).contribution != FacilityContribution::NotCounted;
}

QString zoneName(const ZoneCheck &check)
{
    return sheetfigures::zoneName(check.zone);
}

// The surfaces of one zone (or of the site) as a table with its 合计 row, and φ worked out.
void addSurfaces(SheetBuilder &sheet, const QList<Surface> &surfaces, const ZoneCheck &check)
{
    SheetTable table{sheetSurfacesHeader(), {}, 1};
    double runoffArea = 0;
    for (qsizetype i = 0; i < surfaces.size(); ++i) {
        const Surface &surface = surfaces.at(i);
        // The F·φ products are summed unrounded: 1000 m² at 0.9 and 500 m² at 0.15 give 900 + 75 =
        // 975.
        const double product = surface.area * surface.coefficient;
        runoffArea += product;
        table.rows.append({QString::number(i + 1), surface.name, fixed(surface.area, 2),
                           formatGeneral(surface.coefficient, QLatin1Char('.')), general(product)});
    }
    // The area and φ of the total row come from the check, so they are the figures the volume was
    // calculated with and not a second sum made here.
    table.rows.append({sheetTotal(), QString(), fixed(check.catchment.area, 2), fixed(check.catchment.coefficient, 3),
                       general(runoffArea)});
    sheet.table(std::move(table));
    sheet.paragraph(sheetComposite().arg(general(runoffArea), fixed(check.catchment.area, 2),
                                         fixed(check.catchment.coefficient, 3)));
}

// The design rainfall of a city of the guideline's table, used without a record.
void addCityRainfall(SheetBuilder &sheet, const CityDesignRainfall &city)
{
    sheet.paragraph(sheetCityOrigin().arg(citytexts::source, city.city));
    sheet.add(SheetBlock::Kind::Subheading, sheetCityTableTitle().arg(city.city));
    // The header and the single row start with their label cell, and the loop appends one cell to
    // each, which keeps the columns aligned. The rates and the city's rainfall are parallel lists
    // read with the same index.
    SheetTable rates{{sheetRateHeader()}, {{sheetRainfallHeader()}}, 0};
    for (std::size_t i = 0; i < city.rainfall.size(); ++i) {
        rates.header.append(general(cityTableRates()[i]));
        rates.rows[0].append(fixed(city.rainfall[i], 2));
    }
    sheet.table(std::move(rates));
    sheet.add(SheetBlock::Kind::Note, sheetCityInterpolation());
}

void addRainfall(SheetBuilder &sheet, const VolumeSheetData &data, const StorageVolume &target)
{
    const RainfallBasis &basis = data.basis;
    sheet.add(SheetBlock::Kind::Heading, sheetRainfallHeading());
    // Without a record there is no curve, quality line or band to report, so the city's table
    // replaces the rest of the section. fromCityTable() must imply that basis.city is set, as it
    // is dereferenced here; past this point a city is there for comparison with the record.
    if (basis.fromCityTable()) {
        addCityRainfall(sheet, *basis.city);
        return;
    }
    sheet.paragraph(sheetOrigin().arg(orBlank(basis.origin)));
    sheet.paragraph(sheetDays().arg(basis.days).arg(basis.usedDays));
    sheet.paragraph(sheetRules());
    for (const QString &line : basis.quality)
        sheet.paragraph(sheetQuality().arg(line));
    if (basis.band) {
        // The line can come back empty for the target rate. It is fetched before the title is
        // written so that no title stands without its result.
        if (const QString line = bandLineAt(*basis.band, target.rate, QLatin1Char('.')); !line.isEmpty()) {
            sheet.add(SheetBlock::Kind::Subheading, sheetBandTitle());
            sheet.paragraph(sheetBandMethod());
            sheet.paragraph(line);
        }
    }
    sheet.add(SheetBlock::Kind::Subheading, sheetRateTableTitle());
    SheetTable rates{{sheetRateHeader()}, {{sheetRainfallHeader()}}, 0};
    // A city adds a published row and a difference row. rows[1] and rows[2] exist in that case
    // alone, which is why the loop below goes on early without a city.
    if (basis.city)
        rates.rows << QStringList{sheetPublishedRow().arg(basis.city->city)} << QStringList{sheetDifferenceRow()};
    // Seven columns: 60, 65, 70, 75, 80, 85 and 90 percent. A rate for which the curve or the city
    // gives no rainfall still gets a cell, so the rows stay as long as the header.
    for (int percent = 60; percent <= 90; percent += 5) {
        rates.header.append(QString::number(percent));
        const std::optional<double> rainfall = designRainfallAt(data.curveMm, percent);
        rates.rows[0].append(rainfall ? fixed(*rainfall, 2) : sheetNotApplicable());
        if (!basis.city)
            continue;
        const std::optional<double> published = cityDesignRainfall(*basis.city, percent);
        rates.rows[1].append(published ? fixed(*published, 2) : sheetNotApplicable());
        // The difference is taken from the rainfall as printed, so that a reader can repeat it:
        // 26.846 counts as 26.85, and against a published 26.70 the cell shows 0.15.
        rates.rows[2].append(published && rainfall ? fixed(shownValue(*rainfall, 2) - *published, 2)
                                                   : sheetNotApplicable());
    }
    sheet.table(std::move(rates));
    if (basis.city)
        sheet.add(SheetBlock::Kind::Note, sheetPublishedNote().arg(basis.city->city, citytexts::source));
    // The caption must directly follow its picture, since both output formats keep a picture on
    // the page of the block after it.
    if (!data.curvePicture.isNull()) {
        sheet.picture(data.curvePicture);
        sheet.add(SheetBlock::Kind::Caption, sheetPictureCaption().arg(rate(target.rate), fixed(target.rainfall, 2)));
    }
}

// The facilities' table: each one's storage as given, what of it counts (Vs) and what it
// infiltrates during the rain (Wp), and how long its counted storage takes to empty.
void addFacilityTable(SheetBuilder &sheet, const QList<Facility> &facilities, bool zoned)
{
    // With zones the table has one more column. The header, the body rows and the total row each
    // add it under the same flag; missing one would shift its cells against the others.
    SheetTable table{sheetFacilitiesHeader(zoned), {}, 1};
    double storage = 0;
    double infiltration = 0;
    for (qsizetype i = 0; i < facilities.size(); ++i) {
        const Facility &facility = facilities.at(i);
        QStringList row{QString::number(i + 1), facilityName(facility)};
        if (zoned)
            row << facility.zone;
        // A facility given by its volume has no area and depth to show, so both cells are marked
        // as not applicable.
        if (facility.volume)
            row << sheetNotApplicable() << sheetNotApplicable();
        else
            row << fixed(facility.area, 2) << formatGeneral(facility.depth, QLatin1Char('.'));
        row << fixed(facility.effectiveVolume(), 2);
        const FacilityContribution contribution = facilityKindInfo(facility.kind).contribution;
        // An uncounted facility still shows its storage as given, but fills the last three columns
        // with fixed texts and adds nothing to the totals.
        if (!counts(facility)) {
            row << sheetNotCounted() << sheetNotCounted() << sheetNotApplicable();
        } else {
            const std::optional<double> hours = facility.emptyingTime();
            // The emptying cell has three cases: no counted storage prints as not applicable, a
            // known time prints in hours, and counted storage without a time gets the text for
            // emptying within a day.
            row << (contribution == FacilityContribution::InfiltrationOnly ? sheetNotCounted()
                                                                           : fixed(facility.countedVolume(), 2))
                << (facility.permeability ? fixed(facility.infiltrationVolume(), 2) : sheetNotApplicable())
                << (facility.countedVolume() > 0 ? (hours ? fixed(*hours, 2) : sheetWithinDay())
                                                 : sheetNotApplicable());
            storage += facility.countedVolume();
            infiltration += facility.infiltrationVolume();
        }
        table.rows.append(row);
    }
    QStringList totalRow{sheetTotal(), QString()};
    if (zoned)
        totalRow << QString();
    // Area, depth and storage as given stay blank in the total row; the storage column also holds
    // uncounted facilities, so its sum would not be the storage the check uses.
    totalRow << QString() << QString() << QString() << fixed(storage, 2) << fixed(infiltration, 2) << QString();
    table.rows.append(totalRow);
    sheet.table(std::move(table));
}

// Wp and the emptying time of each counted facility worked out, with its warnings.
void addInfiltrationAndEmptying(SheetBuilder &sheet, const QList<Facility> &facilities)
{
    sheet.add(SheetBlock::Kind::Subheading, sheetInfiltrationTitle());
    for (qsizetype i = 0; i < facilities.size(); ++i) {
        const Facility &facility = facilities.at(i);
        if (!counts(facility))
            continue;
        // Numbered by the place in the full list, not among the counted ones, so "3." here is row
        // 3 of the facilities' table even when row 2 was skipped.
        const QString name = numbered(i, facility);
        const double vs = facility.countedVolume();
        if (facility.permeability && facility.infiltrationArea) {
            sheet.paragraph(sheetInfiltrationLine().arg(
                name, powerOfTen(*facility.permeability), general(*facility.infiltrationArea),
                general(facility.infiltrationHours), fixed(facility.infiltrationVolume(), 2)));
        }
        if (vs > 0) {
            // The first input that is present decides the sentence: infiltration, then a release
            // rate, then a given number of hours, and otherwise emptying within a day. The first
            // two read *hours without a test, so emptyingTime() must give a value whenever those
            // inputs are set.
            const std::optional<double> hours = facility.emptyingTime();
            if (facility.permeability && facility.infiltrationArea)
                sheet.paragraph(sheetInfiltrationEmptying().arg(name, fixed(vs, 2), powerOfTen(*facility.permeability),
                                                                general(*facility.infiltrationArea), fixed(*hours, 2)));
            else if (facility.releaseRate)
                sheet.paragraph(
                    sheetReleaseEmptying().arg(name, fixed(vs, 2), general(*facility.releaseRate), fixed(*hours, 2)));
            else if (facility.emptyingHours)
                sheet.paragraph(sheetGivenEmptying().arg(name, general(*facility.emptyingHours)));
            else
                sheet.paragraph(sheetWithinDayEmptying().arg(name, facilitytexts::emptiesWithinDay));
        }
        // The warnings do not depend on the branches above: a counted facility with no storage to
        // empty still gets its notes.
        for (const QString &warning : facilityWarnings(facility))
            sheet.add(SheetBlock::Kind::Note, sheetFacilityNote().arg(name, warning));
    }
}

// The rule of each counted kind in use, once, with the guideline's words and page.
void addRules(SheetBuilder &sheet, const QList<Facility> &facilities)
{
    std::set<FacilityKind> shown;
    QStringList lines;
    for (const Facility &facility : facilities) {
        const FacilityKindInfo &kind = facilityKindInfo(facility.kind);
        if (!counts(facility))
            continue;
        // A facility of the Own kind gets a line for each entry, under its own name. Of the other
        // kinds, insert() reports true the first time alone, so three tanks of one kind give one
        // line, placed where the first of them stands.
        if (kind.kind == FacilityKind::Own)
            lines.append(
                sheetOwnRuleLine().arg(facilityName(facility), contributionText(kind.contribution), kind.rule));
        else if (shown.insert(kind.kind).second)
            lines.append(sheetRuleLine().arg(kind.name, contributionText(kind.contribution), kind.rule, kind.page));
    }
    // The lines are collected first so that the subheading is left out when no facility counts.
    if (lines.isEmpty())
        return;
    sheet.add(SheetBlock::Kind::Subheading, sheetRulesTitle());
    for (const QString &line : lines)
        sheet.paragraph(line);
}

// The facilities whose storage the guideline does not count, each with its reason.
void addExcluded(SheetBuilder &sheet, const QList<Facility> &facilities, bool zoned)
{
    SheetTable table{sheetExcludedHeader(zoned), {}, 0};
    for (qsizetype i = 0; i < facilities.size(); ++i) {
        const Facility &facility = facilities.at(i);
        if (counts(facility))
            continue;
        const FacilityKindInfo &kind = facilityKindInfo(facility.kind);
        // The number is again the one in the facilities' table, so the rows here can skip numbers.
        QStringList row{QString::number(i + 1), facilityName(facility)};
        if (zoned)
            row << facility.zone;
        row << fixed(facility.effectiveVolume(), 2) << sheetExcludedReason().arg(kind.rule, kind.page);
        table.rows.append(row);
    }
    if (table.rows.isEmpty())
        return;
    sheet.add(SheetBlock::Kind::Subheading, sheetExcludedTitle());
    sheet.table(std::move(table));
}

void addFacilities(SheetBuilder &sheet, const VolumeProject &project, bool zoned)
{
    sheet.add(SheetBlock::Kind::Heading, sheetFacilitiesHeading());
    // Without facilities the storage may still be given as one figure. One sentence says which
    // case it is, and the tables and rules, which would be empty, are left out.
    if (project.facilities.isEmpty()) {
        sheet.paragraph(project.providedVolume ? sheetGivenStorage().arg(fixed(*project.providedVolume, 2))
                                               : sheetNoFacilities());
        return;
    }
    addFacilityTable(sheet, project.facilities, zoned);
    addInfiltrationAndEmptying(sheet, project.facilities);
    addRules(sheet, project.facilities);
    addExcluded(sheet, project.facilities, zoned);
}

// The site's rate of a plan of zones: their rates weighted by F·φ, each term as shown.
QString weightedRateLine(const PlanChecks &checks)
{
    QStringList terms;
    QStringList weights;
    for (const ZoneCheck &zone : checks.zones) {
        // A zone weighs by F·φ, and one without an achieved rate enters at 0. With weights 975 at
        // 80 % and 500 at 60 %, the site comes to (78000 + 30000) / 1475 = 73.22 %.
        const QString weight = general(zone.catchment.area * zone.catchment.coefficient);
        terms.append(sheetWeightedTerm().arg(weight, rate(zone.achieved ? zone.achieved->rate : 0)));
        weights.append(weight);
    }
    // The result is the check's own figure, not computed from the printed terms. The site must
    // have an achieved rate; addCheck calls this after testing for it.
    return sheetWeightedRate().arg(terms.join(QStringLiteral(" + ")), weights.join(QStringLiteral(" + ")),
                                   rate(checks.site.achieved->rate), fixed(checks.site.achieved->rainfall, 2));
}

void addCheck(SheetBuilder &sheet, const PlanChecks &checks, double targetRate)
{
    sheet.add(SheetBlock::Kind::Heading, sheetCheckHeading());
    // Pointers and not copies, so that the site can be told from the zones by its address further
    // down. It is added last, where the total row belongs.
    std::vector<const ZoneCheck *> lines;
    for (const ZoneCheck &zone : checks.zones)
        lines.push_back(&zone);
    lines.push_back(&checks.site);
    // With infiltration credited anywhere, every line adds Vs and Wp.
    const bool infiltration = checks.site.infiltration > 0;
    // The site's rate is weighted when its zones hold the facilities (one without any weighs in
    // with no control).
    const bool weighted =
        std::any_of(checks.zones.begin(), checks.zones.end(), [](const ZoneCheck &zone) { return zone.provided.has_value(); });
    SheetTable table{sheetCheckHeader(), {}, checks.zones.empty() ? 0 : 1};
    QStringList shortZones;
    for (const ZoneCheck *check : lines) {
        const QString required = fixed(check->required.volume, 2);
        // A zone without facilities of its own, in a plan that has some, is listed as not checked.
        if (!check->provided) {
            if (checks.checked())
                table.rows.append({zoneName(*check), required, sheetNotApplicable(), sheetNotApplicable(),
                                   sheetNotApplicable(), sheetNotChecked()});
            // No sentence is written for such a zone and it does not join the short ones, so it
            // cannot turn the conclusion.
            continue;
        }
        const QString provided = fixed(*check->provided, 2);
        // True when the verdict reached over the zones contradicts the plain comparison of
        // volumes, for example a site with 900 m³ of a required 1000 m³ whose weighted rate still
        // meets the target. A sentence comparing the volumes would then clash with the verdict, so
        // it is left out and the rate is compared instead.
        const bool judgedByRate = check->zonedVerdict && check->achieved &&
                                  *check->zonedVerdict != meetsVolume(*check->provided, check->required.volume);
        // The sum form also names Vs and Wp, whose total is the provided figure; the plain form
        // names that figure alone.
        if (!judgedByRate && infiltration)
            sheet.paragraph((check->meets() ? sheetMetSumComparison() : sheetNotMetSumComparison())
                                .arg(zoneName(*check), fixed(check->storage, 2), fixed(check->infiltration, 2),
                                     provided, required));
        else if (!judgedByRate)
            sheet.paragraph((check->meets() ? sheetMetComparison() : sheetNotMetComparison())
                                .arg(zoneName(*check), provided, required));
        QString achievedRainfall = sheetNotApplicable();
        QString achievedRate = sheetNotApplicable();
        if (check->achieved) {
            achievedRainfall = fixed(check->achieved->rainfall, 2);
            achievedRate = rate(check->achieved->rate);
            // With zones that hold facilities, the site's rate comes from weighting and cannot be
            // derived from its total storage, so the formula with V, φ and F is kept for the other
            // lines.
            if (check == &checks.site && weighted)
                sheet.paragraph(weightedRateLine(checks));
            else
                sheet.paragraph((infiltration ? sheetAchievedSumRainfall() : sheetAchievedRainfall())
                                    .arg(provided, fixed(check->catchment.coefficient, 3),
                                         hectares(check->catchment.area), achievedRainfall, achievedRate));
            // Placed after the line that derives the achieved rate, because this sentence compares
            // that rate with the required one.
            if (judgedByRate)
                sheet.paragraph((check->meets() ? sheetSiteRateMet() : sheetSiteRateNotMet())
                                    .arg(zoneName(*check), achievedRate, rate(check->required.rate)));
        }
        table.rows.append({zoneName(*check), required, provided, achievedRainfall, achievedRate,
                           check->meets() ? sheetMet() : sheetNotMet()});
        if (!check->meets())
            shortZones.append(zoneName(*check));
    }
    sheet.table(std::move(table));
    // One line that falls short is enough for the negative conclusion, which lists the zones, and
    // the site if it is among them, by name.
    sheet.paragraph(shortZones.isEmpty() ? sheetConclusionMet().arg(rate(targetRate))
                                     : sheetConclusionNotMet().arg(shortZones.join(sheetListSeparator()), rate(targetRate)));
}

QString recordYears(const RecordExtent &record)
{
    // The extent is read from the first and last entries, so the years must be in order. An
    // undated record has no calendar years and is described by how many it holds; an empty one
    // gives an empty string.
    if (record.years.empty())
        return QString();
    if (!record.dated)
        return sheetNumberedYears().arg(record.years.size());
    return sheetCalendarYears().arg(record.years.front()).arg(record.years.back());
}

QString yearName(const YearRate &year, bool dated)
{
    return (dated ? sheetCalendarYear() : sheetNumberedYear()).arg(year.year);
}

// 连续模拟校核: the method, a line per zone and the site that multiplies out, their table, and the
// capture curves with the target marked.
void addDailyCheck(SheetBuilder &sheet, const VolumeSheetData &data)
{
    // The simulation is dereferenced untested; volumeSheet calls this when there is one.
    const PlanSimulation &simulation = *data.simulation;
    const PlanChecks &checks = data.checks;
    sheet.add(SheetBlock::Kind::Heading, sheetDailyHeading());
    sheet.paragraph(sheetDailyMethod().arg(data.record.days).arg(recordYears(data.record)));
    std::vector<std::pair<const ZoneCheck *, const ZoneSimulation *>> lines;
    // Zones are matched by position, so the simulation must list them in the order of the checks.
    // The loop ends with the shorter list.
    for (std::size_t i = 0; i < simulation.zones.size() && i < checks.zones.size(); ++i)
        lines.emplace_back(&checks.zones[i], &simulation.zones[i]);
    lines.emplace_back(&checks.site, &simulation.site);
    SheetTable table{sheetDailyHeader(), {}, checks.zones.empty() ? 0 : 1};
    QStringList shortZones;
    for (const auto &[check, zone] : lines) {
        // This one verdict feeds the sentence, the table row and the conclusion, so the three
        // cannot disagree.
        const bool meets = zone->meets(simulation.target);
        sheet.paragraph(sheetDailyLine().arg(zoneName(*check), fixed(zone->controlled, 2), fixed(zone->runoff, 2),
                                             rate(zone->rate), meets ? sheetAtLeast() : sheetBelow(),
                                             rate(simulation.target), meets ? sheetMet() : sheetNotMet()));
        if (zone->worstYear)
            sheet.paragraph(
                sheetWorstYearLine().arg(yearName(*zone->worstYear, data.record.dated), rate(zone->worstYear->rate)));
        // The sentence sets the needed storage against the provided one and so needs both. The
        // table column below shows the needed storage even when nothing is provided.
        if (zone->neededStorage && check->provided)
            sheet.paragraph(sheetNeededLine().arg(fixed(*zone->neededStorage, 2), fixed(*check->provided, 2)));
        table.rows.append({zoneName(*check), rate(zone->rate),
                           zone->worstYear ? yearName(*zone->worstYear, data.record.dated) : sheetNotApplicable(),
                           zone->worstYear ? rate(zone->worstYear->rate) : sheetNotApplicable(),
                           zone->neededStorage ? fixed(*zone->neededStorage, 2) : sheetNotApplicable(),
                           meets ? sheetMet() : sheetNotMet()});
        if (!meets)
            shortZones.append(zoneName(*check));
    }
    sheet.table(std::move(table));
    // Title, method, picture and caption appear together or not at all.
    if (!data.capturePicture.isNull()) {
        sheet.add(SheetBlock::Kind::Subheading, sheetCaptureTitle());
        sheet.paragraph(sheetCaptureMethod());
        sheet.picture(data.capturePicture);
        sheet.add(SheetBlock::Kind::Caption, sheetCaptureCaption().arg(rate(simulation.target)));
    }
    sheet.paragraph(shortZones.isEmpty() ? sheetDailyConclusionMet().arg(rate(simulation.target))
                                         : sheetDailyConclusionNotMet().arg(shortZones.join(sheetListSeparator()),
                                                                            rate(simulation.target)));
}

} // namespace

SheetContent volumeSheet(const VolumeSheetData &data)
{
    SheetBuilder sheet;
    const ProjectInfo &info = data.project.info;
    const PlanChecks &checks = data.checks;
    // The target rate and rainfall are the site's; the rainfall, target and check sections all
    // quote them from here.
    const StorageVolume &target = checks.site.required;
    sheet.add(SheetBlock::Kind::Title, sheetTitle());

    sheet.add(SheetBlock::Kind::Heading, sheetProjectHeading());
    sheet.paragraph(sheetProjectName().arg(orBlank(info.name)));
    sheet.paragraph(sheetLocation().arg(orBlank(info.location)));
    sheet.paragraph(sheetLandArea().arg(orBlank(info.landArea)));
    sheet.paragraph(sheetOrganisation().arg(orBlank(info.organisation)));
    sheet.paragraph(sheetSignatures().arg(orBlank(info.designer), orBlank(info.checker), orBlank(info.reviewer)));
    sheet.paragraph(sheetDate().arg(orBlank(info.date)));

    sheet.add(SheetBlock::Kind::Heading, sheetBasisHeading());
    for (const QString &line : sheetBasisLines())
        sheet.paragraph(line);

    addRainfall(sheet, data, target);

    sheet.add(SheetBlock::Kind::Heading, sheetTargetHeading());
    sheet.paragraph(sheetTarget().arg(rate(target.rate)));
    sheet.paragraph(sheetTargetSource().arg(orBlank(info.targetSource)));
    // The same test as in addRainfall, so the source named for the target's rainfall agrees with
    // the rainfall section.
    if (data.basis.fromCityTable())
        sheet.paragraph(sheetCityTargetRainfall().arg(fixed(target.rainfall, 2), data.basis.city->city));
    else
        sheet.paragraph(sheetTargetRainfall().arg(fixed(target.rainfall, 2)));

    sheet.add(SheetBlock::Kind::Heading, sheetSurfacesHeading());
    const bool zoned = !checks.zones.empty();
    if (zoned) {
        QStringList zones;
        for (const ZoneCheck &zone : checks.zones)
            zones.append(zone.zone);
        // The names are collected in the order of the checks, so items.surfaces[z] belongs to
        // checks.zones[z]. Facilities are passed as an empty list because this section needs the
        // surfaces alone.
        const ZoneItems items = itemsByZone(zones, data.project.surfaces, {});
        for (std::size_t z = 0; z < checks.zones.size(); ++z) {
            sheet.add(SheetBlock::Kind::Subheading, sheetZone().arg(checks.zones[z].zone));
            addSurfaces(sheet, items.surfaces[z], checks.zones[z]);
        }
        // The site's φ is set out over the surfaces of the whole project: zones with F·φ of 975
        // and 500 give 1475 here.
        double runoffArea = 0;
        for (const Surface &surface : data.project.surfaces)
            runoffArea += surface.area * surface.coefficient;
        sheet.paragraph(sheetSiteComposite().arg(fixed(checks.site.catchment.area, 2), general(runoffArea),
                                                 fixed(checks.site.catchment.coefficient, 3)));
    } else {
        addSurfaces(sheet, data.project.surfaces, checks.site);
    }
    sheet.add(SheetBlock::Kind::Note, sheetSurfacesNote());

    sheet.add(SheetBlock::Kind::Heading, sheetVolumeHeading());
    // Beside zones the site's row is a total and set in bold; on its own it is an ordinary row.
    SheetTable volumes{sheetVolumeHeader(), {}, zoned ? 1 : 0};
    std::vector<const ZoneCheck *> all;
    for (const ZoneCheck &zone : checks.zones)
        all.push_back(&zone);
    all.push_back(&checks.site);
    for (const ZoneCheck *check : all) {
        const StorageVolume &volume = check->required;
        const Catchment &catchment = check->catchment;
        // The fifth column is the volume per hm²: 1 mm of rain on 1 hm² is 10 m³, so 30 mm at φ
        // 0.65 gives 10 × 30 × 0.65 = 195 m³, and 2 hm² need 390 m³. The last column takes the
        // volume from the check and does not multiply the rounded cells.
        volumes.rows.append({zoneName(*check), fixed(volume.rainfall, 2), fixed(catchment.coefficient, 3),
                             hectares(catchment.area), general(10 * volume.rainfall * catchment.coefficient),
                             fixed(volume.volume, 2)});
    }
    sheet.table(std::move(volumes));
    // A second pass over the same list, so that the worked lines follow the finished table in the
    // order of its rows.
    for (const ZoneCheck *check : all) {
        sheet.paragraph(sheetVolumeLine().arg(zoneName(*check), fixed(check->required.rainfall, 2),
                                              fixed(check->catchment.coefficient, 3), hectares(check->catchment.area),
                                              fixed(check->required.volume, 2)));
    }
    sheet.add(SheetBlock::Kind::Note, sheetVolumeNote());

    addFacilities(sheet, data.project, zoned);
    // With no storage to compare there is no verdict to give, and the section is left out.
    if (checks.checked())
        addCheck(sheet, checks, target.rate);
    // The number handed to the indicator sections. Eight headings stand before this point when the
    // check is written; a daily section takes 9 and moves the indicators on to 10.
    int next = 9;
    if (data.simulation) {
        addDailyCheck(sheet, data);
        ++next;
    } else if (checks.checked() && data.basis.fromCityTable()) {
        // Rainfall from the city's table leaves no daily record to simulate, so the section says
        // so in a sentence. It still takes its number, as the full section would.
        sheet.add(SheetBlock::Kind::Heading, sheetDailyHeading());
        sheet.paragraph(sheetDailyWithoutRecord());
        ++next;
    }
    addIndicatorSections(sheet, data, next);
    // take() moves the blocks out of the builder, so nothing can be added after it.
    return sheet.take();
}

} // namespace pluvex
