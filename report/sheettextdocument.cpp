#include "sheettextdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextTable>
#include <QTextTableFormat>
#include <QUrl>

#include <algorithm>

namespace pluvex {

namespace {

// Points, as the document's sizes are given: the PDF is laid out at 72 points an inch.
QTextCharFormat textFormat(double points, bool bold)
{
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"),
                            QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

QTextBlockFormat blockFormat(Qt::Alignment alignment, double before, double after)
{
    QTextBlockFormat format;
    format.setAlignment(alignment);
    format.setTopMargin(before);
    format.setBottomMargin(after);
    return format;
}

// Inserts the table and returns the block that starts its body: the first cell of the first
// row after the header, which is repeated on every page the table runs onto.
QTextBlock insertTable(QTextCursor &cursor, const SheetTable &table)
{
    const int columns = int(table.header.size());
    const int rows = int(table.rows.size()) + 1;
    QTextTableFormat format;
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorder(0.75);
    format.setBorderBrush(Qt::black);
    format.setBorderCollapse(true);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setHeaderRowCount(1);
    format.setAlignment(Qt::AlignHCenter);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextTable *textTable = cursor.insertTable(rows, columns, format);
    for (int r = 0; r < rows; ++r) {
        const QStringList &cells = r == 0 ? table.header : table.rows.at(r - 1);
        const bool bold = r == 0 || r > rows - 1 - table.totalRows;
        for (int c = 0; c < columns; ++c) {
            QTextTableCell tableCell = textTable->cellAt(r, c);
            // Collapsed borders are drawn from each cell's own.
            QTextTableCellFormat cellFormat = tableCell.format().toTableCellFormat();
            cellFormat.setBorder(0.75);
            cellFormat.setBorderBrush(Qt::black);
            cellFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            tableCell.setFormat(cellFormat);
            QTextCursor cell = tableCell.firstCursorPosition();
            cell.setBlockFormat(blockFormat(Qt::AlignHCenter, 0, 0));
            cell.insertText(c < cells.size() ? cells.at(c) : QString(), textFormat(10.5, bold));
        }
    }
    const QTextBlock body = textTable->cellAt(std::min(1, rows - 1), 0).firstCursorPosition().block();
    cursor.movePosition(QTextCursor::End);
    return body;
}

// Where a sheet block starts in the text document, and whether it belongs on the page of the
// block after it.
struct PlacedBlock
{
    QTextBlock start;
    bool keepWithNext;
};

// The page on which the block's first line is printed.
int pageOf(const QTextDocument &document, const QTextBlock &block)
{
    const QTextLayout *lines = block.layout();
    const double top = document.documentLayout()->blockBoundingRect(block).top() +
                       (lines->lineCount() > 0 ? lines->lineAt(0).y() : 0);
    return int(top / document.pageSize().height());
}

// Each run of blocks that keep with the next starts a page when the block after the run would
// begin on a later page than the run. Runs are moved in reading order, each on the layout that
// the moves before it left.
void keepWithNext(QTextDocument &document, const QList<PlacedBlock> &blocks)
{
    for (qsizetype first = 0; first < blocks.size(); ++first) {
        if (!blocks.at(first).keepWithNext)
            continue;
        qsizetype next = first;
        while (next < blocks.size() && blocks.at(next).keepWithNext)
            ++next;
        if (next == blocks.size())
            return;
        if (pageOf(document, blocks.at(first).start) < pageOf(document, blocks.at(next).start)) {
            QTextBlockFormat format;
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(blocks.at(first).start).mergeBlockFormat(format);
            // A format change is laid out incrementally, which leaves the blocks after a new page
            // break where they were; setting the page size lays the whole document out afresh.
            document.setPageSize(document.pageSize());
        }
        first = next;
    }
}

} // namespace

std::unique_ptr<QTextDocument> sheetTextDocument(const SheetContent &content, QSizeF pageSize)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0);
    QTextCursor cursor(document.get());
    QList<PlacedBlock> placed;
    bool first = true;
    const auto block = [&](const QTextBlockFormat &format, const QTextCharFormat &charFormat, const QString &text) {
        if (first)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        first = false;
        cursor.insertText(text, charFormat);
        return cursor.block();
    };
    using Kind = SheetBlock::Kind;
    int pictures = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const SheetBlock &item = content.at(i);
        switch (item.kind) {
        case Kind::Title:
            placed.append({block(blockFormat(Qt::AlignHCenter, 0, 12), textFormat(18, true), item.text), true});
            break;
        case Kind::Heading:
            placed.append({block(blockFormat(Qt::AlignLeft, 12, 6), textFormat(14, true), item.text), true});
            break;
        case Kind::Subheading:
            placed.append({block(blockFormat(Qt::AlignLeft, 6, 3), textFormat(12, true), item.text), true});
            break;
        case Kind::Paragraph:
            placed.append({block(blockFormat(Qt::AlignLeft, 0, 3), textFormat(12, false), item.text), false});
            break;
        case Kind::Note:
            placed.append({block(blockFormat(Qt::AlignLeft, 3, 3), textFormat(10.5, false), item.text), false});
            break;
        case Kind::Caption:
            placed.append({block(blockFormat(Qt::AlignHCenter, 0, 6), textFormat(10.5, false), item.text), false});
            break;
        case Kind::Table:
            block(blockFormat(Qt::AlignLeft, 0, 0), textFormat(4, false), QString());
            placed.append({insertTable(cursor, item.table), false});
            break;
        case Kind::Picture:
            if (!item.picture.isNull()) {
                const QUrl name(QStringLiteral("sheet://picture%1").arg(++pictures));
                document->addResource(QTextDocument::ImageResource, name, item.picture);
                const QTextBlock start = block(blockFormat(Qt::AlignHCenter, 6, 3), textFormat(12, false), QString());
                QTextImageFormat image;
                image.setName(name.toString());
                // 15 cm wide on the page: 425 points.
                image.setWidth(425);
                image.setHeight(425.0 * item.picture.height() / std::max(item.picture.width(), 1));
                cursor.insertImage(image);
                const bool captioned = i + 1 < content.size() && content.at(i + 1).kind == Kind::Caption;
                placed.append({start, captioned});
            }
            break;
        }
    }
    document->setPageSize(pageSize);
    keepWithNext(*document, placed);
    return document;
}

} // namespace pluvex
