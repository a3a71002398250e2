#include "volumesheetsaving.h"

#include "uitexts.h"
#include "volumefilechooser.h"

#include "chart/volumesheetfile.h"

#include <QFileInfo>

namespace pluvex {

void saveVolumeSheetAs(VolumeFileChooser &chooser, const VolumeProject &project,
                       const std::vector<RatePoint> &curveMm, const RainfallBasis &basis,
                       const QString &projectPath)
{
    const VolumeSheetData data = volumeSheetData(project, curveMm, basis);
    const QString proposed = projectPath.isEmpty()
                                 ? volumeuitexts::sheetFileName
                                 : QFileInfo(projectPath).completeBaseName() + QStringLiteral(".docx");
    const QString path = chooser.saveName(volumeuitexts::sheetFilter, proposed, QStringLiteral("docx"));
    if (!path.isEmpty())
        saveVolumeSheet(data, path);
}

} // namespace pluvex
