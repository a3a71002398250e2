#include "volumesheet.h"

#include "core/numbers.h"
#include "reporttexts.h"

namespace pluvex {

namespace {

QString fixed(double value, int decimals)
{
    return formatFixed(value, decimals, QLatin1Char('.'));
}

QString general(double value)
{
    return formatGeneral(shownValue(value, 4), QLatin1Char('.'));
}

QString rate(double value)
{
    return formatRate(value, QLatin1Char('.'));
}

// F in hm², as the formula takes it: every digit of the area in m² kept.
QString hectares(double area)
{
    return formatGeneral(area / 10000, QLatin1Char('.'));
}

QString orBlank(const QString &text)
{
    return text.isEmpty() ? sheetBlank() : text;
}

class SheetBuilder
{
public:
    void add(SheetBlock::Kind kind, const QString &text) { m_content.append({kind, text, {}, {}}); }
    void paragraph(const QString &text) { add(SheetBlock::Kind::Paragraph, text); }
    void table(SheetTable table) { m_content.append({SheetBlock::Kind::Table, QString(), std::move(table), {}}); }
    void picture(const QImage &image) { m_content.append({SheetBlock::Kind::Picture, QString(), {}, image}); }
    SheetContent take() { return std::move(m_content); }

private:
    SheetContent m_content;
};

QString zoneName(const ZoneCheck &check)
{
    return check.zone.isEmpty() ? sheetSite() : check.zone;
}

// The surfaces of one zone (or of the site) as a table with its 合计 row, and φ worked out.
void addSurfaces(SheetBuilder &sheet, const QList<Surface> &surfaces, const ZoneCheck &check)
{
    SheetTable table{sheetSurfacesHeader(), {}, 1};
    double runoffArea = 0;
    for (qsizetype i = 0; i < surfaces.size(); ++i) {
        const Surface &surface = surfaces.at(i);
        const double product = surface.area * surface.coefficient;
        runoffArea += product;
        table.rows.append({QString::number(i + 1), surface.name, fixed(surface.area, 2),
                           formatGeneral(surface.coefficient, QLatin1Char('.')), general(product)});
    }
    table.rows.append({sheetTotal(), QString(), fixed(check.catchment.area, 2), fixed(check.catchment.coefficient, 3),
                       general(runoffArea)});
    sheet.table(std::move(table));
    sheet.paragraph(sheetComposite().arg(general(runoffArea), fixed(check.catchment.area, 2),
                                         fixed(check.catchment.coefficient, 3)));
}

void addRainfall(SheetBuilder &sheet, const VolumeSheetData &data, const StorageVolume &target)
{
    const RainfallBasis &basis = data.basis;
    sheet.add(SheetBlock::Kind::Heading, sheetRainfallHeading());
    sheet.paragraph(sheetOrigin().arg(orBlank(basis.origin)));
    sheet.paragraph(sheetDays().arg(basis.days).arg(basis.usedDays));
    sheet.paragraph(sheetRules());
    for (const QString &line : basis.quality)
        sheet.paragraph(sheetQuality().arg(line));
    if (basis.band) {
        if (const QString line = bandLineAt(*basis.band, target.rate, QLatin1Char('.')); !line.isEmpty())
            sheet.paragraph(line);
    }
    sheet.add(SheetBlock::Kind::Subheading, sheetRateTableTitle());
    SheetTable rates{{sheetRateHeader()}, {{sheetRainfallHeader()}}, 0};
    for (int percent = 60; percent <= 90; percent += 5) {
        rates.header.append(QString::number(percent));
        const std::optional<double> rainfall = designRainfallAt(data.curveMm, percent);
        rates.rows[0].append(rainfall ? fixed(*rainfall, 2) : sheetNotApplicable());
    }
    sheet.table(std::move(rates));
    if (!data.curvePicture.isNull()) {
        sheet.picture(data.curvePicture);
        sheet.add(SheetBlock::Kind::Caption, sheetPictureCaption().arg(rate(target.rate), fixed(target.rainfall, 2)));
    }
}

void addFacilities(SheetBuilder &sheet, const VolumeProject &project, bool zoned)
{
    sheet.add(SheetBlock::Kind::Heading, sheetFacilitiesHeading());
    if (project.facilities.isEmpty()) {
        sheet.paragraph(project.providedVolume ? sheetGivenStorage().arg(fixed(*project.providedVolume, 2))
                                               : sheetNoFacilities());
        return;
    }
    SheetTable table{sheetFacilitiesHeader(zoned), {}, 1};
    double total = 0;
    for (qsizetype i = 0; i < project.facilities.size(); ++i) {
        const Facility &facility = project.facilities.at(i);
        QStringList row{QString::number(i + 1), facility.name};
        if (zoned)
            row << facility.zone;
        if (facility.volume)
            row << sheetNotApplicable() << sheetNotApplicable();
        else
            row << fixed(facility.area, 2) << formatGeneral(facility.depth, QLatin1Char('.'));
        row << fixed(facility.effectiveVolume(), 2);
        total += facility.effectiveVolume();
        table.rows.append(row);
    }
    QStringList totalRow{sheetTotal(), QString()};
    if (zoned)
        totalRow << QString();
    totalRow << QString() << QString() << fixed(total, 2);
    table.rows.append(totalRow);
    sheet.table(std::move(table));
}

void addCheck(SheetBuilder &sheet, const PlanChecks &checks, double targetRate)
{
    sheet.add(SheetBlock::Kind::Heading, sheetCheckHeading());
    std::vector<const ZoneCheck *> lines;
    for (const ZoneCheck &zone : checks.zones)
        lines.push_back(&zone);
    lines.push_back(&checks.site);
    SheetTable table{sheetCheckHeader(), {}, checks.zones.empty() ? 0 : 1};
    QStringList shortZones;
    for (const ZoneCheck *check : lines) {
        if (!check->provided)
            continue;
        const QString provided = fixed(*check->provided, 2);
        const QString required = fixed(check->required.volume, 2);
        sheet.paragraph((check->meets() ? sheetMetComparison() : sheetNotMetComparison())
                            .arg(zoneName(*check), provided, required));
        QString achievedRainfall = sheetNotApplicable();
        QString achievedRate = sheetNotApplicable();
        if (check->achieved) {
            achievedRainfall = fixed(check->achieved->rainfall, 2);
            achievedRate = rate(check->achieved->rate);
            sheet.paragraph(sheetAchievedRainfall().arg(provided, fixed(check->catchment.coefficient, 3),
                                                        hectares(check->catchment.area), achievedRainfall,
                                                        achievedRate));
        }
        table.rows.append({zoneName(*check), required, provided, achievedRainfall, achievedRate,
                           check->meets() ? sheetMet() : sheetNotMet()});
        if (!check->meets())
            shortZones.append(zoneName(*check));
    }
    sheet.table(std::move(table));
    sheet.paragraph(shortZones.isEmpty() ? sheetConclusionMet().arg(rate(targetRate))
                                     : sheetConclusionNotMet().arg(shortZones.join(sheetListSeparator()), rate(targetRate)));
}

} // namespace

SheetContent volumeSheet(const VolumeSheetData &data)
{
    SheetBuilder sheet;
    const ProjectInfo &info = data.project.info;
    const PlanChecks &checks = data.checks;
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
    sheet.paragraph(sheetTargetRainfall().arg(fixed(target.rainfall, 2)));

    sheet.add(SheetBlock::Kind::Heading, sheetSurfacesHeading());
    const bool zoned = !checks.zones.empty();
    if (zoned) {
        for (const ZoneCheck &zone : checks.zones) {
            QList<Surface> own;
            for (const Surface &surface : data.project.surfaces) {
                if (surface.zone == zone.zone)
                    own.append(surface);
            }
            sheet.add(SheetBlock::Kind::Subheading, sheetZone().arg(zone.zone));
            addSurfaces(sheet, own, zone);
        }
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
    SheetTable volumes{sheetVolumeHeader(), {}, zoned ? 1 : 0};
    std::vector<const ZoneCheck *> all;
    for (const ZoneCheck &zone : checks.zones)
        all.push_back(&zone);
    all.push_back(&checks.site);
    for (const ZoneCheck *check : all) {
        const StorageVolume &volume = check->required;
        const Catchment &catchment = check->catchment;
        volumes.rows.append({zoneName(*check), fixed(volume.rainfall, 2), fixed(catchment.coefficient, 3),
                             hectares(catchment.area), general(10 * volume.rainfall * catchment.coefficient),
                             fixed(volume.volume, 2)});
    }
    sheet.table(std::move(volumes));
    for (const ZoneCheck *check : all) {
        sheet.paragraph(sheetVolumeLine().arg(zoneName(*check), fixed(check->required.rainfall, 2),
                                              fixed(check->catchment.coefficient, 3), hectares(check->catchment.area),
                                              fixed(check->required.volume, 2)));
    }
    sheet.add(SheetBlock::Kind::Note, sheetVolumeNote());

    addFacilities(sheet, data.project, zoned);
    if (checks.checked())
        addCheck(sheet, checks, target.rate);
    return sheet.take();
}

} // namespace pluvex
