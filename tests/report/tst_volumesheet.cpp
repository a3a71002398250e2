#include "report/volumesheet.h"

#include "core/dailycheck.h"
#include "core/dailyrecord.h"
#include "core/facilitykind.h"
#include "core/inputfile.h"
#include "core/numbers.h"
#include "core/volumeplan.h"
#include "packagereader.h"
#include "report/sheetdocx.h"
#include "report/sheettextdocument.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

#include <memory>

using pluvex::Facility;
using pluvex::FacilityKind;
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

// The texts of the blocks of the section whose heading is `heading`, up to the next heading;
// a table as its rows, each row's cells joined by "|".
QStringList section(const SheetContent &content, const QString &heading)
{
    QStringList texts;
    bool inside = false;
    for (const SheetBlock &block : content) {
        if (block.kind == SheetBlock::Kind::Heading) {
            inside = block.text == heading;
        } else if (inside && block.kind == SheetBlock::Kind::Table) {
            texts.append(block.table.header.join('|'));
            for (const QStringList &row : block.table.rows)
                texts.append(row.join('|'));
        } else if (inside && block.kind == SheetBlock::Kind::Picture) {
            texts.append("[picture]");
        } else if (inside) {
            texts.append(block.text);
        }
    }
    return texts;
}

Facility facility(const QString &name, double area, double depth, std::optional<double> volume)
{
    Facility facility;
    facility.name = name;
    facility.area = area;
    facility.depth = depth;
    facility.volume = volume;
    facility.kind = pluvex::facilityKindNamed(name).value_or(FacilityKind::Own);
    return facility;
}

// Two years of days: a storm every third day and now and then on the day after one.
pluvex::DailyRecord twoYears()
{
    QByteArray days;
    for (int day = 0; day < 730; ++day)
        days += QByteArray::number(day % 3 == 0 ? day * 7 % 37 + 3 : (day % 10 == 1 ? 15 : 0)) + '\n';
    return pluvex::dailyRecordOf(pluvex::rawListFromBytes(days), 0, '.');
}

// The plan of `project` checked on the short curve and day by day on two years.
VolumeSheetData checkedData(const pluvex::VolumeProject &project)
{
    VolumeSheetData data = sheetData(std::nullopt);
    data.project = project;
    data.checks = pluvex::checkPlan(data.curveMm, *project.targetRate, project.surfaces, project.facilities,
                                    project.providedVolume);
    const pluvex::DailyRecord record = twoYears();
    data.simulation = pluvex::simulatePlan(record, data.checks, project.facilities, project.providedVolume);
    data.record = {record.days, record.years, record.dated};
    data.curvePicture = QImage(30, 20, QImage::Format_RGB32);
    data.capturePicture = QImage(30, 20, QImage::Format_RGB32);
    return data;
}

