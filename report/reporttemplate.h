#pragma once

#include "reportdocument.h"

namespace pluvex {

// The built-in report template "RATEBOOKCALC", read from the program's resources.
// Throws Error when a part cannot be read.
ReportDocument loadReportTemplate();

// The report template's parts other than its main part (content types, relationships, styles,
// numbering), which the calculation sheet shares. Throws Error when a part cannot be read.
QList<PackagePart> reportStyleParts();

} // namespace pluvex
