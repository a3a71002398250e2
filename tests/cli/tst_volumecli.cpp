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
        QTest::newRow("storage, rate and depth in the order given")
            << QStringList{"--storage", "148.77", "--area", "15000", "--runoff", "0.6", "--rate", "85", "--depth",
                           "10", "--storage", "90"}
            << 0 << QByteArray("16.53,85.01%\n16.53,148.77\n67.26%\n10.00,67.26%\n") << "";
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
                                                     << "--storage 须与 --area 和 --runoff，或与 --surfaces 一起使用";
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
        const QStringList replaced{"SURFACES", "UNKNOWN", "TENTHS", "LOW"};
        const QStringList paths{surfaces, unknown, write("tenths.txt", tenths), write("low.txt", "1\n2\n")};
        bool inputGiven = false;
        for (QString &argument : arguments) {
            const qsizetype i = replaced.indexOf(argument);
            if (i >= 0) {
                inputGiven = inputGiven || i >= 2;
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
};

QTEST_GUILESS_MAIN(TestVolumeCli)
#include "tst_volumecli.moc"
