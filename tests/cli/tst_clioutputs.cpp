/*
 * Runs pluvex-cli through runCli() and checks its exit code, its standard streams and the files it
 * leaves behind. Qt Test calls a _data() function first and then the function of the same name
 * once for each row, so the column names and types must match the QFETCH lines. files() sets up a
 * fresh folder for every row, puts its path into the arguments, runs the program and compares
 * bytes. The other two tests swap a destination for something special: a FIFO as the output file,
 * or /dev/full as a standard stream.
 */
#include "clirunner.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray rain("30\n3\n1.5\n20\n");
// The percentage for a depth is the sum of the kept days, each cut off at that depth, over their
// total. The 1.5 in rain is not above 2 mm and drops out, so the total is 3 + 20 + 30 = 53: depth
// 3 gives 9/53 = 16.98%, and depth 20 gives (3 + 20 + 20)/53 = 81.13%.
const QByteArray allCsv = QByteArray("\xC8\xD5\xBD\xB5\xD3\xEA\xC1\xBF(mm),\xC4\xEA\xBE\xB6\xC1\xF7\xD7\xDC\xC1\xBF\xBF\xD8\xD6\xC6\xC2\xCA(%)\r\n"
                                     "3,16.98%\r\n20,81.13%\r\n30,100.00%\r\n");
const QByteArray csvHeader = allCsv.left(allCsv.indexOf('\n') + 1);

// %D stands for the folder, %N for its name.
QString expand(QString text, const QString &dir)
{
    // With the folder /tmp/a, "%D/../%N/rain.txt" becomes "/tmp/a/../a/rain.txt": the same file
    // under a spelling that a plain comparison of path strings would miss.
    return text.replace(QLatin1String("%D"), dir).replace(QLatin1String("%N"), QDir(dir).dirName());
}

} // namespace

