/*
 * Loads the template's parts from the program's resources, either all of them for a report
 * document or without the main part for sharing.
 */
#include "reporttemplate.h"

#include "core/error.h"
#include "reporttexts.h"

#include <QFile>

namespace pluvex {

namespace {

QList<PackagePart> templateParts(bool withMain)
{
    // The content types come first, as readers that sniff the package expect.
    const QStringList names{
        QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/.rels"),
        QStringLiteral("word/_rels/document.xml.rels"), QStringLiteral("word/styles.xml"),
        QStringLiteral("word/numbering.xml"), QStringLiteral("word/document.xml"),
    };
    QList<PackagePart> parts;
    for (const QString &name : names) {
        if (!withMain && name == QLatin1String("word/document.xml"))
            continue;
        // The name serves twice: as the path below the resource prefix and as the part's name in
        // the package.
        QFile file(QStringLiteral(":/RATEBOOKCALC/") + name);
        // One part that cannot be opened fails the whole load; no partial list is returned.
        if (!file.open(QIODevice::ReadOnly))
            throw Error(brokenTemplateMessage());
        parts.append({name, file.readAll()});
    }
    return parts;
}

} // namespace

ReportDocument loadReportTemplate()
{
    return ReportDocument(templateParts(true));
}

QList<PackagePart> reportStyleParts()
{
    return templateParts(false);
}

} // namespace pluvex
