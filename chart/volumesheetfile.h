#pragma once

#include "core/dailyrecord.h"
#include "report/volumesheet.h"

#include <QString>

namespace pluvex {

// The sheet of `project` checked at its target rate on `curveMm` (rainfall in mm): the plan
// checked, the curve drawn with the target marked, and, when the plan has storage, the plan
// checked day by day on `record` with the capture curves drawn. Throws Error when the project
// has no target rate or checkPlan refuses it. Needs a QApplication.
VolumeSheetData volumeSheetData(const VolumeProject &project, const std::vector<RatePoint> &curveMm,
                                const RainfallBasis &basis, const DailyRecord &record);

// Writes the sheet to `path`: a word-processor document for ".docx", PDF for ".pdf" (any case).
// Throws Error for another type and when the file cannot be written.
void saveVolumeSheet(const VolumeSheetData &data, const QString &path);

} // namespace pluvex