// What pluvex-cli does to the files around it: it never writes over its input or one output
// over another, writes nothing when there is nothing to compute, and says what went wrong
// in a message of bounded size.
class TestCliOutputs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In these rows exit code 2 goes with refused output arguments and 1 with data that cannot be
    // used; a warning alone leaves 0. Wherever the code is not 0, out.csv must still hold "old"
    // and other.csv must not exist.
    void files_data()
    {
        QTest::addColumn<QStringList>("arguments");  // %D is the folder of the files
        QTest::addColumn<QByteArray>("input");       // rain.txt, also standard input
        QTest::addColumn<bool>("inputFromFile");     // standard input reads rain.txt itself
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");        // in standard error; empty: nothing there
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("outCsv");      // out.csv afterwards; it holds "old" before
        QTest::addColumn<QByteArray>("otherCsv");    // other.csv afterwards; absent before

        const QByteArray old("old");
        // readAll() has to give this for a file that does not exist, which tells an absent file
        // from an empty one.
        const QByteArray missing("<missing>");
        const QByteArray table = QStringLiteral("日降雨量(mm),年径流总量控制率(%)\n").toUtf8();
        // arg() fills only %1 here; every %D passes through it untouched and is expanded later, in
        // files().
        const QString same = QStringLiteral("输出文件\"%D/out.csv\"（--all）和\"%1\"（--standard）是同一个文件");

        QTest::newRow("output is the input")
            << QStringList{"--all", "%D/rain.txt", "%D/rain.txt"} << rain << false << 2
            << QStringLiteral("输出文件\"%D/rain.txt\"（--all）就是输入文件\"%D/rain.txt\"") << QByteArray() << old
            << missing;
        QTest::newRow("output is the input spelled otherwise")
            << QStringList{"--standard", "%D/./rain.txt", "%D/rain.txt"} << rain << false << 2
            << QStringLiteral("就是输入文件") << QByteArray() << old << missing;
        QTest::newRow("output is standard input's file")
            << QStringList{"--all", "%D/../%N/rain.txt", "-"} << rain << true << 2
            << QStringLiteral("输出文件\"%D/../%N/rain.txt\"（--all）就是标准输入") << QByteArray() << old << missing;
        QTest::newRow("two outputs, one file") << QStringList{"--all", "%D/out.csv", "--standard", "%D/out.csv", "%D/rain.txt"}
                                               << rain << false << 2 << same.arg("%D/out.csv") << QByteArray() << old << missing;
        QTest::newRow("two outputs through a symbolic link")
            << QStringList{"--all", "%D/out.csv", "--standard", "%D/link.csv", "%D/rain.txt"} << rain << false << 2
            << same.arg("%D/link.csv") << QByteArray() << old << missing;
        // Neither path exists yet, so there is no file on disk whose identity could be compared;
        // the two have to be matched by folder and name.
        QTest::newRow("two new outputs, one name")
            << QStringList{"--all", "%D/other.csv", "--standard", "%D/../%N/other.csv", "-"} << rain << false << 2
            << QStringLiteral("是同一个文件") << QByteArray() << old << missing;

        QTest::newRow("all data to standard output") << QStringList{"--all", "-", "%D/rain.txt"} << rain << false << 0 << ""
                                                     << allCsv << old << missing;
        QTest::newRow("both to standard output")
            << QStringList{"--all", "-", "--standard", "-", "-"} << rain << false << 2
            << QStringLiteral("--all 和 --standard 不能都写到标准输出") << QByteArray() << old << missing;

        const QString noRainfall = QStringLiteral("没有大于2mm的日降雨量，无法计算控制率曲线");
        // The limit is strict: a day of exactly 2 mm does not count, so the third input is as good
        // as empty.
        for (const auto &[name, bytes] : {std::pair{"empty file", QByteArray()}, std::pair{"blank lines", QByteArray(" \n\r\n\t\n")},
                                          std::pair{"every day at most 2 mm", QByteArray("2\n0\n1.9\n")}}) {
            QTest::newRow(name) << QStringList{"--all", "%D/out.csv", "--standard", "%D/other.csv", "%D/rain.txt"} << bytes
                                << false << 1 << noRainfall << QByteArray() << old << missing;
        }
        QTest::newRow("every day at most 20 tenths") << QStringList{"--unit", "0.1mm", "-"} << QByteArray("20\n15\n") << false << 1
                                                     << QStringLiteral("没有大于20(0.1mm)的日降雨量，无法计算控制率曲线")
                                                     << QByteArray() << old << missing;
        // Only the 5 is above 2 mm, so the curve has a single point, 5 at 100%. The standard table
        // is then just its header, both on standard output and in other.csv, and the program warns
        // but succeeds.
        QTest::newRow("one day: a curve without a table")
            << QStringList{"--all", "%D/out.csv", "--standard", "%D/other.csv", "-"} << QByteArray("5\n1\n") << false << 0
            << QStringLiteral("警告：标准数据表为空") << table << QByteArray(csvHeader + "5,100.00%\r\n") << csvHeader;

        QTest::newRow("a megabyte line") << QStringList{"--all", "%D/out.csv", "-"} << QByteArray("5\n" + QByteArray(1 << 20, '7') + "x\n")
                                         << false << 1
                                         << QStringLiteral("pluvex-cli: 第2行：'%1…' is not a valid floating point value\n")
                                                .arg(QString(100, QLatin1Char('7')))
                                         << QByteArray() << old << missing;
        // The length 12 is needed because the data holds a NUL, where a constructor without a
        // length would stop. The message must drop the tab and space at the ends and spell the
        // control characters out, so that quoting a line cannot send an escape sequence to the
        // terminal.
        QTest::newRow("control characters") << QStringList{"-"} << QByteArray("5\n\t1\x1B[2J\0x \n", 12) << false << 1
                                            << "第2行：'1\\x1B[2J\\0x' is not" << QByteArray() << old << missing;
        // QStringEncoder writes no byte order mark by default, so the encoding has to be
        // recognised from the bytes alone.
        QTest::newRow("utf-16 without a mark") << QStringList{"--all", "-", "-"}
                                               << QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(QString::fromLatin1(rain)))
                                               << false << 0 << "" << allCsv << old << missing;
    }

    // Each case with its exit code, its message, and the bytes of every file before and after.
    void files()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(bool, inputFromFile);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, outCsv);
        QFETCH(QByteArray, otherCsv);

        QTemporaryDir dir;
        const QString inputPath = dir.filePath("rain.txt");
        for (const auto &[name, bytes] : {std::pair{"rain.txt", input}, std::pair{"out.csv", QByteArray("old")}}) {
            // The destructor closes the file at the end of each round, so its bytes are written
            // out before the program starts.
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QVERIFY(QFile::link(dir.filePath("out.csv"), dir.filePath("link.csv")));
        for (QString &argument : arguments)
            argument = expand(argument, dir.path());

        const Run run = runCli(arguments, inputFromFile ? Streams{{}, inputPath, {}, {}} : Streams{input, {}, {}, {}});
        QCOMPARE(run.exitCode, exitCode);
        const QString err = QString::fromUtf8(run.err);
        // An empty message is the stricter case: standard error must hold nothing at all, while
        // other rows look for a fragment. That fragment is expanded like the arguments because the
        // program quotes paths as they were given.
        if (message.isEmpty())
            QVERIFY2(run.err.isEmpty(), run.err.constData());
        else
            QVERIFY2(err.contains(expand(message, dir.path())), qPrintable(err));
        QVERIFY(run.err.size() < 400);
        QCOMPARE(run.out, out);
        QCOMPARE(readAll(inputPath), input);
        QCOMPARE(readAll(dir.filePath("out.csv")), outCsv);
        QCOMPARE(readAll(dir.filePath("other.csv")), otherCsv);
    }

    void fifoIsWrittenDirectly()
    {
        // The reader never blocks: a wrong save that renames a file over the FIFO fails the
        // comparison instead of hanging.
        QTemporaryDir dir;
        const QByteArray fifo = QFile::encodeName(dir.filePath("pipe"));
        QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
        // A non-blocking open for reading succeeds even though nobody writes yet. It has to come
        // before the program runs, whose own open for writing could otherwise wait for a reader.
        const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        const Run run = runCli({"--all", QFile::decodeName(fifo), "-"}, rain);
        char buffer[512];
        // The 67 bytes of allCsv stay in the pipe after the writer has gone, as long as this end
        // is open, and one read takes them all.
        const ssize_t count = ::read(reader, buffer, sizeof buffer);
        ::close(reader);
        QCOMPARE(run.exitCode, 0);
        // read() returns -1 on failure, and QByteArray takes a negative length as "up to the first
        // NUL", which would read an unfilled buffer. Clamped to 0, the failure shows up as an
        // empty array.
        QCOMPARE(QByteArray(buffer, int(std::max<ssize_t>(count, 0))), allCsv);
        struct stat status;
        QVERIFY(::stat(fifo.constData(), &status) == 0 && S_ISFIFO(status.st_mode));
    }

    void failedStandardStreams_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("fullOutput");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("message");

        // The system's reason comes in Qt's Chinese.
        const QByteArray full = QStringLiteral("无法写到标准输出：设备中已没有剩余空间").toUtf8();
        QTest::newRow("table") << QStringList{"-"} << rain << true << 2 << full;
        QTest::newRow("all data") << QStringList{"--all", "-", "-"} << rain << true << 2 << full;
        QTest::newRow("help") << QStringList{"--help"} << QByteArray() << true << 2 << full;
        // A single day brings the warning about an empty standard table; since it cannot be
        // written, a run that would have ended with 0 ends with 2.
        QTest::newRow("warning") << QStringList{"-"} << QByteArray("5\n") << false << 2 << QByteArray();
        QTest::newRow("error keeps its code") << QStringList{"-"} << QByteArray("x\n") << false << 1 << QByteArray();
    }

    // A full standard output is reported on standard error; a full standard error can only
    // make the exit code say that something went wrong.
    void failedStandardStreams()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(bool, fullOutput);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, message);
        Streams streams{input, {}, {}, {}};
        (fullOutput ? streams.outputFile : streams.errorFile) = QStringLiteral("/dev/full");
        const Run run = runCli(arguments, streams);
        QCOMPARE(run.exitCode, exitCode);
        // The whole text is compared, not a fragment. When standard error itself goes to
        // /dev/full, nothing is captured and the expected text is empty.
        QCOMPARE(run.err, message.isEmpty() ? QByteArray() : "pluvex-cli: " + message + '\n');
    }
};

QTEST_GUILESS_MAIN(TestCliOutputs)
#include "tst_clioutputs.moc"
