/*
 * Checks how pluvex-cli handles station data, using one small set of stations throughout.
 * initTestCase() writes that set once into folder, and the tests hand it to the program; files
 * that the tests make themselves go beside it in dir, so the set stays the same for whichever test
 * runs next. The first tests look at results, failures() goes through refusals with their messages
 * and exit codes, and the last pair covers plain files whose numbers look like codes or like
 * another unit.
 */
#include "clirunner.h"
#include "stationfiles.h"

#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

class TestStationCli : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString folder;

private Q_SLOTS:
    // Qt Test runs this before the test functions and does not run them if it fails, so none
    // starts without the station files.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        folder = dir.filePath("stations");
        writeStationFolder(folder);
    }

    // The day-by-day check of station data goes by date: its worst year is a calendar year.
    void simulationByDate()
    {
        const Run run = runCli({"--decimal-separator", ".", "--station", "54511", "--area", "1000", "--runoff", "0.5",
                                "--rate", "85", "--storage", "5", "--emptying-hours", "72", "--simulate", folder});
        // trimmed() removes the final line feed, without which the last piece would be empty. The
        // ninth of the 12 fields is the worst year.
        const QList<QByteArray> site = run.out.trimmed().split('\n').constLast().split(',');
        QCOMPARE(site.size(), 12);
        QVERIFY2(site.at(8) == "1991" || site.at(8) == "1992", run.out.constData());
    }

    void stationSeriesGivesThePlainFilesTable()
    {
        // Seven values, as many as the program reports using from the 11 days it reads for station
        // 54511. Those above 2 mm add up to 54.4, and at 16.4 the share is (2.5 + 5.5 + 16.4 +
        // 16.4)/54.4 = 75%, hence the row looked for below.
        const Run plain = runCli({"--decimal-separator", ".", "-"}, "16.4\n0\n2.5\n0\n0\n30\n5.5\n");
        QCOMPARE(plain.exitCode, 0);
        QVERIFY(plain.out.contains("16.40,75%"));

        const Run station = runCli({"--decimal-separator", ".", "--station", "54511", folder});
        QCOMPARE(station.exitCode, 0);
        QCOMPARE(station.out, plain.out);
        QVERIFY2(station.errorText().startsWith("区站号54511：1991–1992年，共2年\n读入11日，采用7日"),
                 qPrintable(station.errorText()));
        QVERIFY(station.errorText().endsWith("警告：区站号54511只有2年数据，规范要求至少30年\n"));

        // The portal's CSV of the same station and a decimal comma give the same table.
        writeBytes(dir.filePath("portal.csv"), portalCsv());
        const Run portal = runCli({"--decimal-separator", ",", "--station", "54511", dir.filePath("portal.csv")});
        QCOMPARE(portal.exitCode, 0);
        // The column separator stays a comma as well, so 16.40,75% turns into 16,40,75%. The copy
        // is needed because replace() changes the array in place and plain is const.
        QCOMPARE(portal.out, QByteArray(plain.out).replace('.', ','));

        const Run years = runCli({"--decimal-separator", ".", "--station", "54511", "--years", "1992-1992", folder});
        QCOMPARE(years.exitCode, 0);
        QVERIFY2(years.errorText().startsWith("区站号54511：1992–1992年，共1年"), qPrintable(years.errorText()));
        // A single year is a range of one, so both the table and the messages must equal those of
        // 1992-1992.
        const Run oneYear = runCli({"--decimal-separator", ".", "--station", "54511", "--years", "1992", folder});
        QCOMPARE(oneYear.exitCode, 0);
        QCOMPARE(oneYear.out, years.out);
        QCOMPARE(oneYear.err, years.err);
    }

    void summaryFile()
    {
        const QString target = dir.filePath("summary.csv");
        const Run run = runCli({"--summary", target, folder});
        // Short records and a station that cannot be computed lead to warnings only; the run still
        // succeeds.
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.errorText(), "警告：2个站点不足30年数据：54511（2年）、57494（2年）\n"
                                  "警告：1个站点无法计算，汇总文件中这些行只有原因\n");
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString(QStringDecoder("GBK").decode(file.readAll())).split("\r\n");
        // Splitting at CRLF leaves an empty last piece when the text ends with one: a header,
        // three stations and that piece make five.
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.at(0).startsWith("区站号,起始年,终止年,有效日数,缺测日数,5%,"));
        QVERIFY(lines.at(1).startsWith("54511,1991,1992,7,722,"));
        // A station that cannot be computed keeps its row: four empty fields follow the number,
        // and the reason takes the place of the 5% column.
        QCOMPARE(lines.at(3), "58362,,,,,区站号58362没有可用的降水数据");
    }

    // The words in capitals stand for paths that failures() fills in. Exit code 1 means that the
    // data lack what was asked for, 2 that the options do not fit or the input cannot be read.
    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");

        QTest::newRow("unknown station") << QStringList{"--station", "99999", "FOLDER"} << 1
                                         << "pluvex-cli: 数据中没有区站号99999\n";
        QTest::newRow("years without data") << QStringList{"--station", "54511", "--years", "2001-2010", "FOLDER"} << 1
                                            << "pluvex-cli: 区站号54511在2001–2010年没有降水数据\n";
        QTest::newRow("station data without a station")
            << QStringList{"FOLDER"} << 2
            << "pluvex-cli: \"FOLDER\"是站点数据：用 --station 区站号 选择一个站点，或用 --summary 文件 汇总所有站点\n";
        QTest::newRow("empty folder") << QStringList{"--station", "54511", "EMPTY"} << 2
                                      << "pluvex-cli: 文件夹\"EMPTY\"中没有数据文件（*.txt、*.csv）\n";
        QTest::newRow("broken line") << QStringList{"--summary", "SUMMARY", "BROKEN"} << 2
                                     << "pluvex-cli: 文件\"BROKEN\"第2行无法识别（应为13个整数）：\"54511 1991 1 2 5\"\n";
        QTest::newRow("plain format with a station") << QStringList{"--format", "plain", "--station", "1", "FOLDER"}
                                                     << 2 << "pluvex-cli: --format plain 不能与 --station 同用";
        QTest::newRow("summary with all data") << QStringList{"--summary", "s.csv", "--all", "a.csv", "FOLDER"} << 2
                                               << "pluvex-cli: --all 不能与 --summary 同用";
        QTest::newRow("bad years") << QStringList{"--station", "1", "--years", "2020-1991", "FOLDER"} << 2
                                   << "pluvex-cli: --years 应为年份范围";
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const QString empty = dir.filePath("empty");
        // mkpath() also succeeds when the folder exists, so repeating it for every row does no
        // harm.
        QDir().mkpath(empty);
        const QString broken = dir.filePath("broken.txt");
        writeBytes(broken, cmaLine("54511", 1991, 1, 1, 0) + "54511 1991 1 2 5\n");
        const QString summary = dir.filePath("broken-summary.csv");
        for (QString &argument : arguments) {
            // The match is case-sensitive, so the option --summary keeps its name while the
            // argument SUMMARY becomes a path.
            argument.replace("FOLDER", folder).replace("EMPTY", empty).replace("BROKEN", broken);
            argument.replace("SUMMARY", summary);
        }
        message.replace("FOLDER", folder).replace("EMPTY", empty).replace("BROKEN", broken);
        const Run run = runCli(arguments);
        QFETCH(int, exitCode);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.errorText().startsWith(message), qPrintable(run.errorText()));
        QCOMPARE(run.out, QByteArray());
        // A summary that fails on a broken line must not leave a partial file. Rows that do not
        // use this path pass here in any case.
        QVERIFY(!QFile::exists(summary));
    }

    void codesInAPlainFileAreWarnedOf_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("warnings");

        // 32766 stands on six lines, 2, 5, 7, 8, 9 and 10; the warning lists the first five and
        // gives the full count.
        QTest::newRow("national codes in 0.1 mm")
            << QStringList{"--unit", "0.1mm"}
            << QByteArray("150\n32766\n32700\n30012\n32766\n25\n32766\n32766\n32766\n"
                          "32766\n31025\n")
            << "警告：数据中有微量降水的代码32700，不是降雨量：第3行，共1条\n"
               "警告：数据中有缺测的代码32766，不是降雨量：第2行、第5行、第7行、第8行、第9行等，共6条\n"
               "警告：数据中有雨雪或雾露霜的代码（30000～32699），不是降雨量：第4行（30012）、第11行（31025），共2条\n";
        // The limit of 2000 mm is strict: 2500 is reported and 2000 is not. The two codes are
        // larger still but appear only in their own warning.
        QTest::newRow("portal codes and a record day in mm")
            << QStringList{} << QByteArray("5.5\n999990\n2500\n3\n999999\n2000\n")
            << "警告：数据中有微量或缺测的代码（999990～999999），不是降雨量：第2行（999990）、第5行（999999），共2条\n"
               "警告：数据中有超过2000mm的日降雨量（超过世界日降雨量纪录）：第3行（2500），共1条\n";
        // Of the four values above 20, two have decimals (25.5 and 30.2), which is enough for a
        // warning; 12.5 is not counted. In the next row one value in 20 is not enough.
        QTest::newRow("millimetres read as 0.1 mm")
            << QStringList{"--unit", "0.1mm"} << QByteArray("25.5\n30.2\n40\n100\n12.5\n")
            << "警告：单位为0.1mm，但大于20的4个数据中有2个带小数，文件可能是以mm为单位的\n";
        QTest::newRow("whole tenths, one decimal in 20") << QStringList{"--unit", "0.1mm"}
                                                         << QByteArray("25.5\n" + QByteArray("30\n").repeated(19))
                                                         << "";
        QTest::newRow("millimetres") << QStringList{} << QByteArray("25.5\n30.2\n1999.9\n") << "";
    }

    void codesInAPlainFileAreWarnedOf()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, warnings);
        const Run run = runCli(arguments << "--decimal-separator" << "." << "-", input);
        QCOMPARE(run.exitCode, 0);
        // The whole text is compared, so an empty string means that the program must stay silent.
        QCOMPARE(run.errorText(), warnings);
        QVERIFY(run.out.startsWith("日降雨量"));
    }
};

QTEST_GUILESS_MAIN(TestStationCli)
#include "tst_station.moc"