// Zones A (roof and green, F·φ 5700) and B (road, F·φ 4250) at 85 %, without facilities.
pluvex::VolumeProject twoZones()
{
    pluvex::VolumeProject project;
    project.targetRate = 85;
    project.surfaces = {{"屋面", 6000, 0.85, "A"}, {"绿地", 4000, 0.15, "A"}, {"道路", 5000, 0.85, "B"}};
    return project;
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
        // Under a heading of its own, with what it is in plain words.
        const qsizetype rules = without.indexOf(QRegularExpression("^统计规则：.*"));
        expected.insert(rules + 1, "重抽样区间（90%）");
        expected.insert(rules + 2, "从所选年份中整年有放回地抽取同样多的年份，每次重算设计降雨量；区间为各次结果的5%到95%分位数。"
                                   "它反映年份抽样带来的波动，不反映气候的变化。");
        expected.insert(rules + 3, line);
        QCOMPARE(rainfallSection(banded), expected);

        const QByteArray xml = readPackagePart(pluvex::sheetDocx(banded), "word/document.xml");
        QVERIFY(QString::fromUtf8(xml).contains(line));
        const std::unique_ptr<QTextDocument> pages = pluvex::sheetTextDocument(banded, QSizeF(480, 700));
        QVERIFY(pages->toPlainText().contains(line));

        QVERIFY(rainfallSection(pluvex::volumeSheet(sheetData(band, 83))).contains("83%：21.50 mm（90%区间 20.40–22.70 mm，1000次重抽样）"));
        QVERIFY(!rainfallSection(pluvex::volumeSheet(sheetData(band, 82))).join('\n').contains("重抽样"));
    }

    // Each facility with its kind, counted Vs, Wp and emptying time; Wp and each emptying time
    // worked out; the rule of each counted kind with its page, once; the facilities not counted
    // with their reason; the check adding Vs and Wp.
    void facilitiesAsTheGuidelineCounts()
    {
        pluvex::VolumeProject project;
        project.targetRate = 85;
        project.surfaces = {{"场地", 15000, 0.6}};
        Facility garden = facility("复杂型生物滞留设施", 500, 0.2, std::nullopt);
        garden.permeability = 1e-5;
        garden.infiltrationArea = 200;
        Facility cistern = facility("蓄水池", 0, 0, 60.0);
        cistern.releaseRate = 20;
        Facility pipe = facility("渗管/渠", 0, 0, 30.0);
        pipe.permeability = 5e-6;
        pipe.infiltrationArea = 100;
        pipe.infiltrationHours = 1.5;
        Facility own = facility("1号调蓄池", 0, 0, 10.0);
        own.emptyingHours = 40;
        project.facilities = {garden, cistern, facility("透水铺装", 2000, 0.05, std::nullopt),
                              pipe,   own,     facility("复杂型生物滞留设施", 100, 0.3, std::nullopt)};
        const QStringList texts = section(pluvex::volumeSheet(checkedData(project)), "七、设施有效调蓄容积");
        const QStringList expected{
            "序号|设施|面积(m²)|有效深度(m)|调蓄容积(m³)|计入Vs(m³)|渗透量Wp(m³)|排空时间(h)",
            "1|复杂型生物滞留设施|500.00|0.2|100.00|100.00|14.40|13.89",
            "2|蓄水池|—|—|60.00|60.00|—|72.00",
            "3|透水铺装|2000.00|0.05|100.00|不计入|不计入|—",
            "4|渗管/渠|—|—|30.00|不计入|2.70|—",
            "5|1号调蓄池（自定义设施）|—|—|10.00|10.00|—|40.00",
            "6|复杂型生物滞留设施|100.00|0.3|30.00|30.00|—|一天内",
            "合计|||||200.00|17.10|",
            "渗透量与排空时间",
            "1. 复杂型生物滞留设施：Wp = K·J·As·ts = 10⁻⁵ × 1 × 200 × 2 × 3600 = 14.40 m³",
            "1. 复杂型生物滞留设施：排空时间 = Vs / (K·As) = 100.00 / (10⁻⁵ × 200 × 3600) = 13.89 h",
            "2. 蓄水池：排空时间 = Vs / Q × 24 = 60.00 / 20 × 24 = 72.00 h（Q为回用或排放水量，m³/d）",
            "注：2. 蓄水池：排空时间超过24 "
            "h：控制率曲线假定设施一天内排空，以连续模拟校核为准；「渗透塘排空时间不应大于 24 h」（第36–37页）",
            "注：2. 蓄水池：排空时间超过36 h：生物滞留设施、下沉式绿地、渗透塘、渗井「当调蓄空间雨水的排空时间超过 36 "
            "h 时」，应置换覆盖层、种植土或填料（第58页）",
            "4. 渗管/渠：Wp = K·J·As·ts = 5×10⁻⁶ × 1 × 100 × 1.5 × 3600 = 2.70 m³",
            "5. 1号调蓄池（自定义设施）：排空时间按给定值取40 h",
            "注：5. 1号调蓄池（自定义设施）：排空时间超过24 "
            "h：控制率曲线假定设施一天内排空，以连续模拟校核为准；「渗透塘排空时间不应大于 24 h」（第36–37页）",
            "注：5. 1号调蓄池（自定义设施）：排空时间超过36 "
            "h：生物滞留设施、下沉式绿地、渗透塘、渗井「当调蓄空间雨水的排空时间超过 36 h "
            "时」，应置换覆盖层、种植土或填料（第58页）",
            "6. 复杂型生物滞留设施：未给出排空方式，一天内排空（与控制率曲线的假定相同）",
            "计入规则"};
        QCOMPARE(texts.mid(0, expected.size()), expected);
        const QStringList rules = texts.mid(expected.size());
        const auto ruleOf = [](FacilityKind kind) {
            const pluvex::FacilityKindInfo &info = pluvex::facilityKindInfo(kind);
            return info.name + "：" + pluvex::contributionText(info.contribution) + "。" + info.rule + "（《指南》" +
                   info.page + "）";
        };
        const QStringList expectedRules{
            ruleOf(FacilityKind::ComplexBioretention),
            ruleOf(FacilityKind::Cistern),
            ruleOf(FacilityKind::InfiltrationPipe),
            "1号调蓄池（自定义设施）：自定义设施，按输入的调蓄容积计入。" +
                pluvex::facilityKindInfo(FacilityKind::Own).rule,
            "不计入总调蓄容积的设施",
            "序号|设施|调蓄容积(m³)|不计入的原因",
            "3|透水铺装|100.00|" + pluvex::facilityKindInfo(FacilityKind::PermeablePaving).rule + "（《指南》第49页）"};
        QCOMPARE(rules, expectedRules);
        QVERIFY(rules.at(0).contains("第49、51–52页"));
        QVERIFY(rules.last().contains("「透水铺装和绿色屋顶仅参与综合雨量径流系数的计算"));

        const QStringList check = section(pluvex::volumeSheet(checkedData(project)), "八、校核");
        QCOMPARE(check.first(), "全场地：Vs + Wp = 200.00 + 17.10 = 217.10 m³ ≥ V = 207.81 m³，达标");
        QVERIFY(check.at(1).startsWith(
            "　实际控制降雨量 Hs = (Vs + Wp) / (10·φ·F) = 217.10 / (10 × 0.600 × 1.5) = 24.12 mm"));
    }

    // A store in one zone cannot hold another zone's runoff: a site of zones whose summed storage
    // is enough but whose weighted rate falls short is 未达标, said by its rate, not its volume.
    void siteOfZonesJudgedByItsRate()
    {
        pluvex::VolumeProject project = twoZones();
        Facility cistern = facility("蓄水池", 0, 0, 4000.0);
        cistern.zone = "A";
        project.facilities = {cistern};
        const VolumeSheetData data = checkedData(project);
        QVERIFY(!data.checks.site.meets());
        QVERIFY(!data.checks.meets());

        const QStringList check = section(pluvex::volumeSheet(data), "八、校核");
        QVERIFY2(check.filter(QRegularExpression("^全场地：Vs")).isEmpty(), qPrintable(check.join('\n')));
        const QString rate = pluvex::formatRate(data.checks.site.achieved->rate, '.');
        QVERIFY2(check.contains("全场地：加权控制率" + rate + " < 目标85.00%，未达标（一个汇水分区的调蓄容积不能控制其他分区的径流，按加权控制率判定）"),
                 qPrintable(check.join('\n')));
        QVERIFY(check.filter(QRegularExpression("^全场地\\|")).first().endsWith("|未达标"));
    }

    // 连续模拟校核: the method, a line per zone and the site whose rate is controlled over runoff
    // as shown, the worst year, the storage needed, the table and the capture curves; and the
    // site's rate by the volume method weighted by F·φ, every term shown.
    void dailyCheckMultipliesOut()
    {
        pluvex::VolumeProject project = twoZones();
        Facility slow = facility("蓄水池", 0, 0, 70.0);
        slow.zone = "B";
        slow.emptyingHours = 72;
        Facility green = facility("下沉式绿地", 1000, 0.15, std::nullopt);
        green.zone = "A";
        project.facilities = {green, slow};
        const VolumeSheetData data = checkedData(project);
        const SheetContent content = pluvex::volumeSheet(data);

        const QStringList check = section(content, "八、校核");
        const QRegularExpression weighted(
            "^　全场地实际年径流总量控制率按各分区F·φ加权（《指南》第22页）：Σ\\(F·φ·α\\) / "
            "Σ\\(F·φ\\) = \\(5700 × ([0-9.]+)% \\+ 4250 × ([0-9.]+)%\\) / \\(5700 \\+ "
            "4250\\) = ([0-9.]+)%，对应实际控制降雨量[0-9.]+ mm$");
        const auto line = check.filter(weighted);
        QCOMPARE(line.size(), 1);
        const QRegularExpressionMatch terms = weighted.match(line.first());
        const double site = (5700 * terms.captured(1).toDouble() + 4250 * terms.captured(2).toDouble()) / 9950;
        QVERIFY2(qAbs(site - terms.captured(3).toDouble()) <= 0.01, qPrintable(line.first()));
        QCOMPARE(terms.captured(1), pluvex::formatRate(data.checks.zones[0].achieved->rate, '.').chopped(1));

        const QStringList daily = section(content, "九、连续模拟校核");
        QVERIFY(daily.first().contains("（730日，按每年365.25日分为2年）"));
        const QRegularExpression rateLine(
            "^(A|B|全场地)：控制率 = 控制量 / 径流总量 = ([0-9.]+) / ([0-9.]+) = ([0-9.]+)%，"
            "(不低于|低于)目标85.00%，(达标|未达标)$");
        const QStringList rates = daily.filter(rateLine);
        QCOMPARE(rates.size(), 3);
        for (const QString &text : rates) {
            const QRegularExpressionMatch match = rateLine.match(text);
            QCOMPARE(pluvex::formatRate(match.captured(2).toDouble() * 100 / match.captured(3).toDouble(), '.'),
                     match.captured(4) + "%");
            QCOMPARE(match.captured(5) == "不低于", match.captured(6) == "达标");
        }
        // Zone B's cistern of 70 m³ empties in three days and falls short.
        const pluvex::ZoneSimulation &b = data.simulation->zones[1];
        QVERIFY(b.rate < 85);
        QVERIFY(daily.contains("　最不利年份第" + QString::number(b.worstYear->year) + "年，控制率" +
                               pluvex::formatRate(b.worstYear->rate, '.')));
        QVERIFY(daily.contains("　按相同排空时间，达标所需Vs + Wp = " + pluvex::formatFixed(*b.neededStorage, 2, '.') +
                               " m³（现为70.00 m³）"));
        QCOMPARE(daily.filter(QRegularExpression("^B\\|")).size(), 1);
        QVERIFY(daily.filter(QRegularExpression("^B\\|")).first().endsWith("|未达标"));
        QCOMPARE(daily.count("[picture]"), 1);
        QVERIFY(daily.contains(
            "图2 不同排空时间的调蓄深度与年径流总量控制率（虚线为目标控制率85.00%，圆点为各排空时间达到目标所需的H）"));
        QVERIFY(daily.last().startsWith("结论：逐日连续计算，B"));

        // Both pictures go into the document, each a part of its own.
        const QByteArray docx = pluvex::sheetDocx(content);
        QVERIFY(!readPackagePart(docx, "word/media/picture2.png").isEmpty());
        QVERIFY(
            QString::fromUtf8(readPackagePart(docx, "word/_rels/document.xml.rels")).contains("media/picture2.png"));
        QVERIFY(QString::fromUtf8(readPackagePart(docx, "word/document.xml")).contains("r:embed=\"rIdSheetPicture2\""));
    }
};

QTEST_MAIN(TestVolumeSheet)
#include "tst_volumesheet.moc"
