/*
 * Lays the sheet out as a text document the size of an A4 page's printable area, then prints it
 * through QPdfWriter into memory.
 */
#include "sheetpdf.h"

#include "core/error.h"
#include "reporttexts.h"
#include "sheettextdocument.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace pluvex {

QByteArray sheetPdf(const SheetContent &content)
{
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 25, 25, 25),
                           QPageLayout::Millimeter);
    // The layout gets the page without its margins, which the writer adds again through the same
    // page layout.
    const std::unique_ptr<QTextDocument> document = sheetTextDocument(content, page.paintRectPoints().size());

    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        throw Error(brokenTemplateMessage());
    QPdfWriter writer(&buffer);
    writer.setPageLayout(page);
    // At 72 dots an inch one device unit is one point, the unit of the layout.
    writer.setResolution(72);
    writer.setCreator(QStringLiteral("pluvex"));
    document->print(&writer);
    buffer.close();
    return bytes;
}

} // namespace pluvex
