/*
 * Checks how the command line program treats awkward folders: links, pipes, repeated days, odd
 * lines and outputs that lead to one place. For each table row a described folder is built in a
 * temporary place and read back, the program runs inside it, and the folder is described again to
 * find what changed. Building and reading back share one notation, so comparing two maps covers
 * links and pipes as well. Two further tests look at the summary's last column and at a standard
 * error that takes no writes.
 */
#include "clirunner.h"
#include "stationfiles.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// A folder's files before a run and what is expected of the run: its exit code, messages and
// every file after it. A file's bytes "@link:TARGET" make a symbolic link, a name ending in "/"
// a folder, "@fifo" a named pipe that `cat FEED > fifo` fills while the run reads it.
using Files = QMap<QString, QByteArray>;
Q_DECLARE_METATYPE(Files)

namespace {

// As an expected value it says that the file must be gone; cases() also uses it as the default for
// a name it does not find, so an absent file compares equal.
const QByteArray missing = "<missing>";

// A day's value is the base plus the day number, so no two days of a month agree: a base of 20
// gives 21 on the 1st and 51 on the 31st.
QByteArray cmaMonth(const char *station, int year, int month, int days, int value)
{
    QByteArray bytes;
    for (int day = 1; day <= days; ++day)
        bytes += cmaLine(station, year, month, day, value + day);
    return bytes;
}

const QByteArray pre199101 = cmaMonth("54511", 1991, 1, 31, 20);
const QByteArray pre199102 = cmaMonth("54511", 1991, 2, 28, 40);
const QByteArray plainRain = "16.4\n0\n2.5\n0\n0\n30\n5.5\n";

// A failed check here leaves this function but not the calling test, which notices it by comparing
// the folder with its description. A relative link target counts from the link's own folder.
void makeFiles(const QDir &dir, const Files &files)
{
    // The map runs in key order and "d/" sorts before "d/a.txt", so a folder is there before its
    // files, provided that it has an entry of its own.
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = dir.filePath(it.key());
        if (it.key().endsWith('/'))
            QVERIFY(QDir().mkpath(path));
        else if (it.value().startsWith("@link:"))
            QVERIFY(QFile::link(QString::fromUtf8(it.value().sliced(6)), path));
        else if (it.value() == "@fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            writeBytes(path, it.value());
    }
}

// Reads the text stored in the link, which may be relative or lead nowhere; QFileInfo would give
// an absolute path, unequal to the row's. An error gives an empty text.
QByteArray linkText(const QString &path)
{
    QByteArray text(4096, '\0');
    const ssize_t size = ::readlink(QFile::encodeName(path).constData(), text.data(), std::size_t(text.size()));
    return text.left(size < 0 ? 0 : size);
}

// Every entry under the folder as makeFiles would make it.
Files filesIn(const QDir &dir)
{
    Files files;
    // QDir::System brings in pipes and links that lead nowhere, which the listing would otherwise
    // leave out. Linked folders are listed but not entered.
    QDirIterator it(dir.path(), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = dir.relativeFilePath(path);
        // Asked first because isDir() and isFile() follow links: a link to a folder would pass for
        // the folder itself. A pipe is known by being none of the three and is not read, since
        // opening it with no writer would block.
        if (info.isSymLink())
            files.insert(name, "@link:" + linkText(path));
        else if (info.isDir())
            files.insert(name + '/', QByteArray());
        else if (!info.isFile())
            files.insert(name, "@fifo");
        else
            files.insert(name, readAll(path));
    }
    return files;
}

} // namespace

