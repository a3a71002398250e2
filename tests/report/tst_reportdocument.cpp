/*
 * Checks how a ReportDocument takes text in place of its placeholders and turns the result into a
 * package. The tests build a small document from XML fragments, change it with replace() or
 * writeBefore(), and compare the paragraph texts the class reports with those a separate XML
 * reader finds in documentXml(). That second reading catches wrong escaping or broken markup that
 * the class's own view could hide. The remaining tests cover the content type of the written
 * package and the templates the constructor has to refuse.
 */
#include "report/reportdocument.h"

#include "core/error.h"
#include "packagereader.h"

#include <QTest>
#include <QXmlStreamReader>

using pluvex::PackagePart;
using pluvex::ReportDocument;

namespace {

// Ends inside an open run: paragraph() adds the text and the closing tags, so a value passed as
// its properties has to leave exactly one <w:r> open.
const QByteArray centredBold = "<w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:rPr><w:b/></w:rPr>";

QByteArray documentXml(const QByteArray &paragraphs)
{
    // The w prefix is declared because QXmlStreamReader resolves namespaces and reports an
    // undeclared prefix as an error.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>\n"
        + paragraphs + "\n<w:sectPr/></w:body></w:document>\n";
}

// The text goes in unescaped, so it has to be valid XML content already. The row with two texts in
// a paragraph uses this to slip in extra tags.
QByteArray paragraph(const QByteArray &text, const QByteArray &properties = "<w:r>")
{
    return "<w:p>" + properties + "<w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>";
}

// Three paragraphs: "A[*X*]B" centred and bold, "[*Y*]" and "end".
ReportDocument fixture()
{
    // package() has to adapt this content type to the kind of file asked for, so the part is
    // needed there although the replacement tests do not look at it.
    const QByteArray types = "<Types><Override PartName=\"/word/document.xml\" ContentType=\"application/"
                             "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>";
    return ReportDocument({{"[Content_Types].xml", types},
                           {"word/document.xml",
                            documentXml(paragraph("A[*X*]B", centredBold) + paragraph("[*Y*]") + paragraph("end"))}});
}

// The texts of the main part as an XML reader reads them, one per paragraph.
QStringList readBack(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    QStringList texts;
    while (!reader.atEnd()) {
        reader.readNext();
        // name() comes without the prefix, hence "p" and not "w:p".
        if (reader.isStartElement() && reader.name() == QLatin1String("p"))
            texts.append(QString());
        else if (reader.isCharacters() && !texts.isEmpty())
            texts.last() += reader.text();
    }
    // A parse error becomes the only entry, so the comparison fails and prints the reason.
    return reader.hasError() ? QStringList{"XML error: " + reader.errorString()} : texts;
}

} // namespace

class TestReportDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("paragraphs");

        QTest::newRow("one line") << "12.3" << QStringList{"A12.3B", "[*Y*]", "end"};
        QTest::newRow("lines") << "1\r\n2\r\n3" << QStringList{"A1", "2", "3B", "[*Y*]", "end"};
        // Each CR LF starts a paragraph, even with nothing after it: two line ends give three
        // paragraphs, and the last holds only the B that followed the placeholder.
        QTest::newRow("ending in a line end") << "1\r\n2\r\n" << QStringList{"A1", "2", "B", "[*Y*]", "end"};
        QTest::newRow("empty") << "" << QStringList{"AB", "[*Y*]", "end"};
        QTest::newRow("markup characters") << "<a>&\"b\"'c'" << QStringList{"A<a>&\"b\"'c'B", "[*Y*]", "end"};
        QTest::newRow("another placeholder stays literal")
            << "[*Y*]\r\n[*X*]" << QStringList{"A[*Y*]", "[*X*]B", "[*Y*]", "end"};
    }

    void replace()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, paragraphs);
        ReportDocument document = fixture();
        QVERIFY(document.replace("[*X*]", text));
        QCOMPARE(document.paragraphTexts(), paragraphs);
        QCOMPARE(readBack(document.documentXml()), paragraphs);
        // The placeholder is used up by now. This holds even for the row whose text contains [*X*]
        // itself, since written text does not count as a placeholder.
        QVERIFY(!document.replace("[*X*]", text));
    }

    void linesTakeTheParagraphsLook()
    {
        ReportDocument document = fixture();
        document.replace("[*X*]", "1\r\n2\r\n3");
        // The fixture has these properties once, so three lines mean two further copies.
        QCOMPARE(document.documentXml().count(centredBold), 3);
    }

    void writtenTextIsNeverSearched()
    {
        ReportDocument document = fixture();
        // From here [*Y*] stands twice in the document, once as written text and once as the
        // template's own. The next call may change only the latter, and the one after it finds
        // nothing.
        QVERIFY(document.replace("[*X*]", "[*Y*]"));
        QVERIFY(document.replace("[*Y*]", "y"));
        QVERIFY(!document.replace("[*Y*]", "y"));
        QCOMPARE(document.paragraphTexts(), (QStringList{"A[*Y*]B", "y", "end"}));
    }

    void writeBeforeKeepsThePlaceholderBehind()
    {
        // A CR LF split between two pieces still makes one line end; a surrogate pair split
        // between two pieces is joined again.
        const QString smile = QString::fromUtf16(u"\U0001F600");
        // Each writeBefore() adds its piece in front of the placeholder, so the next call carries
        // on where the last one ended; replace() then writes the final piece and removes the
        // placeholder.
        ReportDocument document = fixture();
        QVERIFY(document.writeBefore("[*X*]", "a\r"));
        QVERIFY(document.writeBefore("[*X*]", "\nb" + smile.left(1)));
        QVERIFY(document.replace("[*X*]", smile.mid(1) + "c"));
        const QStringList paragraphs{"Aa", "b" + smile + "cB", "[*Y*]", "end"};
        QCOMPARE(document.paragraphTexts(), paragraphs);
        QCOMPARE(readBack(document.documentXml()), paragraphs);
    }

    void charactersXmlCannotHoldAreReplaced()
    {
        ReportDocument document = fixture();
        // XML 1.0 allows neither U+0001 nor a lone surrogate, so each becomes U+FFFD. The tab is
        // allowed and stays, and the ampersand is escaped and reads back as itself.
        document.replace("[*X*]", QString::fromUtf16(u"1\x01\t2\xD800") + "&");
        QCOMPARE(readBack(document.documentXml()).constFirst(), QString::fromUtf16(u"A1\uFFFD\t2\uFFFD&B"));
    }

    void package_data()
    {
        QTest::addColumn<ReportDocument::Kind>("kind");
        QTest::addColumn<QByteArray>("mainType");
        QTest::newRow("document") << ReportDocument::Kind::Document << QByteArray("wordprocessingml.document.main+xml");
        QTest::newRow("template") << ReportDocument::Kind::Template << QByteArray("wordprocessingml.template.main+xml");
    }

    void package()
    {
        QFETCH(ReportDocument::Kind, kind);
        QFETCH(QByteArray, mainType);
        ReportDocument document = fixture();
        document.replace("[*X*]", "1\r\n2");
        const QByteArray bytes = document.package(kind);
        QVERIFY(readPackagePart(bytes, "[Content_Types].xml").contains(mainType));
        // The main part has to go into the package byte for byte as documentXml() gives it.
        QCOMPARE(readPackagePart(bytes, "word/document.xml"), document.documentXml());
    }

    void brokenTemplates_data()
    {
        QTest::addColumn<QList<PackagePart>>("parts");
        QTest::newRow("no main part") << QList<PackagePart>{{"word/styles.xml", "<w:styles/>"}};
        QTest::newRow("no body") << QList<PackagePart>{{"word/document.xml", "<w:document/>"}};
        QTest::newRow("paragraph without text")
            << QList<PackagePart>{{"word/document.xml", documentXml("<w:p><w:r/></w:p>")}};
        // The text closes its <w:t> and opens another, so a single run ends up with two.
        QTest::newRow("two texts in a paragraph")
            << QList<PackagePart>{{"word/document.xml", documentXml(paragraph("a</w:t><w:t xml:space=\"preserve\">b"))}};
        QTest::newRow("unclosed paragraph") << QList<PackagePart>{{"word/document.xml", documentXml("<w:p>")}};
    }

    void brokenTemplates()
    {
        QFETCH(QList<PackagePart>, parts);
        // The constructor does the checking, so a template of the wrong shape fails before any
        // text is written to it.
        QVERIFY_THROWS_EXCEPTION(pluvex::Error, ReportDocument{parts});
    }
};

QTEST_GUILESS_MAIN(TestReportDocument)
#include "tst_reportdocument.moc"
