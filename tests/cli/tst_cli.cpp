#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runCli(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcess process;
    process.start(qEnvironmentVariable("PLUVEX_BUILD_DIR") + QStringLiteral("/pluvex-cli"), arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void computesAndWrites()
    {
        QTemporaryDir dir;
        const QString input = dir.filePath(QStringLiteral("rain.txt"));
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("30\r\n3\n20\n4\n15\n5\n12\n6\n10\n8\n1.5\n");
        file.close();
        const QString all = dir.filePath(QStringLiteral("all.csv"));
        const QString standard = dir.filePath(QStringLiteral("standard.csv"));

        const Run run = runCli({QStringLiteral("--decimal-separator"), QStringLiteral("."), QStringLiteral("--all"), all,
                                QStringLiteral("--standard"), standard, input});
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = run.out.split('\n');
        QCOMPARE(lines.first(), QStringLiteral("日降雨量(mm),年径流总量控制率(%)").toUtf8());
        QCOMPARE(lines.at(1), QByteArray("0.29,5%"));
        QCOMPARE(lines.at(19), QByteArray("24.35,95%"));
        QCOMPARE(lines.size(), 21); // 20 lines and the empty rest after the last LF
        QVERIFY(readAll(all).endsWith("20,91.15%\r\n30,100.00%\r\n"));
        QVERIFY(readAll(standard).endsWith("19.35,90%\r\n24.35,95%\r\n"));
    }

    void standardInputAndUnit()
    {
        const Run run = runCli({QStringLiteral("--unit"), QStringLiteral("0.1mm"), QStringLiteral("--decimal-separator"),
                                QStringLiteral("."), QStringLiteral("-")},
                               "25\n25\n15\n");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("日降雨量(0.1mm),年径流总量控制率(%)\n").toUtf8());
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("message");

        QTest::newRow("not a number") << QStringList{"--decimal-separator", ".", "-"} << QByteArray("5\nabc\n") << 1
                                      << QByteArray("'abc' is not a valid floating point value");
        QTest::newRow("too large") << QStringList{"-"} << QByteArray("1e308\n") << 1
                                   << QStringLiteral("降雨量数值过大，无法计算").toUtf8();
        QTest::newRow("missing file") << QStringList{"/nonexistent/rain.txt"} << QByteArray() << 2
                                      << QByteArray("Cannot open file \"/nonexistent/rain.txt\"");
        QTest::newRow("unwritable output") << QStringList{"--all", "/nonexistent/all.csv", "-"} << QByteArray("5\n") << 2
                                           << QByteArray("Cannot create file \"/nonexistent/all.csv\"");
        QTest::newRow("bad unit") << QStringList{"--unit", "cm", "-"} << QByteArray() << 2 << QByteArray("--unit");
        QTest::newRow("no input") << QStringList{} << QByteArray() << 2 << QByteArray("no INPUT");
        QTest::newRow("report not a word file") << QStringList{"--report", "report.txt", "-"} << QByteArray() << 2
                                                << QByteArray("--report needs a file ending in .docx or .dotx");
        QTest::newRow("unwritable report") << QStringList{"--report", "/nonexistent/report.docx", "-"} << QByteArray("5\n")
                                           << 2 << QByteArray("Cannot create file \"/nonexistent/report.docx\"");
        QTest::newRow("unknown option") << QStringList{"--chart2", "-"} << QByteArray() << 2 << QByteArray("unknown option");
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, message);
        const Run run = runCli(arguments, input);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), run.err.constData());
        QVERIFY(run.out.isEmpty());
    }

    void help()
    {
        const Run run = runCli({QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith("Usage: pluvex-cli"));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
