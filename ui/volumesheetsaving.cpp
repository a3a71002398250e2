#include "volumesheetsaving.h"

#include "uitexts.h"
#include "volumefilechooser.h"

#include "chart/volumesheetfile.h"

#include <QFileInfo>

namespace pluvex {

void saveVolumeSheetAs(VolumeFileChooser &chooser, const VolumeProject &project, const std::vector<RatePoint> &curveMm,
                       const RainfallBasis &basis, const std::optional<BandSource> &band, const DailyRecord &record,
                       const QString &projectPath)
{
    RainfallBasis sheetBasis = basis;
    if (band && project.targetRate)
        sheetBasis.band = bandAtRate(*band, *project.targetRate);
    const VolumeSheetData data = volumeSheetData(project, curveMm, sheetBasis, record);
    const QString proposed = projectPath.isEmpty()
                                 ? volumeuitexts::sheetFileName
                                 : QFileInfo(projectPath).completeBaseName() + QStringLiteral(".docx");
    const QString path = chooser.saveName(volumeuitexts::sheetFilter, proposed, QStringLiteral("docx"));
    if (!path.isEmpty())
        saveVolumeSheet(data, path);
}

} // namespace pluvex
