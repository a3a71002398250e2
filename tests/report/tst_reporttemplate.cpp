/*
 * Pins down the report template: the wording, order and look of its paragraphs, and the
 * placeholders in it. One test loads the document and walks its paragraph texts and its raw XML
 * side by side, using lookOf() to reduce each paragraph's properties to a short label. The other
 * compares the placeholders with the names that reporttexts.h supplies, so a change on one side
 * alone shows up.
 */
#include "report/reporttemplate.h"

#include "report/reporttexts.h"

#include <QTest>

using namespace pluvex;

namespace {

// The look of a paragraph, told from its properties.
QString lookOf(const QString &xml)
{
    QString look;
    // The order matters: a note also has size 24, so it has to be tested before the plain 12 pt
    // body. Sizes are in half points, which makes 24 stand for 12 pt.
    if (xml.contains("<w:pStyle w:val=\"Heading1\"/>"))
        look = "heading";
    else if (xml.contains("<w:b/>") && xml.contains("<w:color w:val=\"FF0000\"/>") && xml.contains("<w:sz w:val=\"24\"/>"))
        look = "note";
    else if (xml.contains("<w:sz w:val=\"24\"/>"))
        look = "body 12pt";
    else
        look = "body";
    // These numbers come from a numbering list and are not part of the paragraph's text. The label
    // names the list, not the position in it, so 计算过程 is also marked 一、 although it is the second
    // entry.
    if (xml.contains("<w:numId w:val=\"1\"/>"))
        look += " 一、";
    if (xml.contains("<w:numId w:val=\"2\"/>"))
        look += " 5、";
    return look;
}

} // namespace

class TestReportTemplate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paragraphs()
    {
        const QString method =
            "城市年径流总量控制率对应的设计降雨量值的确定，是通过统计学方法获得的。根据中国气象科学数据共享服务网中国地面国际"
            "交换站气候资料数据，选取至少近30年（反映长期的降雨规律和近年气候的变化）日降雨（不包括降雪）资料，扣除小于等于2 "
            "mm的降雨事件的降雨量，将降雨量日值按雨量由小到大进行排序，统计小于某一降雨量的降雨总量（小于该降雨量的按真实雨量"
            "计算出降雨总量，大于该降雨量的按该降雨量计算出降雨总量，两者累计总和）在总降雨量中的比率，此比率（即年径流总量控"
            "制率）对应的降雨量（日值）即为设计降雨量。";
        // An empty paragraph counts as well, with its own look, because the comparison goes by
        // position.
        const QList<QPair<QString, QString>> expected{
            {"说明：请使用者一定自行确定数据正确性，本软件只为学习交流使用，不对计算结果负责。如不同意此条，请勿使用此软件。", "note"},
            {"", "note"},
            {"", "body 12pt"},
            {"设计依据", "body 12pt 一、"},
            {"依据住房城乡建设部2014年10月发布的 《海绵城市建设技术指南——低影响开发雨水系统构建》试行版。", "body 12pt"},
            {method, "body 12pt"},
            {"", "body 12pt"},
            {"计算过程", "body 12pt 一、"},
            {"1、输入降雨量日值原始数据，共[*原始降雨量日值数据条数*]条：", "heading"},
            {"[*原始降雨量日值数据表*]", "body 12pt"},
            {"", "body 12pt"},
            {"2、删除小于等于2 mm的降雨事件，剩余[*删除小于等于2mm降雨量日值后数据条数*]条：", "heading"},
            {"[*删除小于等于2mm降雨量日值后数据表*]", "body 12pt"},
            {"", "body 12pt"},
            {"3、将降雨量日值按雨量由小到大进行排序：", "heading"},
            {"[*排序后数据表*]", "body 12pt"},
            {"", "body 12pt"},
            {"4、逐日计算年径流总量控制率：", "heading"},
            {"[*逐日计算年径流总量控制率表*]", "body 12pt"},
            {"", "body 12pt"},
            {"计算标准数据（插值法）：", "heading 5、"},
            {"插值法说明：", "body"},
            {"情况一，如果标准控制率在计算结果范围内，那就取大于标准控制率的一个点和小于标准控制率的一个点做计算", "body"},
            {"情况二，如果标准控制率小于计算结果的最小控制率，那就取计算结果中最小控制率的点和最近的不同控制率的点做计算", "body"},
            {"情况三，如果标准控制率大于计算结果的最大控制率，那就取计算结果中最大控制率的点和最近的不同控制率的点做计算", "body"},
            {"[*标准数据表*]", "body 12pt"},
            {"", "body 12pt"},
            {"", "body 12pt"},
        };

        const ReportDocument document = loadReportTemplate();
        const QStringList texts = document.paragraphTexts();
        // Splitting at the closing tag leaves one chunk per paragraph plus a remainder. Chunk i
        // then holds the properties of paragraph i; the first also carries the document's opening
        // tags.
        QStringList xml = QString::fromUtf8(document.documentXml()).split("</w:p>");
        xml.removeLast(); // what follows the last paragraph
        // Both sizes are compared before the loop, since a failed QCOMPARE leaves the test and so
        // keeps the indexes below in range.
        QCOMPARE(texts.size(), expected.size());
        QCOMPARE(xml.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(texts.at(i), expected.at(i).first);
            QCOMPARE(lookOf(xml.at(i)), expected.at(i).second);
        }
    }

    void eachPlaceholderOnce()
    {
        const QString text = loadReportTemplate().paragraphTexts().join('\n');
        const QStringList placeholders{rawCountPlaceholder(),      rawTablePlaceholder(),   filteredCountPlaceholder(),
                                       filteredTablePlaceholder(), sortedTablePlaceholder(), dailyTablePlaceholder(),
                                       standardTablePlaceholder()};
        for (const QString &placeholder : placeholders)
            QVERIFY2(text.count(placeholder) == 1, qPrintable(placeholder));
        // The loop shows that each known placeholder occurs once. Equal totals then show that the
        // template opens no further one that the list lacks.
        QCOMPARE(text.count("[*"), placeholders.size());
    }
};

QTEST_GUILESS_MAIN(TestReportTemplate)
#include "tst_reporttemplate.moc"
