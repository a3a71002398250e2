// The volume method on the command line: --area, --runoff, --surfaces, --storage.
#include "clirunner.h"

#include "core/platform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Ten days, 3 to 30 mm: 15 mm at 82.30 %, 20 mm at 91.15 %, so 85 % reads 16.53 mm.
const QByteArray tenDays("3\n4\n5\n6\n8\n10\n12\n15\n20\n30\n");

} // namespace

// Runs the program on small files in one temporary folder, m_dir, which the tests share; a name
// used again overwrites the earlier file. Most expected figures are worked out by hand beside the
// rows.
class TestVolumeCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Gives back the full path, ready to be an argument. QVERIFY cannot be used in a function that
    // returns a value, so a failure ends the whole test program. The file is closed when the
    // function returns, before a run can read it.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private Q_SLOTS:
    // Words in capitals stand for files that forms() writes and puts in their place; a row without
    // a rain file of its own gets tenDays. Exit code 2 goes with arguments or files that are
    // refused, 1 with a result that falls short or cannot be computed.
    void forms_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("err");
        // V = 16.53 × 0.6 × 15000 / 1000 = 148.77; back: H = 148770 / 9000 = 16.53, 85.01 %.
        QTest::newRow("rate with area and runoff")
            << QStringList{"--area", "15000", "--runoff", "0.6", "--rate", "85"} << 0 << QByteArray("16.53,148.77\n")
            << "";
        // 90 m³ is short of the 148.77 m³ that 85 % needs: the lines are printed, and the exit code is 1.
        QTest::newRow("storage, rate and depth in the order given")
            << QStringList{"--storage", "148.77", "--area", "15000", "--runoff", "0.6", "--rate", "85", "--depth",
                           "10", "--storage", "90"}
            << 1 << QByteArray("16.53,85.01%\n16.53,148.77\n67.26%\n10.00,67.26%\n") << "";
        // The depth was rounded up from 16.525 to 16.53 mm, so 148.77 m³ read back as 85.01 %,
        // just over the 85 % asked for, and the run ends with 0. Output lines keep the order of
        // the options: rate first here, storage first in the row above.
        QTest::newRow("storage that meets the rate")
            << QStringList{"--area", "15000", "--runoff", "0.6", "--rate", "85", "--storage", "148.77"} << 0
            << QByteArray("16.53,148.77\n16.53,85.01%\n") << "";
        // Hand-computed: 85 % reads 16.53 mm. A: φ = 5700 / 10000 = 0.57, V = 16.53 × 0.57 × 10 = 94.221,
        // up 94.23; 150 m³ hold 150000 / 5700 = 26.32 mm, 91.15 % + 6.32 × 0.885 = 96.74 %. B: V =
        // 16.53 × 0.85 × 5 = 70.2525, up 70.26. Site: V = 94.23 + 70.26 = 164.49, its rate the zones'
        // weighted by F·φ: (96.74 × 5700 + 94.27 × 4250) / 9950 = 95.69 %, read back as 25.13 mm.
        QTest::newRow("project of two zones")
            << QStringList{"--volume-project", "PROJECT"} << 0
            << QByteArray("A,16.53,94.23,150.00,26.32,96.74%,达标\nB,16.53,70.26,100.00,23.53,94.27%,达标\n"
                          "全场地,16.53,164.49,250.00,25.13,95.69%,达标\n")
            << "";
        // 95 %: H = 20 + 3.85 / 0.885 = 24.3503, up 24.36; the site needs 24.36 × 0.663 × 15 = 242.2602,
        // up 242.27, and B 24.36 × 0.85 × 5 = 103.53, more than its 100 m³: exit 1.
        QTest::newRow("project short of a higher rate")
            << QStringList{"--volume-project", "PROJECT", "--rate", "95"} << 1
            << QByteArray("24.36,242.27\nA,16.53,94.23,150.00,26.32,96.74%,达标\nB,16.53,70.26,100.00,23.53,94.27%,达标\n"
                          "全场地,16.53,164.49,250.00,25.13,95.69%,达标\n")
            << "";
        QTest::newRow("sheet of another type") << QStringList{"--volume-project", "PROJECT", "--volume-sheet", "x.txt"}
                                               << 2 << QByteArray() << "--volume-sheet 应为扩展名为 .docx 或 .pdf 的文件";
        QTest::newRow("project and area") << QStringList{"--volume-project", "PROJECT", "--area", "10", "--runoff", "0.5"}
                                          << 2 << QByteArray() << "只能用其中一种";

        // φ = (5000 × 0.85 + 8000 × 0.15 + 2000 × 0.8) / 15000 = 0.47 (the roof's preset 0.85).
        QTest::newRow("surfaces file") << QStringList{"--surfaces", "SURFACES", "--rate", "85"} << 0
                                       << QByteArray("16.53,116.54\n") << "";
        // Each day is written with a 0 added, 3 as 30, so in tenths of a millimetre the rain is
        // the same and so must be the result.
        QTest::newRow("tenths of a millimetre: H and V in mm")
            << QStringList{"--unit", "0.1mm", "--area", "15000", "--runoff", "0.6", "--rate", "85", "TENTHS"} << 0
            << QByteArray("16.53,148.77\n") << "";
        QTest::newRow("area 0") << QStringList{"--area", "0", "--runoff", "0.6", "--rate", "85"} << 2 << QByteArray()
                                << "汇水面积须大于0：0";
        // The parser must take -1 as the value of --area, not as another option, for this message
        // to appear.
        QTest::newRow("negative area") << QStringList{"--area", "-1", "--runoff", "0.6", "--rate", "85"} << 2
                                       << QByteArray() << "汇水面积须大于0：-1";
        QTest::newRow("runoff above 1") << QStringList{"--area", "10", "--runoff", "1.5", "--rate", "85"} << 2
                                        << QByteArray() << "雨量径流系数须在0到1之间：1.5";
        QTest::newRow("area without runoff") << QStringList{"--area", "10", "--rate", "85"} << 2 << QByteArray()
                                             << "--area 与 --runoff 须同时给出";
        QTest::newRow("storage without a catchment") << QStringList{"--storage", "10"} << 2 << QByteArray()
                                                     << "--storage 须与 --area 和 --runoff，或与 --surfaces、--volume-project 一起使用";
        QTest::newRow("storage of 0") << QStringList{"--area", "10", "--runoff", "0.5", "--storage", "0"} << 2
                                      << QByteArray() << "调蓄容积须大于0：0";
        QTest::newRow("unknown surface without coefficient")
            << QStringList{"--surfaces", "UNKNOWN", "--rate", "85"} << 2 << QByteArray()
            << "第3行：下垫面“屋面”不在径流系数表中，须给出雨量径流系数";
        // The surfaces file counts as an input just as the rain does, so an output may not take
        // its place.
        QTest::newRow("surfaces file as an output") << QStringList{"--surfaces", "SURFACES", "--rate", "85", "--all",
                                                                   "SURFACES"}
                                                    << 2 << QByteArray() << "就是输入文件";
        // The file holds 1 and 2 mm. A day must be above 2 mm to count, so 2 itself is left out
        // and no day remains for a curve.
        QTest::newRow("no curve") << QStringList{"--area", "10", "--runoff", "0.5", "--rate", "85", "LOW"} << 1
                                  << QByteArray() << "没有大于2mm的日降雨量，无法计算控制率曲线";
    }

    void forms()
    {
        QFETCH(QStringList, arguments);
        // The two empty coefficients come from the preset table, while the last row gives its own.
        // With φ 0.47 the volume is 16.53 × 0.47 × 15 = 116.5365, rounded up to 116.54 m³.
        const QString surfaces = write("surfaces.csv", QStringLiteral("下垫面,面积(平方米),雨量径流系数\r\n"
                                                                      "硬屋面、未铺石子的平屋面、沥青屋面,5000,\r\n"
                                                                      "绿地,8000,\r\n"
                                                                      "广场,2000,0.8\r\n")
                                                           .toUtf8());
        const QString unknown =
            write("unknown.csv", QStringLiteral("下垫面,面积(平方米),雨量径流系数\n绿地,10,\n屋面,10,\n").toUtf8());
        const QString input = write("ten.txt", tenDays);
        QByteArray tenths;
        // The text ends with a line end, so the last piece of the split is empty; adding a 0 to it
        // would make an extra day without rain.
        for (const QByteArray &day : tenDays.split('\n'))
            tenths += day.isEmpty() ? QByteArray() : day + "0\n";
        // Zone A's facility is given by its size, 1000 m² × 0.15 m = 150 m³, zone B's by its
        // volume of 100 m³. These are the 150.00 and 100.00 in the expected lines, and their sum
        // is the site's 250.00.
        const QString project = write("zones.json", R"({"format":"pluvex-volume-project","version":1,"targetRate":85,
            "surfaces":[{"name":"硬屋面、未铺石子的平屋面、沥青屋面","zone":"A","area":6000,"coefficient":0.85},
                        {"name":"绿地","zone":"A","area":4000,"coefficient":0.15},
                        {"name":"混凝土或沥青路面及广场","zone":"B","area":5000,"coefficient":0.85}],
            "facilities":[{"name":"下沉式绿地","zone":"A","area":1000,"depth":0.15},
                          {"name":"蓄水池","zone":"B","volume":100}]})");
        // The two lists run in parallel, and their order matters: from index 3 on, TENTHS and LOW,
        // they are rain files, while the first three are values of options and leave the rain
        // input still to be added.
        const QStringList replaced{"SURFACES", "UNKNOWN", "PROJECT", "TENTHS", "LOW"};
        const QStringList paths{surfaces, unknown, project, write("tenths.txt", tenths), write("low.txt", "1\n2\n")};
        bool inputGiven = false;
        for (QString &argument : arguments) {
            const qsizetype i = replaced.indexOf(argument);
            if (i >= 0) {
                inputGiven = inputGiven || i >= 3;
                argument = paths.at(i);
            }
        }
        // The value goes in before the option, so that the option ends up in front of it. The
        // expected bytes are written with a decimal point.
        arguments.prepend(".");
        arguments.prepend("--decimal-separator");
        if (!inputGiven)
            arguments.append(input);
        const Run run = runCli(arguments);
        QTEST(run.exitCode, "exitCode");
        QTEST(run.out, "out");
        QFETCH(QString, err);
        // Any text contains the empty string, so a row with "" leaves standard error unchecked.
        QVERIFY2(QString::fromUtf8(run.err).contains(err), run.err.constData());
    }

    // The sheet without a window, from a project or from --area and --runoff with --rate and
    // --storage; its lines and exit code as without it.
    void sheetFromTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("exitCode");
        // 100 m³ is less than the 148.77 m³ that 85 % needs, so the exit code is 1; the sheet must
        // be written all the same.
        QTest::newRow("area, PDF") << QStringList{"--area", "15000", "--runoff", "0.6", "--rate", "85", "--storage", "100"}
                                   << "area.pdf" << 1;
        QTest::newRow("area, document") << QStringList{"--area", "15000", "--runoff", "0.6", "--rate", "85"}
                                        << "area.docx" << 0;
    }

    void sheetFromTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, name);
        const QString sheet = m_dir.filePath(name);
        const Run run = runCli(QStringList{"--decimal-separator", "."} + arguments +
                               QStringList{"--volume-sheet", sheet, write("ten.txt", tenDays)});
        QTEST(run.exitCode, "exitCode");
        QFile file(sheet);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A PDF begins with %PDF, and a .docx is a ZIP archive, which begins with PK. The rest of
        // the sheet is not looked at.
        QVERIFY(file.read(4).startsWith(name.endsWith("pdf") ? "%PDF" : "PK"));
    }

    // On 30 years of days, one zone of 15 000 m² at φ 0.6 with the storage that 85 % needs: it
    // meets the target by the volume method, but emptying in 72 h it falls short day by day;
    // the line, the exit code and a line on standard error say so, with the storage it needs.
    void simulateSlowStorage_data()
    {
        QTest::addColumn<bool>("fromProject");
        QTest::newRow("--area and --storage") << false;
        QTest::newRow("project file") << true;
    }
    // The storage is not a fixed number: a first run without one tells what 85 % needs, and that
    // volume is fed back through the options or a project file. Both ways describe one catchment
    // and must lead to the same verdict.
    void simulateSlowStorage()
    {
        QFETCH(bool, fromProject);
        const QString rain = QFINDTESTDATA("../e2e/rain-30y.txt");
        const QStringList area{"--decimal-separator", ".", "--area", "15000", "--runoff", "0.6", "--rate", "85"};
        const Run volume = runCli(area + QStringList{rain});
        QCOMPARE(volume.exitCode, 0);
        // The line is H,V. The volume is kept as printed, so that it can go into the JSON as a
        // bare number and be compared byte for byte with the site's line.
        const QByteArray required = volume.out.trimmed().split(',').at(1);

        QStringList arguments{"--decimal-separator", ".", "--simulate"};
        if (fromProject)
            arguments << "--volume-project"
                      << write("slow.json", R"({"format":"pluvex-volume-project","version":2,"targetRate":85,
                          "surfaces":[{"name":"路面","area":15000,"coefficient":0.6}],
                          "facilities":[{"name":"蓄水池","kind":"cistern","volume":)" + required +
                                                R"(,"emptyingHours":72}]})");
        else
            arguments = area + QStringList{"--simulate", "--storage", QString::fromLatin1(required),
                                           "--emptying-hours", "72"};
        const Run run = runCli(arguments + QStringList{rain});
        QCOMPARE(run.exitCode, 1);
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        const QList<QByteArray> site = lines.constLast().split(',');
        // 全场地,H,V,Vs,Hs,rate,达标, then the day-by-day rate, worst year, its rate, the storage needed, 未达标.
        QCOMPARE(site.size(), 12);
        QCOMPARE(QString::fromUtf8(site.at(0)), QStringLiteral("全场地"));
        QCOMPARE(site.at(2), required);
        QCOMPARE(QString::fromUtf8(site.at(6)), QStringLiteral("达标"));
        QVERIFY(site.at(7).chopped(1).toDouble() < 85);
        QVERIFY(site.at(8).startsWith("第"));
        QVERIFY(site.at(10).toDouble() > required.toDouble());
        QCOMPARE(QString::fromUtf8(site.at(11)), QStringLiteral("未达标"));
        // The message must name the same storage as the output line, digit for digit.
        QVERIFY2(run.errorText().contains(QStringLiteral("连续模拟校核未达标")) &&
                     run.errorText().contains(QString::fromLatin1(site.at(10)) + QStringLiteral("立方米")),
                 run.err.constData());

        // The storage it names reaches the target at the same emptying.
        if (!fromProject) {
            // Done for the options alone, where the storage is an argument that can be replaced;
            // in the project form it sits inside the JSON.
            QStringList enough = arguments;
            enough[enough.indexOf("--storage") + 1] = QString::fromLatin1(site.at(10));
            const Run sized = runCli(enough + QStringList{rain});
            QCOMPARE(sized.exitCode, 0);
            // 未达标 itself ends with 达标, so the ending alone would accept a failure; the second
            // condition rules that out.
            QVERIFY(sized.out.trimmed().endsWith("达标") && !sized.out.contains("未达标"));
        }
    }

    // --city: the guideline's table of cities (北京: 60 % 14.0, 75 % 22.8, 80 % 27.3, 85 % 33.6 mm) in
    // place of an input. A storage's rate lies on the straight line between the table's points.
    void cityTable_data()
    {
        // cityTable() swaps PROJECT and RAIN for paths and, unlike forms(), adds no rain file to
        // the other rows, since the city's table takes its place.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("err");
        // The city is found with 市 here and without it in the rows below. Results follow the order
        // of the options, so 85 % comes before 60 %.
        QTest::newRow("the table's values") << QStringList{"--city", "北京市", "--rate", "85", "--rate", "60"} << 0
                                            << QByteArray("33.60\n14.00\n") << "";
        // A rate asked for must be one of the table's points. The straight line between points
        // serves to read a storage's rate, and nothing is carried on beyond 85 %.
        QTest::newRow("a rate the table lacks")
            << QStringList{"--city", "北京", "--rate", "90"} << 2 << QByteArray()
            << "表F2-1只有年径流总量控制率60%、70%、75%、80%、85%的设计降雨量，没有90%";
        QTest::newRow("an unknown city") << QStringList{"--city", "北亰", "--rate", "85"} << 2 << QByteArray()
                                         << "表F2-1中没有城市“北亰”，相近的有：北京";
        QTest::newRow("with an input") << QStringList{"--city", "北京", "--rate", "85", "RAIN"} << 2 << QByteArray()
                                       << "--city 代替输入的日降雨量数据，不能再给出输入文件";
        QTest::newRow("with --depth") << QStringList{"--city", "北京", "--depth", "20"} << 2 << QByteArray()
                                      << "--depth 不能与 --city 同用";
        QTest::newRow("nothing asked") << QStringList{"--city", "北京"} << 2 << QByteArray()
                                       << "--city 须与 --rate 或 --volume-project 一起使用";
        // V = 22.80 × 0.6 × 15000 / 1000 = 205.20. 250 m³ hold 27.78 mm: 80 + (27.78 − 27.3) / (33.6 −
        // 27.3) × 5 = 80.38 %; 400 m³ hold 44.44 mm, beyond 85 %'s 33.6 mm: 85 % is kept.
        QTest::newRow("storages") << QStringList{"--city", "北京", "--area",    "15000", "--runoff",  "0.6",
                                                 "--rate", "75",   "--storage", "250",   "--storage", "400"}
                                  << 0 << QByteArray("22.80,205.20\n27.78,80.38%\n44.44,85.00%\n") << "";
        // A: V = 10 × 33.60 × 0.57 × 1 = 191.52; 150 m³ hold 26.32 mm, 75 + (26.32 − 22.8) / 4.5 × 5 =
        // 78.91 %. B: V = 33.60 × 0.85 × 5 = 142.80; 100 m³ hold 23.53 mm, 75.81 %. The site: 334.32 m³,
        // (78.91 × 5700 + 75.81 × 4250) / 9950 = 77.59 %, read back as 22.8 + 2.59 / 5 × 4.5 = 25.13 mm.
        QTest::newRow("project")
            << QStringList{"--city", "北京", "--volume-project", "PROJECT"} << 1
            << QByteArray("A,33.60,191.52,150.00,26.32,78.91%,未达标\nB,33.60,142.80,100.00,23.53,75.81%,未达标\n"
                          "全场地,33.60,334.32,250.00,25.13,77.59%,未达标\n")
            << "";
    }

    void cityTable()
    {
        QFETCH(QStringList, arguments);
        // The zones are those of forms(), now as version 2 with a kind for each facility. Against
        // the city's 33.60 mm the same storages fall short, hence 未达标 and exit code 1.
        const QString project = write("zones.json", R"({"format":"pluvex-volume-project","version":2,"targetRate":85,
            "surfaces":[{"name":"硬屋面、未铺石子的平屋面、沥青屋面","zone":"A","area":6000,"coefficient":0.85},
                        {"name":"绿地","zone":"A","area":4000,"coefficient":0.15},
                        {"name":"混凝土或沥青路面及广场","zone":"B","area":5000,"coefficient":0.85}],
            "facilities":[{"name":"下沉式绿地","kind":"sunkenGreen","zone":"A","area":1000,"depth":0.15},
                          {"name":"蓄水池","kind":"cistern","zone":"B","volume":100}]})");
        // This replaces parts of strings too, but the match is case-sensitive, so the option
        // --volume-project stays as it is.
        arguments.replaceInStrings(QStringLiteral("PROJECT"), project);
        arguments.replaceInStrings(QStringLiteral("RAIN"), write("ten.txt", tenDays));
        const Run run = runCli(QStringList{"--decimal-separator", "."} + arguments);
        QFETCH(QString, err);
        // Standard error is checked first, so that a failing row shows the program's own message.
        QVERIFY2(run.errorText().contains(err), run.err.constData());
        QTEST(run.out, "out");
        QTEST(run.exitCode, "exitCode");
    }

    // One good run writes the curves; the three after it must each be refused with exit code 2: an
    // emptying time of 0, emptying times without curves, and a simulation without a catchment.
    void captureCurves()
    {
        const QString rain = QFINDTESTDATA("../e2e/rain-30y.txt");
        const QString csv = m_dir.filePath("curves.csv");
        const Run run = runCli({"--capture-curves", csv, "--emptying-hours", "24,72", rain});
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = readAll(csv).split('\n');
        // The file is in GBK, unlike the UTF-8 messages, and splitting at "\n" leaves the "\r" of
        // the line end.
        QCOMPARE(pluvex::decodeGbk(lines.at(0)), QStringLiteral("设计降雨量(mm),排空24h,排空72h\r"));
        QVERIFY(lines.at(1).startsWith("1,"));
        // Two commas make three columns: the depth and one for each emptying time, 24 h and 72 h.
        QCOMPARE(lines.at(1).count(','), 2);

        const Run wrong = runCli({"--capture-curves", csv, "--emptying-hours", "24,0", rain});
        QCOMPARE(wrong.exitCode, 2);
        const Run alone = runCli({"--emptying-hours", "24", rain});
        QCOMPARE(alone.exitCode, 2);
        QVERIFY(alone.errorText().contains("--emptying-hours 须与 --capture-curves"));
        // A rate alone yields a depth but no volume, so there is nothing to simulate without an
        // area and its runoff.
        const Run noCatchment = runCli({"--simulate", "--rate", "85", rain});
        QCOMPARE(noCatchment.exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TestVolumeCli)
#include "tst_volumecli.moc"
