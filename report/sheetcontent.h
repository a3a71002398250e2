#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace pluvex {

// A table of the calculation sheet: a header row, then body rows; the last `totalRows` rows
// are 合计 rows, set in bold.
struct SheetTable
{
    QStringList header;
    QList<QStringList> rows;
    int totalRows = 0;
};

// One block of the calculation sheet, in reading order. Both the word-processor document and
// the PDF are written from the same blocks.
struct SheetBlock
{
    enum class Kind { Title, Heading, Subheading, Paragraph, Note, Table, Picture, Caption };

    Kind kind = Kind::Paragraph;
    QString text;
    SheetTable table;
    QImage picture;
};

using SheetContent = QList<SheetBlock>;

} // namespace pluvex
