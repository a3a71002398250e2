#include "volumesheetfile.h"

#include "capturecurveschart.h"
#include "targetcurveimage.h"

#include "core/capturecurves.h"
#include "core/error.h"
#include "core/savefile.h"
#include "core/volumetexts.h"
#include "report/sheetdocx.h"
#include "report/sheetpdf.h"

#include <QDir>

namespace pluvex {

VolumeSheetData volumeSheetData(const VolumeProject &project, const std::vector<RatePoint> &curveMm,
                                const RainfallBasis &basis, const DailyRecord &record)
{
    if (!project.targetRate)
        throw Error(volumetexts::noTargetRate);
    VolumeSheetData data{project, basis, curveMm, QImage(),
                         checkPlan(curveMm, *project.targetRate, project.surfaces, project.facilities,
                                   project.providedVolume)};
    if (!basis.fromCityTable())
        data.curvePicture =
            targetCurveImage(curveMm, *project.targetRate, data.checks.site.required.rainfall, QSize(1500, 1000));
    if (data.checks.checked() && !record.depths.empty()) {
        data.simulation = simulatePlan(record, data.checks, project.facilities, project.providedVolume);
        data.record = {record.days, record.years, record.dated};
        data.capturePicture =
            captureCurvesImage(captureCurves(record, defaultEmptyingHours()), *project.targetRate, QSize(1500, 1000));
    }
    return data;
}

void saveVolumeSheet(const VolumeSheetData &data, const QString &path)
{
    if (path.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive))
        saveFile(path, sheetDocx(volumeSheet(data)));
    else if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        saveFile(path, sheetPdf(volumeSheet(data)));
    else
        throw Error(volumetexts::sheetType.arg(QDir::toNativeSeparators(path)));
}

} // namespace pluvex