class TestStationEdges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Names are relative to the temporary folder, because cases() runs the program from inside it
    // and messages quote names as given. "changed" is empty in these rows, so the folder must come
    // out as it went in.
    void cases_data()
    {
        QTest::addColumn<Files>("before");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message"); // standard error holds it ("" for nothing at all)
        QTest::addColumn<Files>("changed");   // the files that differ after the run
        QTest::addColumn<QByteArray>("out");  // standard output begins with it

        const Files plain{{"rain.txt", plainRain}};
        const QString same = "是同一个文件";

        // Outputs that alias through links are refused before anything is written.
        QTest::newRow("output through a link to a file not yet there")
            << Files{{"rain.txt", plainRain}, {"std.csv", "@link:all.csv"}}
            << QStringList{"--unit", "mm", "--all", "all.csv", "--standard", "std.csv", "rain.txt"} << 2 << same
            << Files{} << QByteArray();
        // "sub" leads to real/inner, and .. from there is real, so sub/../x.csv is real/x.csv.
        // Striking out "sub/.." in the text would give x.csv and miss the clash.
        QTest::newRow("output through a linked folder and ..")
            << Files{{"rain.txt", plainRain}, {"real/", {}}, {"real/inner/", {}}, {"sub", "@link:real/inner"}}
            << QStringList{"--all", "real/x.csv", "--standard", "sub/../x.csv", "rain.txt"} << 2 << same << Files{}
            << QByteArray();
        QTest::newRow("picture and report through a link")
            << Files{{"rain.txt", plainRain}, {"r.docx", "@link:c.png"}}
            << QStringList{"--chart", "c.png", "--report", "r.docx", "rain.txt"} << 2 << same << Files{}
            << QByteArray();

        // A folder's file that cannot be followed is an error naming it.
        QTest::newRow("folder with a link that leads nowhere")
            << Files{{"d/", {}},
                     {"d/SURF_CLI_CHN_MUL_DAY-PRE-13011-199101.TXT", pre199101},
                     {"d/SURF_CLI_CHN_MUL_DAY-PRE-13011-199102.TXT", "@link:gone.TXT"}}
            << QStringList{"--station", "54511", "d"} << 2
            << "无法打开文件\"d/SURF_CLI_CHN_MUL_DAY-PRE-13011-199102.TXT\"：" << Files{} << QByteArray();
        QTest::newRow("folder with a link loop")
            << Files{{"d/", {}}, {"d/a.txt", pre199101}, {"d/loop.txt", "@link:loop.txt"}}
            << QStringList{"--station", "54511", "d"} << 2 << "无法打开文件\"d/loop.txt\"：" << Files{}
            << QByteArray();

        // Another element of the national data set is refused by name, passed over in a folder.
        QTest::newRow("temperature file named")
            << Files{{"SURF_CLI_CHN_MUL_DAY-TEM-12001-199101.TXT", pre199101}}
            << QStringList{"--station", "54511", "SURF_CLI_CHN_MUL_DAY-TEM-12001-199101.TXT"} << 2
            << "是国家站日值数据集中TEM-12001的文件，不是降水数据；降水数据的文件名中为PRE-13011" << Files{}
            << QByteArray();
        // The two files hold different months, March and January: had the temperature file been
        // read as rain, the count would be 62 days, not 31.
        QTest::newRow("temperature file in a folder")
            << Files{{"d/", {}},
                     {"d/SURF_CLI_CHN_MUL_DAY-TEM-12001-199101.TXT", cmaMonth("54511", 1991, 3, 31, 300)},
                     {"d/export.txt", pre199101}}
            << QStringList{"--station", "54511", "d"} << 0 << "读入31日，采用31日" << Files{}
            << QByteArray("日降雨量(mm),年径流总量控制率(%)");

        // The portal's CSV as RFC 4180: quoted commas, quotes and line ends in any column.
        QTest::newRow("portal CSV with quoted fields")
            << Files{{"p.csv", "Station_Id_C,Name,Year,Mon,Day,PRE_Time_2020\r\n"
                               "54511,\"Guangzhou, Tianhe\",1991,1,1,16.4\r\n"
                               "\"54511\",\"a \"\"b\"\"\nc\",1991,1,2,30\r\n"
                               "54511,,1991,1,3,2.5\r\n"}}
            << QStringList{"--station", "54511", "p.csv"} << 0 << "读入3日，采用3日" << Files{}
            << QByteArray("日降雨量(mm),年径流总量控制率(%)");
        QTest::newRow("portal station that is a formula")
            << Files{{"p.csv", "Station_Id_C,Year,Mon,Day,PRE_Time_2020\n"
                               "\"=HYPERLINK(\"\"http://x/\"\"&A1;\"\"go\"\")\",1991,1,1,16.4\n"}}
            << QStringList{"--summary", "s.csv", "p.csv"} << 2 << "第2行无法识别（区站号只能由字母和数字组成）"
            << Files{} << QByteArray();

        // Days given twice: a copy counts once, a disagreement names both lines.
        QTest::newRow("identical copy of a month file")
            << Files{{"d/", {}},
                     {"d/SURF_CLI_CHN_MUL_DAY-PRE-13011-199101.TXT", pre199101},
                     {"d/SURF_CLI_CHN_MUL_DAY-PRE-13011-199101 - 副本.TXT", pre199101}}
            << QStringList{"--station", "54511", "d"} << 0 << "重复记录31日，已按一日计" << Files{}
            << QByteArray("日降雨量(mm),年径流总量控制率(%)");
        QTest::newRow("disagreeing day in the years")
            << Files{{"d/", {}},
                     {"d/SURF_CLI_CHN_MUL_DAY-PRE-13011-199101.TXT", pre199101},
                     {"d/SURF_CLI_CHN_MUL_DAY-PRE-13011-199101b.TXT", "\n" + cmaLine("54511", 1991, 1, 5, 999)}}
            << QStringList{"--station", "54511", "d"} << 1
            << "区站号54511的1991-01-05在数据中出现了不止一次，且数值不同："
               "文件\"d/SURF_CLI_CHN_MUL_DAY-PRE-13011-199101.TXT\"第5行、"
               "文件\"d/SURF_CLI_CHN_MUL_DAY-PRE-13011-199101b.TXT\"第2行"
            << Files{} << QByteArray();
        QTest::newRow("disagreeing day outside the years")
            << Files{{"d/", {}},
                     {"d/a.txt", pre199101 + cmaMonth("54511", 1992, 1, 31, 20)},
                     {"d/b.txt", cmaLine("54511", 1991, 1, 5, 999)}}
            << QStringList{"--station", "54511", "--years", "1992-1992", "d"} << 0
            << "警告：区站号54511在所选年份之外有1日的数据行互相矛盾，这些日子未采用" << Files{}
            << QByteArray("日降雨量(mm),年径流总量控制率(%)");

        // The summary: to standard output, refused when no station can be computed.
        QTest::newRow("summary to standard output")
            << Files{{"a.txt", pre199101 + pre199102}} << QStringList{"--summary", "-", "a.txt"} << 0
            << "警告：1个站点不足30年数据" << Files{} << QByteArray("\xC7\xF8\xD5\xBE\xBA\xC5,"); // 区站号 in GBK
        QTest::newRow("summary without any station computed")
            << Files{{"a.txt", cmaLine("54511", 1991, 1, 1, 32766) + cmaLine("57494", 1991, 1, 1, 30010)}}
            << QStringList{"--summary", "s.csv", "a.txt"} << 1
            << "pluvex-cli: 2个站点都无法计算，未写出汇总文件\n区站号54511：区站号54511没有可用的降水数据" << Files{}
            << QByteArray();

        // Bounded memory: a line longer than any record is an error naming it.
        QTest::newRow("station line of 2 MB")
            << Files{{"a.txt", cmaLine("54511", 1991, 1, 1, 10) + QByteArray(2 << 20, '7') + "\n"}}
            << QStringList{"--station", "54511", "a.txt"} << 2 << "文件\"a.txt\"第2行超过1MB，不是站点数据" << Files{}
            << QByteArray();

        // Each file is opened once: a named pipe works.
        QTest::newRow("portal CSV through a named pipe")
            << Files{{"feed", portalCsv()}, {"fifo", "@fifo"}} << QStringList{"--station", "54511", "fifo"} << 0
            << "读入9日" << Files{} << QByteArray("日降雨量(mm),年径流总量控制率(%)");

        // Plain files: warnings name the file's lines; negative values are warned of.
        QTest::newRow("plain codes after blank lines")
            << Files{{"r.txt", "\n\n5\n\n20\n\n32766\n"}} << QStringList{"--unit", "0.1mm", "r.txt"} << 0
            << "不是降雨量：第7行，共1条" << Files{} << QByteArray();
        QTest::newRow("plain negative value")
            << Files{{"r.txt", "5\n-3\n20\n"}} << QStringList{"r.txt"} << 0
            << "警告：数据中有负值，不是降雨量，计算时与2mm以下的日子一样剔除：第2行（-3），共1条" << Files{}
            << QByteArray();
    }

    void cases()
    {
        QFETCH(Files, before);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFETCH(Files, changed);
        QFETCH(QByteArray, out);

        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        makeFiles(dir, before);
        // Shows that the folder was built as described and is read back alike; otherwise the
        // comparison at the end could blame the program for a faulty start.
        QCOMPARE(filesIn(dir), before);

        QProcess feeder;
        // The writer starts before the run because opening a pipe waits for the other end: the
        // shell blocks until the program opens it for reading. cat writes the feed once, so a
        // program that opened the pipe a second time would find no writer.
        if (before.value("fifo") == "@fifo") {
            feeder.setWorkingDirectory(dir.path());
            feeder.start("sh", {"-c", "cat feed > fifo"});
            QVERIFY(feeder.waitForStarted());
        }
        const QString current = QDir::currentPath();
        // The working folder belongs to the whole process, so it is put back right after the run,
        // before a failing check could leave the function.
        QVERIFY(QDir::setCurrent(dir.path()));
        const Run run = runCli(arguments);
        QVERIFY(QDir::setCurrent(current));
        feeder.waitForFinished();

        QCOMPARE(run.exitCode, exitCode);
        const QString err = QString::fromUtf8(run.err);
        if (message.isEmpty())
            QCOMPARE(err, QString());
        else
            QVERIFY2(err.contains(message), qPrintable(err));
        QVERIFY2(run.out.startsWith(out), run.out.left(200).constData());
        // Any output begins with the empty one, so the line above checks nothing for such rows. A
        // failed run must then have printed nothing; a successful run's output is left open.
        if (out.isEmpty() && exitCode != 0)
            QCOMPARE(run.out, QByteArray());

        Files after = filesIn(dir);
        // "<any>" asks that the file be there, whatever its bytes. Names dealt with are taken out
        // of both maps, and the rest must equal the folder before the run, so a stray new file
        // fails too.
        for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
            QVERIFY2(after.contains(it.key()) || it.value() == missing, qPrintable(it.key()));
            if (it.value() != "<any>")
                QCOMPARE(after.value(it.key(), missing), it.value());
            after.remove(it.key());
        }
        Files unchanged = before;
        for (const QString &name : changed.keys())
            unchanged.remove(name);
        QCOMPARE(after, unchanged);
    }

    void summaryYearsOfUnusableDays()
    {
        // A year's wrong days count as unusable with the missing ones: the summary's last column.
        QTemporaryDir work;
        const QDir dir(work.path());
        QByteArray bytes = cmaMonth("54511", 1991, 1, 31, 20);
        // Twelve months of 28 days give 336 lines. In January and February the closing "  0"
        // becomes "  2", which spoils 56 of them. Without counting those, 1992 would lack 30 of
        // 366 days, 8.2 %, and stay under the 10 % in the heading; with them it is 86 days, 23.5
        // %.
        for (int month = 1; month <= 12; ++month)
            bytes += cmaMonth("54511", 1992, month, 28, 30).replace("  0\n", month <= 2 ? "  2\n" : "  0\n");
        writeBytes(dir.filePath("a.txt"), bytes);
        const Run run = runCli({"--summary", "-", dir.filePath("a.txt")});
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = run.out.split('\n');
        // The literal is broken in two because a hex escape takes in all hex digits that follow:
        // "\xFD10" would be read as one character. The "\r" is left over from splitting at "\n".
        QVERIFY(lines.at(0).endsWith(",\xC8\xB1\xB2\xE2\xB3\xAC\xB9\xFD"
                                     "10%\xB5\xC4\xC4\xEA\xB7\xDD\r"));
        // 1991: one month of 365 days; 1992: 56 wrong days and 30 without a line of 366.
        QVERIFY2(lines.at(1).endsWith(",1991\xA1\xA2"
                                      "1992\r"),
                 lines.at(1).constData());
    }

    // On Linux each write to /dev/full fails for want of space. Data this short draws a warning
    // about too few years and ends with 0 in the table above; with nowhere to put the warning, the
    // run must end with 2.
    void summaryRefusedStandardError()
    {
        QTemporaryDir work;
        writeBytes(work.filePath("a.txt"), cmaMonth("54511", 1991, 1, 31, 20));
        const Run run =
            runCli({"--summary", work.filePath("s.csv"), work.filePath("a.txt")}, Streams{{}, {}, {}, "/dev/full"});
        QCOMPARE(run.exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TestStationEdges)
#include "tst_stationedges.moc"
