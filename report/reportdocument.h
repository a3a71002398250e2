#pragma once

#include "reportpackage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace pluvex {

// A word-processor document (Office Open XML) whose text is filled in by replacing
// placeholders. The main part is kept as a list of paragraphs, each one run of text with its
// paragraph and run properties; the other parts are carried along unchanged.
//
// Text written into the document is never searched again: a placeholder inside it (an input
// line that happens to read "[*...*]") stays literal, and a replacement cannot feed itself.
class ReportDocument
{
public:
    enum class Kind { Document, Template };

    ReportDocument() = default;
    // The main part is word/document.xml; each of its paragraphs must hold exactly one
    // <w:t xml:space="preserve"> element. Throws Error when it does not.
    explicit ReportDocument(QList<PackagePart> parts);

    // Replaces the first placeholder found in the document's own text by `text`; returns
    // whether there was one. Each line of `text` (lines end with LF; CR is dropped) after the
    // first starts a new paragraph with the properties of the placeholder's paragraph.
    bool replace(const QString &placeholder, const QString &text);
    // As replace, but the placeholder stays in place behind the written text, so that a long
    // text can be written in pieces.
    bool writeBefore(const QString &placeholder, const QString &text);

    // The text of every paragraph, in order.
    QStringList paragraphTexts() const;
    // The main part as XML, every text escaped.
    QByteArray documentXml() const;
    // The whole document as a zip package: a document (.docx) or a template (.dotx).
    QByteArray package(Kind kind) const;

private:
    struct Segment
    {
        QString text;
        bool written = false;
    };
    struct Paragraph
    {
        QString open;  // from <w:p> to the opening <w:t> tag
        QString close; // from </w:t> to </w:p>
        QList<Segment> segments;
    };

    bool substitute(const QString &placeholder, const QString &text, bool keepPlaceholder);

    QList<PackagePart> m_parts; // every part but the main one
    QString m_head;             // the main part up to the first paragraph
    QList<Paragraph> m_paragraphs;
    QString m_tail;             // the main part after the last paragraph
};

// The kind of package a file name asks for: ".docx" or ".dotx" (any case), otherwise none.
std::optional<ReportDocument::Kind> packageKindForPath(const QString &path);

} // namespace pluvex
