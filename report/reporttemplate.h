#pragma once

#include "reportdocument.h"

namespace pluvex {

// The built-in report template "RATEBOOKCALC", read from the program's resources.
// Throws Error when a part cannot be read.
ReportDocument loadReportTemplate();

// The template of the storage-volume calculation sheet: the report's styles with a main part
// of its own ("VOLUMESHEET"). Throws Error when a part cannot be read.
ReportDocument loadVolumeSheetTemplate();

} // namespace pluvex
