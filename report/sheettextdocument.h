#pragma once

#include "sheetcontent.h"

#include <QSizeF>

#include <memory>

class QTextDocument;

namespace pluvex {

// The calculation sheet as a text document laid out on pages of `pageSize` points: the same
// blocks and tables as the word-processor document. A heading starts no lower on its page than
// what follows it (the next paragraph, or the first body row of a table), and a picture stays
// with its caption: when they would fall on two pages, the heading moves to the next page.
std::unique_ptr<QTextDocument> sheetTextDocument(const SheetContent &content, QSizeF pageSize);

} // namespace pluvex
