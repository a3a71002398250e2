/*
 * Writes the sheet's blocks as WordprocessingML and packs them, with the template's style parts,
 * into a .docx held in memory. sheetDocx drives it: it gathers the pictures, adds their type and
 * relations to the template's parts, then appends the document body and one PNG part per picture.
 * The body comes from sheetDocumentXml, whose helpers all append to one growing string. Body and
 * package are tied by picture number alone: both count the non-null Picture blocks from 1 in
 * reading order, so a change to which blocks are skipped has to be made in both places.
 */
#include "sheetdocx.h"

#include "core/error.h"
#include "reportpackage.h"
#include "reporttemplate.h"
#include "reporttexts.h"
#include "xmltext.h"

#include <QBuffer>

#include <algorithm>

namespace pluvex {

namespace {

// A4 with 2.5 cm margins, in twentieths of a point.
constexpr int textWidthTwips = 11906 - 2 * 1418;
// Drawings are measured in EMU, 914400 to the inch; an inch is 1440 twips, and 914400 / 1440 =
// 635.
constexpr double emuPerTwip = 635;
// The relation and the part of the sheet's `number`th picture, from 1.
QString pictureRelation(int number)
{
    return QStringLiteral("rIdSheetPicture%1").arg(number);
}

QString picturePart(int number)
{
    return QStringLiteral("media/picture%1.png").arg(number);
}

// Sizes are in half points, so 21 means 10.5 points. w:szCs repeats the size for complex scripts,
// which w:sz does not cover.
QString runProperties(int halfPoints, bool bold)
{
    return QStringLiteral("<w:rPr>%1<w:sz w:val=\"%2\"/><w:szCs w:val=\"%2\"/></w:rPr>")
        .arg(bold ? QStringLiteral("<w:b/><w:bCs/>") : QString())
        .arg(halfPoints);
}

// One paragraph of one run: `paragraphProperties` inside <w:pPr>.
void appendParagraph(QString &xml, const QString &text, const QString &paragraphProperties, int halfPoints, bool bold)
{
    // The run properties go in twice: inside w:pPr they format the paragraph mark, which gives an
    // empty table cell the height of its text size, and inside w:r they format the text itself.
    xml += QStringLiteral("<w:p><w:pPr>%1%2</w:pPr><w:r>%2<w:t xml:space=\"preserve\">")
               .arg(paragraphProperties, runProperties(halfPoints, bold));
    // The text is appended after the arg() call and not through it, so a "%1" in a name stays as
    // typed.
    appendXmlText(xml, text);
    xml += QStringLiteral("</w:t></w:r></w:p>");
}

// A text's width in twips at the tables' 10.5 points: a CJK character is a full em; others are
// taken as wide as a bold digit of the widest fallback font, so that a number never wraps.
int textWidth(const QString &text)
{
    // At 10.5 points an em is 210 twips, so "序号" measures 420 and "12.50" measures 5 × 150 = 750.
    int width = 0;
    for (const QChar c : text)
        width += c.unicode() >= 0x2E80 ? 210 : 150;
    return width;
}

// Column widths in twips that fill the text width. Each column asks for its longest text and
// the cell margins, at least three characters so that a short header such as 序号 stays on one
// line. When they ask for more than the page holds, only the widest give way, down to a common
// width (their texts wrap); the narrow ones, numbers and short headers, keep what they ask.
// When they ask for less, every column grows in proportion.
QList<int> columnWidths(const SheetTable &table)
{
    // The floor of 630 is three full characters. "序号" asks for 420 + 200 = 620 and so gets 630.
    QList<int> widths(table.header.size(), 630);
    const auto measure = [&widths](const QStringList &row) {
        // The header decides the number of columns; cells beyond it are not measured, and
        // appendTable does not write them either. The 200 covers the two cell margins of 80 and
        // leaves 40 to spare.
        for (qsizetype c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], textWidth(row.at(c)) + 200);
    };
    measure(table.header);
    for (const QStringList &row : table.rows)
        measure(row);
    QList<int> ascending = widths;
    std::sort(ascending.begin(), ascending.end());
    int sum = 0;
    for (const int width : widths)
        sum += width;
    // The page holds 9070 twips. Three columns asking for 1000 each become 1000 × 9070 / 3000 =
    // 3023; rounding down leaves the table a twip or so short, never too wide.
    if (sum <= textWidthTwips) {
        for (int &width : widths)
            width = int(qint64(width) * textWidthTwips / std::max(sum, 1));
        return widths;
    }
    // Going from narrow to wide, a column keeps its width while all the columns still left could
    // be that wide too. For 630, 1000, 5000 and 8000: 630 × 4 fits in 9070, 1000 × 3 fits in 8440,
    // but 5000 × 2 does not fit in 7440, so the last two share it at 3720 each. The sorted copy is
    // needed because the result must keep the header's column order.
    int remaining = textWidthTwips;
    qsizetype left = ascending.size();
    for (const int width : ascending) {
        if (width * left > remaining)
            break;
        remaining -= width;
        --left;
    }
    // The columns ask for more than the page here, so the loop has stopped at the latest on the
    // widest one and at least one column is left to share the rest.
    const int common = int(remaining / std::max<qsizetype>(left, 1));
    for (int &width : widths)
        width = std::min(width, common);
    return widths;
}

void appendTable(QString &xml, const SheetTable &table)
{
    const QList<int> widths = columnWidths(table);
    xml += QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"%1\" w:type=\"dxa\"/><w:jc w:val=\"center\"/><w:tblBorders>")
               .arg(textWidthTwips);
    // Border sizes are in eighths of a point: 4 draws a half-point line.
    for (const char *side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        xml += QStringLiteral("<w:%1 w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>")
                   .arg(QLatin1String(side));
    // With the fixed layout the word processor keeps the widths worked out above instead of
    // fitting columns to their content. The 80 twips at each side are part of what columnWidths
    // allows for, so the two change together.
    xml += QStringLiteral("</w:tblBorders><w:tblLayout w:type=\"fixed\"/><w:tblCellMar><w:left w:w=\"80\" "
                          "w:type=\"dxa\"/><w:right w:w=\"80\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr><w:tblGrid>");
    for (const int width : widths)
        xml += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(width);
    xml += QStringLiteral("</w:tblGrid>");
    const auto row = [&](const QStringList &cells, bool header, bool bold) {
        // w:tblHeader repeats the row on each page the table runs onto; w:cantSplit keeps a row
        // from being cut by a page break.
        xml += header ? QStringLiteral("<w:tr><w:trPr><w:tblHeader/><w:cantSplit/></w:trPr>")
                      : QStringLiteral("<w:tr><w:trPr><w:cantSplit/></w:trPr>");
        for (qsizetype c = 0; c < widths.size(); ++c) {
            xml += QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/><w:vAlign w:val=\"center\"/></w:tcPr>")
                       .arg(widths.at(c));
            // A row shorter than the header is filled up with empty cells. The paragraph is
            // written even then, because a w:tc without one is not valid.
            appendParagraph(xml, c < cells.size() ? cells.at(c) : QString(),
                            QStringLiteral("<w:spacing w:before=\"40\" w:after=\"40\"/><w:jc w:val=\"center\"/>"), 21,
                            header || bold);
            xml += QStringLiteral("</w:tc>");
        }
        xml += QStringLiteral("</w:tr>");
    };
    row(table.header, true, true);
    // The last totalRows rows are bold: with 5 rows and 1 total row that is r = 4, and with 0
    // total rows none.
    for (qsizetype r = 0; r < table.rows.size(); ++r)
        row(table.rows.at(r), false, r >= table.rows.size() - table.totalRows);
    xml += QStringLiteral("</w:tbl>");
}

