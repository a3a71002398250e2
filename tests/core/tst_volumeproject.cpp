// Drainage zones and facilities checked per zone and for the site, and the project file.
#include "core/error.h"
#include "core/numbers.h"
#include "core/runofftable.h"
#include "core/volumeplan.h"
#include "core/volumeprojectfile.h"

#include <QTest>

using namespace pluvex;

namespace {

// 10 mm at 50 %, 20 mm at 80 %, 30 mm at 90 %, 40 mm at 100 %.
std::vector<RatePoint> fourPoints()
{
    // From 80 % upwards one more millimetre is one more percentage point, so a rainfall of 30.70
    // mm reads 90.70 %.
    return {{10, 50}, {20, 80}, {30, 90}, {40, 100}};
}

// Two zones: A of 6000 m² roof at 0.85 and 4000 m² green at 0.15 (φ = (5100 + 600) / 10000 = 0.57),
// B of 5000 m² road at 0.85.
VolumeProject twoZones()
{
    // The sound starting point of most tests here: they take a copy and change it, so its numbers
    // are tied to the expected texts below.
    VolumeProject project;
    project.info = {"东区地块", "某市", "1.5 hm²", "某设计院", "张", "李", "王", "2026-12-16", "规划条件 85%"};
    project.targetRate = 85;
    project.surfaces = {{"硬屋面、未铺石子的平屋面、沥青屋面", 6000, 0.85, "A"},
                        {"绿地", 4000, 0.15, "A"},
                        {"混凝土或沥青路面及广场", 5000, 0.85, "B"}};
    // A facility states its storage either as area and depth or as a volume. Zone A gets 1000 ×
    // 0.15 + 500 × 0.05 = 175 m³, zone B the 100 m³ given outright. The zones are listed out of
    // order, so they have to be collected by name.
    project.facilities = {{"下沉式绿地", "A", 1000, 0.15, std::nullopt},
                          {"蓄水池", "B", 0, 0, 100.0},
                          {"透水铺装", "A", 500, 0.05, std::nullopt}};
    return project;
}

// Puts a whole check into one line, so a mismatch shows all its values together. The site has no
// zone name, which is why its expected texts begin with a space.
QString checkText(const ZoneCheck &check)
{
    QString text = QStringLiteral("%1 F %2 φ %3 V %4").arg(check.zone).arg(check.catchment.area)
                       .arg(formatFixed(check.catchment.coefficient, 3, '.'), formatFixed(check.required.volume, 2, '.'));
    // Missing storage and a missing achieved rate are left out of the text instead of being shown
    // as 0.
    if (check.provided)
        text += QStringLiteral(" Vs %1").arg(formatFixed(*check.provided, 2, '.'));
    if (check.achieved)
        text += QStringLiteral(" Hs %1 %2").arg(formatFixed(check.achieved->rainfall, 2, '.'),
                                                formatRate(check.achieved->rate, '.'));
    return text + (check.meets() ? QStringLiteral(" 达标") : QStringLiteral(" 未达标"));
}

} // namespace

