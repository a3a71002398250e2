#pragma once

#include "sheetbuilder.h"
#include "volumesheet.h"

namespace pluvex {

// The sections of the reviewer's other indicators, numbered from `number`: 径流污染控制 (the
// facilities' SS removal rates, each zone's weighted average and annual removal, the site's
// weighted by runoff) when facilities are checked, and 规划条件指标 (the rates with their
// definitions, each line multiplying out, and each against its target).
void addIndicatorSections(SheetBuilder &sheet, const VolumeSheetData &data, int number);

} // namespace pluvex
