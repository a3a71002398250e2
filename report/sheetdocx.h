#pragma once

#include "sheetcontent.h"

#include <QByteArray>

namespace pluvex {

// The calculation sheet as an editable word-processor document (.docx): the report template's
// styles, A4 pages, real tables with a repeated header row, the picture inline. Throws Error
// when the template or the picture cannot be packed.
QByteArray sheetDocx(const SheetContent &content);

} // namespace pluvex
