// The volume method on the command line: --area, --runoff, --surfaces, --storage.
#include "clirunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Ten days, 3 to 30 mm: 15 mm at 82.30 %, 20 mm at 91.15 %, so 85 % reads 16.53 mm.
const QByteArray tenDays("3\n4\n5\n6\n8\n10\n12\n15\n20\n30\n");

} // namespace

class TestVolumeCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private Q_SLOTS:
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
        QTest::newRow("storage that meets the rate")
            << QStringList{"--area", "15000", "--runoff", "0.6", "--rate", "85", "--storage", "148.77"} << 0
            << QByteArray("16.53,148.77\n16.53,85.01%\n") << "";
        // Hand-computed: 85 % reads 16.53 mm. A: φ = 5700 / 10000 = 0.57, V = 16.53 × 0.57 × 10 = 94.221,
        // up 94.23; 150 m³ hold 150000 / 5700 = 26.32 mm, 91.15 % + 6.32 × 0.885 = 96.74 %. B: V =
        // 16.53 × 0.85 × 5 = 70.2525, up 70.26. Site: φ = 9950 / 15000 = 0.663, V = 164.39085, up 164.40.
        QTest::newRow("project of two zones")
            << QStringList{"--volume-project", "PROJECT"} << 0
            << QByteArray("A,16.53,94.23,150.00,26.32,96.74%,达标\nB,16.53,70.26,100.00,23.53,94.27%,达标\n"
                          "全场地,16.53,164.40,250.00,25.14,95.70%,达标\n")
            << "";
        // 95 %: H = 20 + 3.85 / 0.885 = 24.3503, up 24.36; the site needs 24.36 × 0.663 × 15 = 242.2602,
        // up 242.27, and B 24.36 × 0.85 × 5 = 103.53, more than its 100 m³: exit 1.
        QTest::newRow("project short of a higher rate")
            << QStringList{"--volume-project", "PROJECT", "--rate", "95"} << 1
            << QByteArray("24.36,242.27\nA,16.53,94.23,150.00,26.32,96.74%,达标\nB,16.53,70.26,100.00,23.53,94.27%,达标\n"
                          "全场地,16.53,164.40,250.00,25.14,95.70%,达标\n")
            << "";
        QTest::newRow("sheet of another type") << QStringList{"--volume-project", "PROJECT", "--volume-sheet", "x.txt"}
                                               << 2 << QByteArray() << "--volume-sheet 应为扩展名为 .docx 或 .pdf 的文件";
        QTest::newRow("project and area") << QStringList{"--volume-project", "PROJECT", "--area", "10", "--runoff", "0.5"}
                                          << 2 << QByteArray() << "只能用其中一种";

        // φ = (5000 × 0.85 + 8000 × 0.15 + 2000 × 0.8) / 15000 = 0.47 (the roof's preset 0.85).
        QTest::newRow("surfaces file") << QStringList{"--surfaces", "SURFACES", "--rate", "85"} << 0
                                       << QByteArray("16.53,116.54\n") << "";
        QTest::newRow("tenths of a millimetre: H and V in mm")
            << QStringList{"--unit", "0.1mm", "--area", "15000", "--runoff", "0.6", "--rate", "85", "TENTHS"} << 0
            << QByteArray("16.53,148.77\n") << "";
        QTest::newRow("area 0") << QStringList{"--area", "0", "--runoff", "0.6", "--rate", "85"} << 2 << QByteArray()
                                << "汇水面积须大于0：0";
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
        QTest::newRow("surfaces file as an output") << QStringList{"--surfaces", "SURFACES", "--rate", "85", "--all",
                                                                   "SURFACES"}
                                                    << 2 << QByteArray() << "就是输入文件";
        QTest::newRow("no curve") << QStringList{"--area", "10", "--runoff", "0.5", "--rate", "85", "LOW"} << 1
                                  << QByteArray() << "没有大于2mm的日降雨量，无法计算控制率曲线";
    }

    void forms()
    {
        QFETCH(QStringList, arguments);
        const QString surfaces = write("surfaces.csv", QStringLiteral("下垫面,面积(平方米),雨量径流系数\r\n"
                                                                      "硬屋面、未铺石子的平屋面、沥青屋面,5000,\r\n"
                                                                      "绿地,8000,\r\n"
                                                                      "广场,2000,0.8\r\n")
                                                           .toUtf8());
        const QString unknown =
            write("unknown.csv", QStringLiteral("下垫面,面积(平方米),雨量径流系数\n绿地,10,\n屋面,10,\n").toUtf8());
        const QString input = write("ten.txt", tenDays);
        QByteArray tenths;
        for (const QByteArray &day : tenDays.split('\n'))
            tenths += day.isEmpty() ? QByteArray() : day + "0\n";
        const QString project = write("zones.json", R"({"format":"pluvex-volume-project","version":1,"targetRate":85,
            "surfaces":[{"name":"硬屋面、未铺石子的平屋面、沥青屋面","zone":"A","area":6000,"coefficient":0.85},
                        {"name":"绿地","zone":"A","area":4000,"coefficient":0.15},
                        {"name":"混凝土或沥青路面及广场","zone":"B","area":5000,"coefficient":0.85}],
            "facilities":[{"name":"下沉式绿地","zone":"A","area":1000,"depth":0.15},
                          {"name":"蓄水池","zone":"B","volume":100}]})");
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
        arguments.prepend(".");
        arguments.prepend("--decimal-separator");
        if (!inputGiven)
            arguments.append(input);
        const Run run = runCli(arguments);
        QTEST(run.exitCode, "exitCode");
        QTEST(run.out, "out");
        QFETCH(QString, err);
        QVERIFY2(QString::fromUtf8(run.err).contains(err), run.err.constData());
    }

    // The sheet without a window, from a project or from --area and --runoff with --rate and
    // --storage; its lines and exit code as without it.
    void sheetFromTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("exitCode");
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
        QVERIFY(file.read(4).startsWith(name.endsWith("pdf") ? "%PDF" : "PK"));
    }
};

QTEST_GUILESS_MAIN(TestVolumeCli)
#include "tst_volumecli.moc"
