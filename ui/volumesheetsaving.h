#pragma once

#include "bandsource.h"

#include "core/dailyrecord.h"
#include "core/ratecurve.h"
#include "core/volumeproject.h"
#include "report/volumesheet.h"

#include <QString>

#include <optional>
#include <vector>

namespace pluvex {

class VolumeFileChooser;

// 保存计算书…: the calculation sheet of `project` on the curve (rainfall in mm), saved where the
// user chooses, as a document or as PDF by the type chosen. The sheet is named after the project
// file at `projectPath`, if any. Throws Error, before asking, for a project that makes no sheet
// (an entry that does not read, no target), and when the file cannot be written. With a band
// computed for the data, the sheet holds the band's line at the project's target rate. The plan
// is checked day by day on `record`.
void saveVolumeSheetAs(VolumeFileChooser &chooser, const VolumeProject &project, const std::vector<RatePoint> &curveMm,
                       const RainfallBasis &basis, const std::optional<BandSource> &band, const DailyRecord &record,
                       const QString &projectPath);

} // namespace pluvex
