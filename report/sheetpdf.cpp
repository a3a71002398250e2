#include "sheetpdf.h"

#include "core/error.h"
#include "reporttexts.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QTextTableFormat>
#include <QUrl>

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

void insertTable(QTextCursor &cursor, const SheetTable &table)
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
    cursor.movePosition(QTextCursor::End);
}

} // namespace

QByteArray sheetPdf(const SheetContent &content)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    QTextCursor cursor(&document);
    bool first = true;
    const auto block = [&](const QTextBlockFormat &format, const QTextCharFormat &charFormat, const QString &text) {
        if (first)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        first = false;
        cursor.insertText(text, charFormat);
    };
    using Kind = SheetBlock::Kind;
    int pictures = 0;
    for (const SheetBlock &item : content) {
        switch (item.kind) {
        case Kind::Title:
            block(blockFormat(Qt::AlignHCenter, 0, 12), textFormat(18, true), item.text);
            break;
        case Kind::Heading: {
            QTextBlockFormat format = blockFormat(Qt::AlignLeft, 12, 6);
            format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
            block(format, textFormat(14, true), item.text);
            break;
        }
        case Kind::Subheading:
            block(blockFormat(Qt::AlignLeft, 6, 3), textFormat(12, true), item.text);
            break;
        case Kind::Paragraph:
            block(blockFormat(Qt::AlignLeft, 0, 3), textFormat(12, false), item.text);
            break;
        case Kind::Note:
            block(blockFormat(Qt::AlignLeft, 3, 3), textFormat(10.5, false), item.text);
            break;
        case Kind::Caption:
            block(blockFormat(Qt::AlignHCenter, 0, 6), textFormat(10.5, false), item.text);
            break;
        case Kind::Table:
            block(blockFormat(Qt::AlignLeft, 0, 0), textFormat(4, false), QString());
            insertTable(cursor, item.table);
            break;
        case Kind::Picture:
            if (!item.picture.isNull()) {
                const QUrl name(QStringLiteral("sheet://picture%1").arg(++pictures));
                document.addResource(QTextDocument::ImageResource, name, item.picture);
                block(blockFormat(Qt::AlignHCenter, 6, 3), textFormat(12, false), QString());
                QTextImageFormat image;
                image.setName(name.toString());
                // 15 cm wide on the page: 425 points.
                image.setWidth(425);
                image.setHeight(425.0 * item.picture.height() / std::max(item.picture.width(), 1));
                cursor.insertImage(image);
            }
            break;
        }
    }

    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        throw Error(brokenTemplateMessage());
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 25, 25, 25),
                                     QPageLayout::Millimeter));
    writer.setResolution(72);
    writer.setCreator(QStringLiteral("pluvex"));
    document.setPageSize(writer.pageLayout().paintRectPoints().size());
    document.print(&writer);
    buffer.close();
    return bytes;
}

} // namespace pluvex
