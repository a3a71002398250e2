/*
 * Checks that a long text reaches its placeholder in pieces of at most maxCharNum characters, with
 * progress reported on the way. A small two-paragraph document takes the text and a
 * RecordingListener collects the messages: history holds the successive progress texts, lines what
 * remains on display. The listener can also ask for a stop, which shows what a half-finished
 * replacement leaves in the document.
 */
#include "report/replaceplaceholder.h"

#include "recordinglistener.h"
#include "report/reportdocument.h"

#include <QTest>

using pluvex::ReportDocument;

namespace {

// One paragraph "<[*T*]>" and one "[*T*]" further down.
ReportDocument fixture(bool twice)
{
    // Each use copies this pattern first, because QByteArray::replace changes the array it is
    // called on. The entities read back as < and >, which mark the text around the placeholder
    // that has to survive.
    const QByteArray paragraph = "<w:p><w:r><w:t xml:space=\"preserve\">%1</w:t></w:r></w:p>";
    QByteArray body = QByteArray(paragraph).replace("%1", "&lt;[*T*]&gt;");
    body += QByteArray(paragraph).replace("%1", twice ? "[*T*]" : "end");
    return ReportDocument({{"word/document.xml", "<w:document><w:body>" + body + "<w:sectPr/></w:body></w:document>"}});
}

} // namespace

class TestReplacePlaceholder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replace_data()
    {
        QTest::addColumn<int>("maxCharNum");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stopAfterOverwrites");
        QTest::addColumn<QStringList>("paragraphs");
        QTest::addColumn<QStringList>("log");

        // The number of pieces is length / maxCharNum + 1 in whole numbers: 4 / 5 + 1 = 1, and 5 /
        // 5 + 1 = 2 with nothing left for the second. A single piece reports no progress.
        QTest::newRow("M - 1: one piece") << 5 << "abcd" << -1 << QStringList{"<abcd>", "end"} << QStringList{};
        QTest::newRow("M: a piece and an empty one")
            << 5 << "abcde" << -1 << QStringList{"<abcde>", "end"}
            << QStringList{"-已完成进度0%", "-已完成进度0.00%", "-已完成进度100.00%"};
        // CR and LF count as characters, so 9 / 4 + 1 = 3 pieces. Counted from 0, they report 0/2,
        // 1/2 and 2/2, after an opening 0%.
        QTest::newRow("2M + 1: three pieces over lines")
            << 4 << "ab\r\ncd\r\nx" << -1 << QStringList{"<ab", "cd", "x>", "end"}
            << QStringList{"-已完成进度0%", "-已完成进度0.00%", "-已完成进度50.00%", "-已完成进度100.00%"};
        // The first piece and its line end are already written when the stop takes effect, so the
        // placeholder stays in the new paragraph.
        QTest::newRow("stop between pieces") << 4 << "ab\r\ncd\r\nx" << 1 << QStringList{"<ab", "[*T*]>", "end"}
                                             << QStringList{"-已完成进度0%", "-已完成进度0.00%"};
        QTest::newRow("the text holds the placeholder")
            << 100 << "[*T*]" << -1 << QStringList{"<[*T*]>", "end"} << QStringList{};
    }

    void replace()
    {
        QFETCH(int, maxCharNum);
        QFETCH(QString, text);
        QFETCH(int, stopAfterOverwrites);
        QFETCH(QStringList, paragraphs);
        QFETCH(QStringList, log);

        ReportDocument document = fixture(false);
        RecordingListener listener;
        listener.stopAfterOverwrites = stopAfterOverwrites;
        pluvex::replacePlaceholder(document, "[*T*]", text, maxCharNum, '.', listener);
        QCOMPARE(document.paragraphTexts(), paragraphs);
        QCOMPARE(listener.history, log);
        QVERIFY(listener.lines.size() <= 1); // the progress takes one line
    }

    void onePieceReplacesEveryOccurrence()
    {
        ReportDocument document = fixture(true);
        RecordingListener listener;
        pluvex::replacePlaceholder(document, "[*T*]", "1\r\n", 999999, '.', listener);
        // Both placeholders take the text, and each final CR LF opens another paragraph. The extra
        // parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(document.paragraphTexts(), (QStringList{"<1", ">", "1", ""}));
    }

    void progressUsesTheDecimalSeparator()
    {
        ReportDocument document = fixture(false);
        RecordingListener listener;
        // 25 letters in threes make 25 / 3 + 1 = 9 pieces, numbered 0 to 8, so piece 3 reports 3 /
        // 8 = 37.5 %.
        pluvex::replacePlaceholder(document, "[*T*]", "abcdefghijklmnopqrstuvwxy", 3, ',', listener);
        QCOMPARE(document.paragraphTexts().constFirst(), "<abcdefghijklmnopqrstuvwxy>");
        QVERIFY(listener.history.contains("-已完成进度37,50%")); // piece 3 of 8
        QCOMPARE(listener.lines, QStringList{"-已完成进度100,00%"});
    }
};

QTEST_GUILESS_MAIN(TestReplacePlaceholder)
#include "tst_replaceplaceholder.moc"
