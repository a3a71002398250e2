#pragma once

#include "reportdocument.h"

namespace pluvex {

// The built-in report template "RATEBOOKCALC", read from the program's resources.
// Throws Error when a part cannot be read.
ReportDocument loadReportTemplate();

} // namespace pluvex
