#include "report/volumesheet.h"

#include "core/volumeplan.h"
#include "packagereader.h"
#include "report/sheetdocx.h"
#include "report/sheettextdocument.h"

#include <QTest>
#include <QTextDocument>

#include <memory>

using pluvex::ResamplingBand;
using pluvex::SheetBlock;
using pluvex::SheetContent;
using pluvex::VolumeSheetData;

namespace {

// A site of 1000 m² of green at `target` % on a short curve, its rainfall read from a file.
VolumeSheetData sheetData(std::optional<ResamplingBand> band, double target = 85)
{
    const std::vector<pluvex::RatePoint> curve{{2.5, 20}, {10, 60}, {23.09, 85}, {40, 100}};
    pluvex::VolumeProject project;
    project.targetRate = target;
    project.surfaces = {{"绿地", 1000, 0.15}};
    return {project, {"rain.txt", 400, 120, {}, band}, curve, QImage(),
            pluvex::checkPlan(curve, target, project.surfaces, project.facilities, std::nullopt)};
}

// The texts of the blocks of the 降雨资料 section, heading to the next heading.
QStringList rainfallSection(const SheetContent &content)
{
    QStringList texts;
    bool inside = false;
    for (const SheetBlock &block : content) {
        if (block.kind == SheetBlock::Kind::Heading)
            inside = block.text == "三、降雨资料";
        else if (inside && !block.text.isEmpty())
            texts.append(block.text);
    }
    return texts;
}

} // namespace

class TestVolumeSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A band computed for the data is one line under 降雨资料 at the target rate, after the data's
    // rules and before the rate table, in the document and in the PDF's text alike; without one,
    // or without a band at the target rate, there is none.
    void bandLineUnderRainfall()
    {
        const SheetContent plain = pluvex::volumeSheet(sheetData(std::nullopt));
        const QStringList without = rainfallSection(plain);
        QVERIFY(!without.join('\n').contains("重抽样"));

        ResamplingBand band;
        band.runs = 1000;
        band.rows[15] = {22.0, 20.9, 23.1};
        band.rows[16] = {23.09, 21.8, 24.6};
        band.chosenRate = 83;
        band.chosen = {21.5, 20.4, 22.7};
        const SheetContent banded = pluvex::volumeSheet(sheetData(band));
        const QString line = "85%：23.09 mm（90%区间 21.80–24.60 mm，1000次重抽样）";
        QStringList expected = without;
        expected.insert(without.indexOf(QRegularExpression("^统计规则：.*")) + 1, line);
        QCOMPARE(rainfallSection(banded), expected);

        const QByteArray xml = readPackagePart(pluvex::sheetDocx(banded), "word/document.xml");
        QVERIFY(QString::fromUtf8(xml).contains(line));
        const std::unique_ptr<QTextDocument> pages = pluvex::sheetTextDocument(banded, QSizeF(480, 700));
        QVERIFY(pages->toPlainText().contains(line));

        QVERIFY(rainfallSection(pluvex::volumeSheet(sheetData(band, 83))).contains("83%：21.50 mm（90%区间 20.40–22.70 mm，1000次重抽样）"));
        QVERIFY(!rainfallSection(pluvex::volumeSheet(sheetData(band, 82))).join('\n').contains("重抽样"));
    }
};

QTEST_MAIN(TestVolumeSheet)
#include "tst_volumesheet.moc"
