/*
 * Holds a Word document as a list of paragraphs between unparsed head and tail XML, and puts text
 * in the place of placeholders. The constructor splits each paragraph into its opening XML, its
 * text segments and its closing XML. Both replace() and writeBefore() go through substitute(),
 * which marks inserted text as written so that later searches pass over it. documentXml() joins
 * the pieces again, and package() zips the result with the remaining parts.
 */
#include "reportdocument.h"

#include "core/error.h"
#include "reporttexts.h"
#include "xmltext.h"

#include <utility>

namespace pluvex {

namespace {

QString mainPartName() { return QStringLiteral("word/document.xml"); }
QString contentTypesPartName() { return QStringLiteral("[Content_Types].xml"); }
QString textOpenTag() { return QStringLiteral("<w:t xml:space=\"preserve\">"); }
QString textCloseTag() { return QStringLiteral("</w:t>"); }

Error brokenTemplate()
{
    return Error(brokenTemplateMessage());
}

QString unescaped(QStringView xmlText)
{
    QString text = xmlText.toString();
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // The ampersand comes last: done earlier, the escaped text &amp;lt; would turn into < instead
    // of &lt;.
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// The lines of a text: LF ends a line, CR is dropped. An empty text is one empty line.
QStringList linesOf(const QString &text)
{
    QString plain = text;
    plain.remove(QLatin1Char('\r'));
    return plain.split(QLatin1Char('\n'));
}

} // namespace

ReportDocument::ReportDocument(QList<PackagePart> parts)
{
    QString xml;
    bool haveMain = false;
    for (PackagePart &part : parts) {
        // The main part is kept out of m_parts, because package() appends a rebuilt one under the
        // same name.
        if (part.name == mainPartName()) {
            xml = QString::fromUtf8(part.bytes);
            haveMain = true;
        } else {
            m_parts.append(std::move(part));
        }
    }
    const qsizetype bodyStart = xml.indexOf(QLatin1String("<w:body>"));
    if (!haveMain || bodyStart < 0)
        throw brokenTemplate();

    // sizeof counts the terminating null of the literal, hence the minus one here and below.
    qsizetype pos = bodyStart + qsizetype(sizeof("<w:body>") - 1);
    m_head = xml.left(pos);
    const QString openTag = textOpenTag();
    const QString closeTag = textCloseTag();
    // Takes the paragraphs from the start of the body up to the first other element, such as a
    // table or the section properties. From there on everything goes into the tail unchanged and
    // is not searched for placeholders. White space between paragraphs is skipped and not written
    // back.
    for (;;) {
        while (pos < xml.size() && xml.at(pos).isSpace())
            ++pos;
        const QStringView rest = QStringView(xml).mid(pos);
        // The closing bracket or the space after the name keeps out longer element names that also
        // begin with w:p.
        if (!rest.startsWith(QLatin1String("<w:p>")) && !rest.startsWith(QLatin1String("<w:p ")))
            break;
        const qsizetype end = rest.indexOf(QLatin1String("</w:p>"));
        if (end < 0)
            throw brokenTemplate();
        const QStringView xmlParagraph = rest.left(end + qsizetype(sizeof("</w:p>") - 1));
        const qsizetype textStart = xmlParagraph.indexOf(openTag);
        const qsizetype textEnd = xmlParagraph.indexOf(closeTag);
        // A paragraph must have exactly one text element, with exactly this opening tag; a missing
        // closing tag gives -1 and is caught by the second test.
        if (textStart < 0 || textEnd < textStart || xmlParagraph.indexOf(openTag, textStart + 1) >= 0)
            throw brokenTemplate();
        const QStringView xmlText = xmlParagraph.mid(textStart + openTag.size(), textEnd - textStart - openTag.size());
        if (xmlText.contains(u'<'))
            throw brokenTemplate();

        Paragraph paragraph;
        paragraph.open = xmlParagraph.left(textStart + openTag.size()).toString();
        paragraph.close = xmlParagraph.mid(textEnd).toString();
        // Template text starts as not written, which makes it searchable. An empty element gets no
        // segment.
        if (!xmlText.isEmpty())
            paragraph.segments.append({unescaped(xmlText), false});
        m_paragraphs.append(std::move(paragraph));
        pos += xmlParagraph.size();
    }
    m_tail = xml.mid(pos);
}

bool ReportDocument::replace(const QString &placeholder, const QString &text)
{
    return substitute(placeholder, text, false);
}

bool ReportDocument::writeBefore(const QString &placeholder, const QString &text)
{
    return substitute(placeholder, text, true);
}

namespace {

// Appends a piece of text; pieces of the same kind join, empty ones add nothing.
template<typename Segment>
void appendSegment(QList<Segment> &segments, const QString &text, bool written)
{
    if (text.isEmpty())
        return;
    // Joining keeps the pieces of a long text in one segment, however many writeBefore() calls
    // bring them in.
    if (!segments.isEmpty() && segments.constLast().written == written)
        segments.last().text += text;
    else
        segments.append({text, written});
}

} // namespace

bool ReportDocument::substitute(const QString &placeholder, const QString &text, bool keepPlaceholder)
{
    qsizetype paragraphIndex = -1;
    qsizetype segmentIndex = -1;
    qsizetype at = -1;
    // Finds the first occurrence in document order; a hit ends both loops with the indices still
    // on it. A placeholder has to lie within one segment, since segments are searched separately.
    for (qsizetype p = 0; p < m_paragraphs.size() && at < 0; ++p) {
        const QList<Segment> &segments = m_paragraphs.at(p).segments;
        for (qsizetype s = 0; s < segments.size() && at < 0; ++s) {
            if (segments.at(s).written)
                continue;
            at = segments.at(s).text.indexOf(placeholder);
            paragraphIndex = p;
            segmentIndex = s;
        }
    }
    if (at < 0)
        return false;

    const Paragraph &found = m_paragraphs.at(paragraphIndex);
    const QString &foundText = found.segments.at(segmentIndex).text;
    const QString before = foundText.left(at);
    // A kept placeholder goes in front of the remaining text and stays unwritten, so the next call
    // finds it behind the text just inserted.
    const QString after = (keepPlaceholder ? placeholder : QString()) + foundText.mid(at + placeholder.size());
    const QStringList lines = linesOf(text);

    QList<Segment> first;
    for (qsizetype s = 0; s < segmentIndex; ++s)
        appendSegment(first, found.segments.at(s).text, found.segments.at(s).written);
    appendSegment(first, before, false);
    appendSegment(first, lines.constFirst(), true);
    QList<Segment> last = lines.size() == 1 ? first : QList<Segment>();
    if (lines.size() > 1)
        appendSegment(last, lines.constLast(), true);
    // The text behind the placeholder remains searchable, so further placeholders in the same
    // paragraph are still found.
    appendSegment(last, after, false);
    for (qsizetype s = segmentIndex + 1; s < found.segments.size(); ++s)
        appendSegment(last, found.segments.at(s).text, found.segments.at(s).written);

    if (lines.size() == 1) {
        m_paragraphs[paragraphIndex].segments = last;
        return true;
    }

    // Each new paragraph repeats the opening and closing XML of the original, and with it the
    // formatting.
    const Paragraph model = found;
    QList<Paragraph> paragraphs;
    // One paragraph gives way to one per line, so the list grows by the number of lines less one.
    paragraphs.reserve(m_paragraphs.size() + lines.size() - 1);
    paragraphs.append(m_paragraphs.first(paragraphIndex));
    paragraphs.append({model.open, model.close, first});
    // Only the lines between the first and the final one; with two lines there are none. An empty
    // line gives a paragraph without segments.
    for (qsizetype line = 1; line + 1 < lines.size(); ++line) {
        Paragraph paragraph{model.open, model.close, {}};
        appendSegment(paragraph.segments, lines.at(line), true);
        paragraphs.append(std::move(paragraph));
    }
    paragraphs.append({model.open, model.close, last});
    paragraphs.append(m_paragraphs.mid(paragraphIndex + 1));
    m_paragraphs = std::move(paragraphs);
    return true;
}

QStringList ReportDocument::paragraphTexts() const
{
    QStringList texts;
    texts.reserve(m_paragraphs.size());
    for (const Paragraph &paragraph : m_paragraphs) {
        QString text;
        for (const Segment &segment : paragraph.segments)
            text += segment.text;
        texts.append(text);
    }
    return texts;
}

QByteArray ReportDocument::documentXml() const
{
    qsizetype size = m_head.size() + m_tail.size();
    for (const Paragraph &paragraph : m_paragraphs) {
        size += paragraph.open.size() + paragraph.close.size();
        // The 8 is spare room for escapes. The size is only a reservation, so a text that needs
        // more still fits.
        for (const Segment &segment : paragraph.segments)
            size += segment.text.size() + 8;
    }
    QString xml;
    xml.reserve(size);
    xml += m_head;
    for (const Paragraph &paragraph : m_paragraphs) {
        xml += paragraph.open;
        // A surrogate pair may be split between two segments; escape the paragraph whole.
        if (paragraph.segments.size() == 1) {
            appendXmlText(xml, paragraph.segments.constFirst().text);
        } else {
            QString text;
            for (const Segment &segment : paragraph.segments)
                text += segment.text;
            appendXmlText(xml, text);
        }
        xml += paragraph.close;
    }
    xml += m_tail;
    return xml.toUtf8();
}

QByteArray ReportDocument::package(Kind kind) const
{
    // The change of content type is made on a copy, so a document packaged as a template can
    // afterwards be packaged as an ordinary document.
    QList<PackagePart> parts = m_parts;
    if (kind == Kind::Template) {
        for (PackagePart &part : parts) {
            if (part.name == contentTypesPartName())
                part.bytes.replace("wordprocessingml.document.main+xml", "wordprocessingml.template.main+xml");
        }
    }
    parts.append({mainPartName(), documentXml()});
    return zipPackage(parts);
}

// Only the ending of the path counts, in upper or lower case; with any other ending the caller
// gets no kind and has to decide.
std::optional<ReportDocument::Kind> packageKindForPath(const QString &path)
{
    if (path.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive))
        return ReportDocument::Kind::Document;
    if (path.endsWith(QLatin1String(".dotx"), Qt::CaseInsensitive))
        return ReportDocument::Kind::Template;
    return std::nullopt;
}

} // namespace pluvex