void appendPicture(QString &xml, const QImage &picture, int number)
{
    // Nine tenths of the text width, about 14.4 cm. The height follows from the picture's
    // proportions, multiplying before dividing; for 900 pixels the product is over 4 billion, more
    // than an int holds.
    const qint64 cx = qint64(textWidthTwips * 0.9 * emuPerTwip);
    const qint64 cy = cx * picture.height() / std::max(picture.width(), 1);
    // w:keepNext holds the picture on the page of the paragraph after it, which is its caption
    // when one follows. The number fills %4 in several places, giving each drawing an id of its
    // own, and r:embed names the relation that sheetDocx writes under the same number.
    xml += QStringLiteral(
               "<w:p><w:pPr><w:keepNext/><w:jc w:val=\"center\"/></w:pPr><w:r><w:drawing><wp:inline distT=\"0\" "
               "distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"%1\" cy=\"%2\"/><wp:docPr id=\"%4\" "
               "name=\"picture%4\"/>"
               "<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr><a:graphic>"
               "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic><pic:nvPicPr>"
               "<pic:cNvPr id=\"%4\" name=\"picture%4.png\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip "
               "r:embed=\"%3\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" "
               "y=\"0\"/><a:ext cx=\"%1\" cy=\"%2\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>"
               "</pic:spPr></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>")
               .arg(cx)
               .arg(cy)
               .arg(pictureRelation(number))
               .arg(number);
}