// Covers two halves of one path: checkPlan, which works on a project's surfaces and facilities,
// and the file functions that write and read such a project. Refusals in both are tested by their
// exact wording, since it tells the user which entry to correct.
class TestVolumeProject : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // 85 % reads H = 25 mm. A: V = 25 × 0.57 × 10 = 142.50, Vs = 150 + 25 = 175, Hs = 175000 / 5700
    // = 30.70, 90.70 %. B: V = 25 × 0.85 × 5 = 106.25, Vs = 100 short (Hs = 23.53, 83.53 %). Site: F = 15000,
    // V = 142.50 + 106.25 = 248.75, Vs = 275, the rate the zones' weighted by F·φ: (90.70 × 5700 + 83.53 ×
    // 4250) / 9950 = 87.64 %, which reads 27.64 mm.
    void zonesAndSite()
    {
        const VolumeProject project = twoZones();
        // No total is given, so the storage comes from the facilities alone.
        const PlanChecks checks = checkPlan(fourPoints(), 85, project.surfaces, project.facilities, std::nullopt);
        QCOMPARE(checks.zones.size(), std::size_t(2));
        QCOMPARE(checkText(checks.zones[0]), QString("A F 10000 φ 0.570 V 142.50 Vs 175.00 Hs 30.70 90.70% 达标"));
        QCOMPARE(checkText(checks.zones[1]), QString("B F 5000 φ 0.850 V 106.25 Vs 100.00 Hs 23.53 83.53% 未达标"));
        // The required volume is the sum of the zones' volumes, each rounded on its own, and not
        // one computed from the site's φ of 0.663, which would give 248.63.
        QCOMPARE(checkText(checks.site), QString(" F 15000 φ 0.663 V 248.75 Vs 275.00 Hs 27.64 87.64% 达标"));
        // The site as a whole passes, yet zone B falls short, and one failing zone fails the plan.
        QVERIFY(!checks.meets());

        // A total typed for a site of zones, without facilities, is the site's, read off its own
        // catchment: the zones, unchecked, weigh nothing.
        const PlanChecks typed = checkPlan(fourPoints(), 85, project.surfaces, {}, 275.0);
        // The same 275 m³ now reads 27.65 mm instead of 27.64, because it is divided by the site's
        // own catchment: 275000 / (0.663 × 15000) = 27.65.
        QCOMPARE(checkText(typed.site), QString(" F 15000 φ 0.663 V 248.75 Vs 275.00 Hs 27.65 87.65% 达标"));
        QCOMPARE(typed.site.storage, 275.0);

        // Without zones the site is one zone; a typed total stands in for missing facilities.
        QList<Surface> flat = project.surfaces;
        // Works on a copy, as the zoned surfaces are needed again further down.
        for (Surface &surface : flat)
            surface.zone.clear();
        // The site needs 25 × 0.663 × 15 = 248.625 m³, rounded up to 248.63. This storage is
        // therefore the least that passes, and one hundredth less fails below.
        const PlanChecks site = checkPlan(fourPoints(), 85, flat, {}, 248.63);
        QVERIFY(site.zones.empty());
        QVERIFY(site.meets());
        QVERIFY(!checkPlan(fourPoints(), 85, flat, {}, 248.62).meets());
        // With neither facilities nor a total there is nothing to compare, which is a state of its
        // own and not a failure.
        QVERIFY(!checkPlan(fourPoints(), 85, flat, {}, std::nullopt).checked());

        // A zone without facilities is not checked, and does not fail the plan.
        const QList<Facility> onlyA{project.facilities[0], project.facilities[2]};
        const PlanChecks partly = checkPlan(fourPoints(), 85, project.surfaces, onlyA, std::nullopt);
        QVERIFY(!partly.zones[1].provided);
        // Zone B still needs its volume but has no storage to judge, so the result rests on zone A
        // and the site.
        QCOMPARE(partly.meets(), partly.zones[0].meets() && partly.site.meets());
        const PlanChecks given = checkPlan(fourPoints(), 85, project.surfaces, {}, 300.0);
        QVERIFY(!given.zones[0].provided && !given.zones[1].provided);
        // A total for the site is not divided among the zones: both stay unchecked, and the plan
        // is judged by 300 against 248.75.
        QVERIFY(given.meets());
    }

    // Each step number picks the change made in planRefusals, so rows and cases must stay in step.
    void planRefusals_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("message");
        // Zones are all or nothing: a site without any is accepted, but once one entry names a
        // zone the others have to as well.
        QTest::newRow("surface without a zone") << 0 << "已划分汇水分区，下垫面“绿地”须填写所属汇水分区";
        QTest::newRow("facility without a zone") << 1 << "已划分汇水分区，设施“下沉式绿地”须填写所属汇水分区";
        QTest::newRow("facility in a zone without surfaces") << 2 << "设施“蓄水池”所属的汇水分区“C”没有下垫面";
        QTest::newRow("depth 0") << 3 << "设施“透水铺装”的有效深度须大于0：0";
        QTest::newRow("negative volume") << 4 << "设施“蓄水池”的调蓄容积须大于0：-5";
        QTest::newRow("volume beyond 1e10") << 5 << "设施“蓄水池”的调蓄容积须在0.01到10000000000立方米之间：100000000000";
        QTest::newRow("area × depth beyond 1e10") << 6 << "设施“下沉式绿地”的面积×有效深度须在0.01到10000000000立方米之间：1000000000×20=20000000000";
        // The product of 1e310 is beyond a double, so the message gives the two factors and no
        // result.
        QTest::newRow("area × depth overflowing") << 7 << "设施“下沉式绿地”的面积×有效深度超出可以计算的范围：10000000000×1E300";
        // 1e10 × 1 is exactly the limit and passes by itself; the other facility of the zone adds
        // 500 × 0.05 = 25 and takes the sum over it.
        QTest::newRow("zone's sum beyond 1e10") << 8 << "汇水分区“A”的设施有效调蓄容积之和超过10000000000立方米：10000000025";
        QTest::newRow("zone named as the site") << 9 << "汇水分区不能命名为“全场地”：这是全场地合计一行的名称";
    }

    void planRefusals()
    {
        QFETCH(int, step);
        // Each case breaks one thing in a fresh, valid project, so the refusal can only come from
        // that change.
        VolumeProject project = twoZones();
        switch (step) {
        case 0: project.surfaces[1].zone.clear(); break;
        case 1: project.facilities[0].zone.clear(); break;
        case 2: project.facilities[1].zone = "C"; break;
        case 3: project.facilities[2].depth = 0; break;
        case 4: project.facilities[1].volume = -5; break;
        case 5: project.facilities[1].volume = 1e11; break;
        case 6: project.facilities[0].area = 1e9; project.facilities[0].depth = 20; break;
        case 7: project.facilities[0].area = 1e10; project.facilities[0].depth = 1e300; break;
        case 8: project.facilities[0].area = 1e10; project.facilities[0].depth = 1; break;
        case 9:
            // Surfaces and facilities are renamed together. Otherwise the facilities would lie in
            // zones without surfaces, which is refused for a different reason.
            for (Surface &surface : project.surfaces)
                surface.zone = "全场地";
            for (Facility &facility : project.facilities)
                facility.zone = "全场地";
            break;
        }
        try {
            checkPlan(fourPoints(), 85, project.surfaces, project.facilities, std::nullopt);
            // Reached only if the plan was accepted.
            QFAIL("no refusal");
        } catch (const Error &error) {
            QTEST(error.message(), "message");
        }
    }

    // The two flags are not combined: the indicators are set on a facility of twoZones, which an
    // empty project does not have.
    void projectFileRoundTrip_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("indicators");
        QTest::newRow("two zones") << false << false;
        QTest::newRow("empty project") << true << false;
        QTest::newRow("classes, SS rates, targets, city") << false << true;
    }

    void projectFileRoundTrip()
    {
        QFETCH(bool, empty);
        QFETCH(bool, indicators);
        VolumeProject project = empty ? VolumeProject() : twoZones();
        if (indicators) {
            // The name is not what marks this surface as a green roof; the class does, and it must
            // come back from the file as well.
            project.surfaces.append({"屋顶花园", 300, 0.3, "A", SurfaceClass::GreenRoof});
            project.facilities[1].ssRemoval = 85.5;
            // One target is left unset between others that are set, so the file has to keep a
            // missing value apart from 0 and from its neighbours.
            project.targets = {60, 40, std::nullopt, 30, 150};
            // Has to be a city of the table, as reading refuses unknown names.
            project.city = "北京";
        }
        const QByteArray json = volumeProjectJson(project);
        QVERIFY(json.contains("\"format\": \"pluvex-volume-project\""));
        // Compares the whole project, so a field that is written but not read, or read but not
        // written, fails here once it differs from its default.
        QCOMPARE(readVolumeProject(json, "p.json"), project);
    }

    // The expected text only has to begin the result, so a message may carry more detail after it.
    void projectFileReading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // The same function also takes a surfaces CSV, which gives a project without facilities.
        QTest::newRow("surfaces file") << QStringLiteral("下垫面,面积(平方米),雨量径流系数\n绿地,800,\n").toUtf8()
                                       << "surfaces 1 facilities 0";
        QTest::newRow("facility by volume and by area")
            << QByteArray(R"({"format":"pluvex-volume-project","version":1,"surfaces":[],"facilities":[)"
                          R"({"name":"蓄水池","volume":50},{"name":"植草沟","area":100,"depth":0.2}]})")
            << "surfaces 0 facilities 2";
        QTest::newRow("another JSON file") << QByteArray(R"({"name":"x"})") << "p.json：不是调蓄容积项目文件";
        // The text has 34 characters; an unexpected end is placed one past the last.
        QTest::newRow("broken JSON") << QByteArray(R"({"format":"pluvex-volume-project",)")
                                     << "p.json：第1行第35个字符处：文件意外结束，无法读取";
        // Positions count characters and not bytes: the two Chinese characters take six bytes in
        // UTF-8 but advance the position by two, so the stray bracket is the 25th character.
        QTest::newRow("error placed in characters on its line")
            << QByteArray("\xEF\xBB\xBF{\"format\":\"pluvex-volume-project\",\n \"project\":{\"name\":\"东区\",}}")
            << "p.json：第2行第25个字符处的格式有误，无法读取";
        QTest::newRow("newer version") << QByteArray(R"({"format":"pluvex-volume-project","version":3})")
                                       << "p.json：项目文件的版本3比本程序新，请升级本程序";
        // 4294967297 is 2^32 + 1 and would pass as version 1 if it were cut to 32 bits.
        QTest::newRow("version beyond 32 bits")
            << QByteArray(R"({"format":"pluvex-volume-project","version":4294967297})")
            << "p.json：项目文件的版本4294967297比本程序新，请升级本程序";
        QTest::newRow("version fraction") << QByteArray(R"({"format":"pluvex-volume-project","version":1.5})")
                                          << "p.json：“version”须为整数的版本号，不能是1.5";
        QTest::newRow("version as text") << QByteArray(R"({"format":"pluvex-volume-project","version":"1"})")
                                         << "p.json：“version”须为整数的版本号，不能是文字“1”";
        QTest::newRow("no version") << QByteArray(R"({"format":"pluvex-volume-project"})")
                                    << "p.json：没有版本号“version”，不是本程序写的调蓄容积项目文件";
        // The position is that of the second key. Neither value is preferred, since keeping one
        // silently would hide a contradiction in the file.
        QTest::newRow("key twice")
            << QByteArray(R"({"format":"pluvex-volume-project","version":1,"targetRate":75,"targetRate":20})")
            << "p.json：第1行第63个字符处：“targetRate”在同一处出现了两次，无法确定用哪一个";
        QTest::newRow("key twice inside a list")
            << QByteArray(R"({"format":"pluvex-volume-project","version":1,"surfaces":[{"name":"a","name":"b"}]})")
            << "p.json：第1行第71个字符处：“name”在同一处出现了两次，无法确定用哪一个";
        // The place is given as a path into the JSON, where list entries count from 0, unlike
        // messages about the content, which speak of the first surface or facility.
        QTest::newRow("area as text")
            << QByteArray(R"({"format":"pluvex-volume-project","version":1,"surfaces":[{"name":"绿地","area":"lots","coefficient":0.15}]})")
            << "p.json：“surfaces[0].area”须为数字，不能是文字";
        QTest::newRow("project as text") << QByteArray(R"({"format":"pluvex-volume-project","version":1,"project":"某小区"})")
                                         << "p.json：“project”须为对象，不能是文字";
        QTest::newRow("facility as a list")
            << QByteArray(R"({"format":"pluvex-volume-project","version":1,"facilities":[{"name":"池","volume":1},[]]})")
            << "p.json：“facilities[1]”须为对象，不能是列表";
        QTest::newRow("facility with volume and depth")
            << QByteArray(R"({"format":"pluvex-volume-project","version":1,"facilities":[{"name":"池","volume":1,"depth":2}]})")
            << "p.json：“facilities[0]”同时给出了调蓄容积（volume）和面积、有效深度（area、depth），只能给出其中一种";
        QTest::newRow("facility without quantity")
            << QByteArray(R"({"format":"pluvex-volume-project","version":1,"facilities":[{"name":"蓄水池"}]})")
            << "p.json：第1个设施：设施“蓄水池”须给出面积和有效深度，或调蓄容积";
        QTest::newRow("target beyond 100")
            << QByteArray(R"({"format":"pluvex-volume-project","version":1,"targetRate":120})")
            << "p.json：年径流总量控制率须在0到100之间：120";
        // The number is well formed as JSON, but its value does not fit a double, so it is refused
        // by its position.
        QTest::newRow("number beyond a double")
            << QByteArray(R"({"format":"pluvex-volume-project","version":1,"targetRate":1e999})")
            << "p.json：第1行第60个字符处的数值超出可以表示的范围";
        // The outer object is the first level, so the 64th bracket opens the 65th. It stands at
        // character 38 + 64 = 102.
        QTest::newRow("nesting without end") << QByteArray(R"({"format":"pluvex-volume-project","x":)" + QByteArray(100, '['))
                                             << "p.json：第1行第102个字符处：嵌套超过64层，不是调蓄容积项目文件";
        QTest::newRow("line end inside a text")
            << QByteArray("{\"format\":\"pluvex-volume-project\",\"version\":1,\"project\":{\"name\":\"a\nb\"}}")
            << "p.json：第1行第67个字符处的文字中有控制字符";
        // The raw string passes the backslash on as it is, so the escape is met by the reader and
        // not by the compiler.
        QTest::newRow("lone surrogate") << QByteArray(R"({"format":"pluvex-volume-project","project":{"name":"\ud800"}})")
                                        << "p.json：第1行第54个字符处的\\u转义不是成对的代理项";
        // Unlike the surfaces CSV, a project file has no second encoding to fall back on.
        QTest::newRow("not UTF-8") << QByteArray("{\"format\":\"pluvex-volume-project\",\"version\":1,\"project\":{\"name\":\"\xB6\xAB\"}}")
                                   << "p.json：第1行第66个字符处：不是有效的UTF-8编码，项目文件须为UTF-8编码";
        QTest::newRow("unknown surface class")
            << QByteArray(
                   R"({"format":"pluvex-volume-project","version":2,"surfaces":[{"name":"屋顶花园","area":10,"coefficient":0.3,"class":"lawn"}]})")
            << "p.json：第1个下垫面：下垫面类别“lawn”不是本程序的类别";
        QTest::newRow("SS rate beyond 100")
            << QByteArray(
                   R"({"format":"pluvex-volume-project","version":2,"facilities":[{"name":"蓄水池","kind":"cistern","volume":5,"ssRemoval":101}]})")
            << "p.json：第1个设施：“ssRemoval”须在0到100之间：101";
        QTest::newRow("target of a rate beyond 100")
            << QByteArray(R"({"format":"pluvex-volume-project","version":2,"targets":{"greenRoof":-1}})")
            << "p.json：“greenRoof”须在0到100之间：-1";
        // The name differs from a known city by one character, and the message offers the close
        // match.
        QTest::newRow("unknown city") << QByteArray(R"({"format":"pluvex-volume-project","version":2,"city":"北亰"})")
                                      << "p.json：表F2-1中没有城市“北亰”，相近的有：北京";
    }

    void projectFileReading()
    {
        QFETCH(QByteArray, bytes);
        QString read;
        try {
            const VolumeProject project = readVolumeProject(bytes, "p.json");
            read = QStringLiteral("surfaces %1 facilities %2").arg(project.surfaces.size()).arg(project.facilities.size());
        } catch (const Error &error) {
            read = error.message();
        }
        QFETCH(QString, expected);
        // The actual text is printed on failure, as a failed prefix check would otherwise show
        // only that it was false.
        QVERIFY2(read.startsWith(expected), qPrintable(read));
    }

    // The guideline's full names and the ways they are typed read as the table's kinds; presets
    // have two decimals; a bound typed exactly is within the range.
    void coefficientKinds()
    {
        const SurfaceKind *greenRoof = surfaceKindNamed(QStringLiteral("绿化屋面（基质层厚度≥300mm）"));
        QVERIFY(greenRoof);
        // The lookups return pointers into the table, so equal pointers mean the same kind and not
        // merely equal values.
        QCOMPARE(surfaceKindNamed(QStringLiteral("绿化屋面（绿色屋顶，基质层厚度≥300mm）")), greenRoof);
        QCOMPARE(surfaceKindNamed(QStringLiteral("绿化屋面(基质层厚度>=300mm)")), greenRoof);
        QCOMPARE(surfaceKindNamed(QStringLiteral("混凝土或沥青路面")), surfaceKindNamed(QStringLiteral("混凝土或沥青路面及广场")));
        for (const SurfaceKind &kind : surfaceKinds()) {
            // A preset with more than two decimals would change when shown, and calculating with
            // it would no longer match what the user sees.
            QCOMPARE(shownValue(kind.preset(), 2), kind.preset());
            QVERIFY(kind.holds(kind.low) && kind.holds(kind.high) && kind.holds(kind.preset()));
        }
        const SurfaceKind *road = surfaceKindNamed(QStringLiteral("混凝土或沥青路面及广场"));
        // A valid coefficient as such, being between 0 and 1, but outside the range of this kind.
        QVERIFY(!road->holds(0.95));
        // Multiplying by 8 changes only the exponent of a double, so this is exactly the value
        // that 0.8 reads as.
        QVERIFY(road->holds(0.1 * 8));
    }
};

// A core application is enough, as nothing here opens a window.
QTEST_GUILESS_MAIN(TestVolumeProject)
#include "tst_volumeproject.moc"
