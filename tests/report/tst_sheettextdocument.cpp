#include "report/sheettextdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

using pluvex::SheetBlock;
using pluvex::SheetContent;
using Kind = SheetBlock::Kind;

namespace {

// A page of about a dozen lines, so that a few lines more before a heading move it down a
// page in steps of one line.
const QSizeF pageSize(400, 300);

// The page on which the block's first line is printed.
int pageOf(const QTextDocument &document, const QTextBlock &block)
{
    const double top = document.documentLayout()->blockBoundingRect(block).top() + block.layout()->lineAt(0).y();
    return int(top / document.pageSize().height());
}

QTextBlock blockOf(const QTextDocument &document, const QString &text)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text() == text)
            return block;
    }
    return {};
}

SheetBlock block(Kind kind, const QString &text = {})
{
    SheetBlock sheetBlock;
    sheetBlock.kind = kind;
    sheetBlock.text = text;
    return sheetBlock;
}

// A title and `lines` paragraphs, then a heading with a subheading over a table, a picture with
// its caption, and a heading over paragraphs. Some thousand characters before the headings
// make the document lay out in steps, as a sheet of a few pages does.
SheetContent sheet(int lines)
{
    SheetContent content{block(Kind::Title, "计算书")};
    for (int line = 0; line < 30 + lines; ++line)
        content.append(block(Kind::Paragraph, QString("第%1行：综合雨量径流系数 φ = 1500 / 2500.00 = 0.600").arg(line)));
    SheetBlock table = block(Kind::Table);
    table.table = {{"序号", "面积(m²)"}, {{"1", "100.00"}, {"2", "200.00"}, {"合计", "300.00"}}, 1};
    SheetBlock picture = block(Kind::Picture);
    picture.picture = QImage(300, 100, QImage::Format_RGB32);
    picture.picture.fill(Qt::white);
    content << block(Kind::Heading, "五、下垫面") << block(Kind::Subheading, "汇水分区：北区") << table << picture
            << block(Kind::Caption, "图1") << block(Kind::Heading, "八、校核") << block(Kind::Paragraph, "北区：达标");
    for (int line = 0; line < 10; ++line)
        content.append(block(Kind::Paragraph, QString("校核第%1行：Vs = 200.00 m³ ≥ V = 100.00 m³").arg(line)));
    content.append(block(Kind::Paragraph, "结论"));
    return content;
}

} // namespace

class TestSheetTextDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Whatever the lines before them, a heading and a subheading are printed on the page of the
    // table's first body row, a picture on the page of its caption, and a heading on the page of
    // its paragraph; what follows a moved heading is laid out as a fresh layout lays it out.
    void headingsKeepWithWhatFollows()
    {
        int moved = 0;
        for (int lines = 0; lines < 30; ++lines) {
            const std::unique_ptr<QTextDocument> document = pluvex::sheetTextDocument(sheet(lines), pageSize);
            const auto page = [&document](const QString &text) { return pageOf(*document, blockOf(*document, text)); };
            const QString at = QString("after %1 lines").arg(lines);
            QVERIFY2(page("五、下垫面") == page("1"), qPrintable(at));
            QVERIFY2(page("汇水分区：北区") == page("1"), qPrintable(at));
            QVERIFY2(page("八、校核") == page("北区：达标"), qPrintable(at));
            const QTextBlock picture = blockOf(*document, "图1").previous();
            QVERIFY2(pageOf(*document, picture) == page("图1"), qPrintable(at));
            QCOMPARE(page("结论") + 1, document->pageCount());
            for (const QTextBlock &block : {blockOf(*document, "五、下垫面"), picture, blockOf(*document, "八、校核")})
                moved += block.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_AlwaysBefore;

            const std::unique_ptr<QTextDocument> fresh(document->clone());
            fresh->setPageSize(pageSize);
            for (QTextBlock block = document->begin(), again = fresh->begin(); block.isValid();
                 block = block.next(), again = again.next()) {
                QVERIFY2(block.layout()->lineCount() > 0, qPrintable(at + ": " + block.text()));
                QCOMPARE(document->documentLayout()->blockBoundingRect(block),
                         fresh->documentLayout()->blockBoundingRect(again));
            }
        }
        // The sweep moved each kind at some count of lines.
        QVERIFY(moved >= 3);
    }
};

QTEST_MAIN(TestSheetTextDocument)
#include "tst_sheettextdocument.moc"