QByteArray sheetDocumentXml(const SheetContent &content)
{
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
        "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>");
    using Kind = SheetBlock::Kind;
    // Goes up for pictures that are written, not for null ones, in step with the list sheetDocx
    // builds.
    int pictures = 0;
    for (const SheetBlock &block : content) {
        switch (block.kind) {
        case Kind::Title:
            appendParagraph(xml, block.text, QStringLiteral("<w:spacing w:after=\"240\"/><w:jc w:val=\"center\"/>"), 36,
                            true);
            break;
        case Kind::Heading:
            // Heading1 has to be a style of the template's parts. The spacing, size and weight
            // given here take precedence over the style's own.
            appendParagraph(xml, block.text,
                            QStringLiteral("<w:pStyle w:val=\"Heading1\"/><w:keepNext/><w:spacing w:before=\"240\" "
                                           "w:after=\"120\"/>"),
                            28, true);
            break;
        case Kind::Subheading:
            appendParagraph(xml, block.text, QStringLiteral("<w:keepNext/><w:spacing w:before=\"120\" w:after=\"60\"/>"),
                            24, true);
            break;
        case Kind::Paragraph:
            appendParagraph(xml, block.text, QStringLiteral("<w:spacing w:after=\"60\"/>"), 24, false);
            break;
        case Kind::Note:
            appendParagraph(xml, block.text, QStringLiteral("<w:spacing w:before=\"60\" w:after=\"60\"/>"), 21, false);
            break;
        case Kind::Caption:
            appendParagraph(xml, block.text, QStringLiteral("<w:spacing w:after=\"120\"/><w:jc w:val=\"center\"/>"), 21,
                            false);
            break;
        case Kind::Table:
            appendTable(xml, block.table);
            break;
        case Kind::Picture:
            if (!block.picture.isNull())
                appendPicture(xml, block.picture, ++pictures);
            break;
        }
    }
    // The section properties must be the last element of w:body. The page width and side margins
    // are the ones textWidthTwips is computed from, so changing them here alone would leave tables
    // and pictures at the old width.
    xml += QStringLiteral("<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1418\" w:right=\"1418\" "
                          "w:bottom=\"1418\" w:left=\"1418\" w:header=\"851\" w:footer=\"992\" w:gutter=\"0\"/>"
                          "</w:sectPr></w:body></w:document>");
    return xml.toUtf8();
}

QByteArray pngBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        throw Error(brokenTemplateMessage());
    return bytes;
}

} // namespace

QByteArray sheetDocx(const SheetContent &content)
{
    QList<QImage> pictures;
    for (const SheetBlock &block : content) {
        if (block.kind == SheetBlock::Kind::Picture && !block.picture.isNull())
            pictures.append(block.picture);
    }
    QList<PackagePart> parts = reportStyleParts();
    for (PackagePart &part : parts) {
        // A package must declare the content type of each extension it holds, so png is registered
        // ahead of the xml entry. This and the replacement below find their place by the exact
        // text in the template's parts.
        if (part.name == QLatin1String("[Content_Types].xml"))
            part.bytes.replace("<Default Extension=\"xml\"",
                               "<Default Extension=\"png\" ContentType=\"image/png\"/>\n  <Default Extension=\"xml\"");
        // One relation per picture goes in before the closing tag; without pictures the text stays
        // as it was. Targets are relative to word/, which is why the parts themselves are added
        // below with that prefix.
        if (part.name == QLatin1String("word/_rels/document.xml.rels")) {
            QByteArray relations;
            for (int number = 1; number <= pictures.size(); ++number)
                relations += "  <Relationship Id=\"" + pictureRelation(number).toLatin1() +
                             "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                             "image\" Target=\"" +
                             picturePart(number).toLatin1() + "\"/>\n";
            part.bytes.replace("</Relationships>", relations + "</Relationships>");
        }
    }
    parts.append({QStringLiteral("word/document.xml"), sheetDocumentXml(content)});
    for (int number = 1; number <= pictures.size(); ++number)
        parts.append({QStringLiteral("word/") + picturePart(number), pngBytes(pictures.at(number - 1))});
    return zipPackage(parts);
}

} // namespace pluvex
