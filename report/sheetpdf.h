#pragma once

#include "sheetcontent.h"

#include <QByteArray>

namespace pluvex {

// The calculation sheet as PDF, written by Qt itself (no word processor): A4, the same blocks
// and tables as the document, the fonts embedded. Throws Error when it cannot be written.
QByteArray sheetPdf(const SheetContent &content);

} // namespace pluvex
