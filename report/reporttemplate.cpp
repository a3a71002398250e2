#include "reporttemplate.h"

#include "core/error.h"
#include "reporttexts.h"

#include <QFile>

namespace pluvex {

namespace {

// The report's parts, the main part read from `mainPart`.
ReportDocument loadTemplate(const QString &mainPart)
{
    // The content types come first, as readers that sniff the package expect.
    const QStringList names{
        QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/.rels"),
        QStringLiteral("word/_rels/document.xml.rels"), QStringLiteral("word/styles.xml"),
        QStringLiteral("word/numbering.xml"), QStringLiteral("word/document.xml"),
    };
    QList<PackagePart> parts;
    for (const QString &name : names) {
        QFile file(name == QLatin1String("word/document.xml") ? mainPart : QStringLiteral(":/RATEBOOKCALC/") + name);
        if (!file.open(QIODevice::ReadOnly))
            throw Error(brokenTemplateMessage());
        parts.append({name, file.readAll()});
    }
    return ReportDocument(std::move(parts));
}

} // namespace

ReportDocument loadReportTemplate()
{
    return loadTemplate(QStringLiteral(":/RATEBOOKCALC/word/document.xml"));
}

ReportDocument loadVolumeSheetTemplate()
{
    return loadTemplate(QStringLiteral(":/VOLUMESHEET/word/document.xml"));
}

} // namespace pluvex
