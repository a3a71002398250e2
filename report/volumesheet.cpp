#include "volumesheet.h"

#include "core/numbers.h"
#include "reporttemplate.h"
#include "reporttexts.h"

#include <QStringList>

namespace pluvex {

namespace {

QString fixed(double value, int decimals)
{
    return formatFixed(value, decimals, QLatin1Char('.'));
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

} // namespace

ReportDocument volumeSheet(const VolumeSheetData &data)
{
    ReportDocument sheet = loadVolumeSheetTemplate();
    const Catchment &catchment = data.catchment;
    const QString phi = fixed(catchment.coefficient, 3);
    sheet.replace(sheetDataPlaceholder(), sheetDataLine().arg(data.dataName));

    QStringList surfaces;
    QStringList coefficient;
    if (data.surfaces.isEmpty()) {
        surfaces << sheetGivenCatchmentLine();
        coefficient << sheetGivenAreaLine().arg(fixed(catchment.area, 2), hectares(catchment.area))
                    << sheetGivenCoefficientLine().arg(phi);
    } else {
        double runoffArea = 0;
        for (qsizetype i = 0; i < data.surfaces.size(); ++i) {
            const Surface &surface = data.surfaces.at(i);
            surfaces << sheetSurfaceLine().arg(i + 1).arg(surface.name, fixed(surface.area, 2),
                                                         formatGeneral(surface.coefficient, QLatin1Char('.')));
            runoffArea += surface.area * surface.coefficient;
        }
        coefficient << sheetAreaLine().arg(fixed(catchment.area, 2), hectares(catchment.area))
                    << sheetCoefficientLine().arg(fixed(runoffArea, 2), fixed(catchment.area, 2), phi);
    }
    sheet.replace(sheetSurfacesPlaceholder(), surfaces.join(QLatin1Char('\n')));
    sheet.replace(sheetCoefficientPlaceholder(), coefficient.join(QLatin1Char('\n')));

    const StorageVolume &volume = data.volume;
    sheet.replace(sheetVolumePlaceholder(),
                  sheetTargetLine().arg(rate(volume.rate), fixed(volume.rainfall, 2)) + QLatin1Char('\n') +
                      sheetVolumeLine().arg(fixed(volume.rainfall, 2), phi, hectares(catchment.area),
                                            fixed(volume.volume, 2)));

    QStringList check;
    if (data.check) {
        const PlanCheck &plan = *data.check;
        check << sheetStorageLine().arg(fixed(plan.storage, 2))
              << sheetAchievedRainfallLine().arg(fixed(plan.storage, 2), phi, hectares(catchment.area),
                                                 fixed(plan.rainfall, 2))
              << sheetAchievedRateLine().arg(rate(plan.rate))
              << (meetsTarget(plan.rate, volume.rate) ? sheetMetLine() : sheetNotMetLine())
                     .arg(rate(plan.rate), rate(volume.rate));
    } else {
        check << sheetNoCheckLine();
    }
    sheet.replace(sheetCheckPlaceholder(), check.join(QLatin1Char('\n')));
    return sheet;
}

} // namespace pluvex
