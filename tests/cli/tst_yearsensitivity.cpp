#include "clirunner.h"
#include "stationfiles.h"

#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList gbkLines(const QString &path)
{
    QStringList lines = QString(QStringDecoder("GBK").decode(readAll(path))).split("\r\n");
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestYearSensitivity : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString longStation;  // 1951–2010
    QString shortStation; // 2001–2005

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        longStation = dir.filePath("long");
        QDir().mkpath(longStation);
        writeBytes(longStation + "/SURF_CLI_CHN_MUL_DAY-PRE-13011-195101.TXT", generatedStationYears("54511", 1951, 2010, 7));
        shortStation = dir.filePath("short");
        QDir().mkpath(shortStation);
        writeBytes(shortStation + "/SURF_CLI_CHN_MUL_DAY-PRE-13011-200101.TXT", generatedStationYears("57494", 2001, 2005, 11));
    }

    // Every window's design rainfall is the standard table of its years, digit for digit.
    void windowsAgreeWithTheirYears_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("rows");
        QTest::newRow("30 years") << 30 << 31;
        QTest::newRow("45 years") << 45 << 16;
    }

    void windowsAgreeWithTheirYears()
    {
        QFETCH(int, length);
        QFETCH(int, rows);
        const QString target = dir.filePath(QStringLiteral("windows-%1.csv").arg(length));
        const Run run = runCli({"--station", "54511", "--windows", target, "--window-years", QString::number(length),
                                longStation});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = gbkLines(target);
        QCOMPARE(lines.size(), rows + 1);
        QVERIFY(lines.at(0).startsWith("起始年,终止年,有效日数,缺测日数,5%,10%,"));
        QVERIFY(lines.at(0).endsWith(",95%,缺测超过10%的年份"));
        for (int row = 1; row <= rows; ++row) {
            const QStringList cells = lines.at(row).split(',');
            const int first = 1950 + row;
            QCOMPARE(cells.at(0), QString::number(first));
            QCOMPARE(cells.at(1), QString::number(first + length - 1));
            const Run years = runCli({"--decimal-separator", ".", "--station", "54511", "--years",
                                      QStringLiteral("%1-%2").arg(first).arg(first + length - 1), "--standard", "-",
                                      longStation});
            QCOMPARE(years.exitCode, 0);
            const QStringList table = QString::fromUtf8(years.out).split("\r\n", Qt::SkipEmptyParts).mid(1);
            QCOMPARE(table.size(), 19);
            for (int k = 0; k < 19; ++k)
                QCOMPARE(cells.at(4 + k) + ',' + QString::number(5 * (k + 1)) + '%', table.at(k));
        }
    }

    void shortStationGetsOneRowAndTheWarning()
    {
        const QString target = dir.filePath("short.csv");
        const Run run = runCli({"--station", "57494", "--windows", target, shortStation});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.errorText().contains("警告：区站号57494只有5年数据，规范要求至少30年"), qPrintable(run.errorText()));
        const QStringList lines = gbkLines(target);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(1).startsWith("2001,2005,"));
    }

    void bandIsRepeatableAndHoldsTheDesignValue()
    {
        const QString a = dir.filePath("band-a.csv");
        const QString b = dir.filePath("band-b.csv");
        const QString other = dir.filePath("band-other.csv");
        QCOMPARE(runCli({"--station", "54511", "--band", a, longStation}).exitCode, 0);
        QCOMPARE(runCli({"--station", "54511", "--band", b, longStation}).exitCode, 0);
        QCOMPARE(runCli({"--station", "54511", "--band", other, "--seed", "2", longStation}).exitCode, 0);
        QCOMPARE(readAll(a), readAll(b));
        QVERIFY(readAll(a) != readAll(other));

        const QStringList lines = gbkLines(a);
        QCOMPARE(lines.at(0), "控制率,设计降雨量,下限,上限");
        QCOMPARE(lines.size(), 20);
        for (int k = 1; k < lines.size(); ++k) {
            const QStringList cells = lines.at(k).split(',');
            const int rate = cells.at(0).chopped(1).toInt();
            const double design = cells.at(1).toDouble();
            const double lower = cells.at(2).toDouble();
            const double upper = cells.at(3).toDouble();
            QVERIFY2(lower <= upper, qPrintable(lines.at(k)));
            if (rate >= 60 && rate <= 90)
                QVERIFY2(lower <= design && design <= upper, qPrintable(lines.at(k)));
        }

        // The design value is the standard table of the same years.
        const Run table = runCli({"--decimal-separator", ".", "--station", "54511", "--standard", "-", longStation});
        QVERIFY(table.out.contains(lines.at(17).split(',').at(1).toUtf8() + ",85%"));
    }

    // More years of the same climate give a narrower band.
    void bandNarrowsWithMoreYears()
    {
        const auto width85 = [this](const QString &years) {
            const QString target = dir.filePath("band-" + years + ".csv");
            const Run run = runCli({"--station", "54511", "--band", target, "--years", years, longStation});
            if (run.exitCode != 0)
                return -1.0;
            const QStringList cells = gbkLines(target).at(17).split(',');
            return cells.at(3).toDouble() - cells.at(2).toDouble();
        };
        const double sixty = width85("1951-2010");
        const double fifteen = width85("1996-2010");
        QVERIFY(sixty > 0);
        QVERIFY2(sixty < fifteen, qPrintable(QStringLiteral("%1 %2").arg(sixty).arg(fifteen)));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("windows of a plain file") << QStringList{"--windows", "w.csv", "plain.txt"} << "单列数据文件没有年份";
        QTest::newRow("band of a plain file") << QStringList{"--band", "b.csv", "plain.txt"} << "单列数据文件没有年份";
        QTest::newRow("windows with the summary")
            << QStringList{"--summary", "s.csv", "--windows", "w.csv", "long"} << "--summary";
        QTest::newRow("no runs") << QStringList{"--station", "54511", "--band", "b.csv", "--band-runs", "0", "long"}
                                 << "--band-runs";
    }

    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        writeBytes(dir.filePath("plain.txt"), "12.5\n3\n");
        const QStringList files{"long", "plain.txt", "w.csv", "b.csv", "s.csv"};
        for (QString &argument : arguments) {
            if (files.contains(argument))
                argument = dir.filePath(argument);
        }
        const Run run = runCli(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errorText().contains(message), qPrintable(run.errorText()));
        QCOMPARE(readAll(dir.filePath("w.csv")), QByteArray("<missing>"));
        QCOMPARE(readAll(dir.filePath("b.csv")), QByteArray("<missing>"));
    }
};

QTEST_GUILESS_MAIN(TestYearSensitivity)
#include "tst_yearsensitivity.moc"
