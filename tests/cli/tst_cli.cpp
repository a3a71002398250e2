#include "clirunner.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// A rising curve of daily rainfall from 2.5 to 160 mm.
QByteArray curveInput()
{
    QByteArray input;
    for (int day = 0; day < 400; ++day)
        input += QByteArray::number(2.5 + 157.5 * std::pow(day / 399.0, 2), 'f', 1) + '\n';
    return input;
}

// Runs an outside reader with a home of its own; readers exit 0 even when they fail.
void runReader(const QString &program, const QStringList &arguments, const QString &home)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(180000))
        process.kill();
    process.waitForFinished();
}

// Pixels in the curve's colour, RGB 68,102,163, and how far they spread left to right.
QPair<int, int> curveInk(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (std::abs(qRed(pixel) - 68) + std::abs(qGreen(pixel) - 102) + std::abs(qBlue(pixel) - 163) < 60) {
                ++count;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {count, right - left + 1};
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

    // Read-offs replace the table, in the order given; at a standard rate they equal its line.
    void readOffs()
    {
        const Run run = runCli({QStringLiteral("--decimal-separator"), QStringLiteral("."), QStringLiteral("--rate"),
                                QStringLiteral("78"), QStringLiteral("--depth"), QStringLiteral("11"),
                                QStringLiteral("--rate"), QStringLiteral("95"), QStringLiteral("-")},
                               "30\n3\n20\n4\n15\n5\n12\n6\n10\n8\n1.5\n");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("13.38\n70.80%\n24.35\n"));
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
                                      << QStringLiteral("第2行：'abc' is not a valid floating point value\n").toUtf8();
        // The first bad line, not the last, and how many there are.
        QTest::newRow("two lines not numbers")
            << QStringList{"--decimal-separator", ".", "-"} << QByteArray("5\nabc\n7\nxyz\n") << 1
            << QStringLiteral("第2行：'abc' is not a valid floating point value"
                              "（共2行不是数字）\n")
                   .toUtf8();
        QTest::newRow("too large") << QStringList{"-"} << QByteArray("1e308\n") << 1
                                   << QStringLiteral("降雨量数值过大，无法计算").toUtf8();
        QTest::newRow("missing file") << QStringList{"/nonexistent/rain.txt"} << QByteArray() << 2
                                      << QStringLiteral("无法打开文件\"/nonexistent/rain.txt\"：").toUtf8();
        QTest::newRow("unwritable output") << QStringList{"--all", "/nonexistent/all.csv", "-"} << QByteArray("5\n")
                                           << 2 << QStringLiteral("无法创建文件\"/nonexistent/all.csv\"：").toUtf8();
        QTest::newRow("unwritable report")
            << QStringList{"--report", "/nonexistent/report.docx", "-"} << QByteArray("5\n") << 2
            << QStringLiteral("无法创建文件\"/nonexistent/report.docx\"：").toUtf8();
        QTest::newRow("unwritable chart") << QStringList{"--chart", "/nonexistent/chart.svg", "-"} << QByteArray("5\n")
                                          << 2 << QStringLiteral("无法创建文件\"/nonexistent/chart.svg\"：").toUtf8();
        QTest::newRow("read-off of a one-point curve") << QStringList{"--depth", "9", "-"} << QByteArray("5\n") << 1
                                                       << QStringLiteral("无法读取").toUtf8();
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

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");

        QTest::newRow("no input") << QStringList{} << "没有给出输入文件（- 读标准输入）";
        QTest::newRow("unknown option") << QStringList{"--chart2", "-"} << "未知选项“chart2”。";
        QTest::newRow("missing value") << QStringList{"-", "--all"} << "“--all”之后缺少值。";
        QTest::newRow("empty value") << QStringList{"--all=", "-"} << "--all 的值不能为空";
        QTest::newRow("given twice") << QStringList{"--all", "a.csv", "--all", "b.csv", "-"} << "--all 只能给出一次";
        QTest::newRow("bad unit") << QStringList{"--unit", "cm", "-"} << "--unit 应为单位 mm 或 0.1mm，不能是\"cm\"";
        QTest::newRow("bad format") << QStringList{"--format", "csv", "-"}
                                    << "--format 应为格式 auto、plain、cma 或 portal，不能是\"csv\"";
        QTest::newRow("long separator") << QStringList{"--decimal-separator", "..", "-"}
                                        << "--decimal-separator 应为一个字符，不能是\"..\"";
        QTest::newRow("years backwards") << QStringList{"--station", "1", "--years", "2020-1991", "data"}
                                         << "--years 应为年份范围如 1991-2020（起始年不大于终止年）或一年如 1991，"
                                            "不能是\"2020-1991\"";
        QTest::newRow("size without x") << QStringList{"--chart", "c.png", "--size", "800", "-"}
                                        << "--size 应为宽x高，如 800x600，每边1到10000像素，不能是\"800\"";
        QTest::newRow("size of zero") << QStringList{"--chart", "c.png", "--size", "0x300", "-"}
                                      << "--size 应为宽x高，如 800x600，每边1到10000像素，不能是\"0x300\"";
        QTest::newRow("size too large") << QStringList{"--chart", "c.png", "--size", "20000x300", "-"}
                                        << "--size 应为宽x高，如 800x600，每边1到10000像素，不能是\"20000x300\"";
        QTest::newRow("rate above 100") << QStringList{"--rate", "101", "-"} << "--rate：请输入0到100之间的控制率，例如85";
        QTest::newRow("depth not a number")
            << QStringList{"--depth", "abc", "-"} << "--depth：请输入不小于0的日降雨量，例如30";
        QTest::newRow("report not a word file") << QStringList{"--report", "report.txt", "-"}
                                                << "--report 应为扩展名为 .docx 或 .dotx 的文件，不能是\"report.txt\"";
        QTest::newRow("chart of an unknown type")
            << QStringList{"--chart", "chart.gif", "-"}
            << "--chart 应为扩展名为 .emf、.wmf、.bmp、.png 或 .svg 的文件，不能是\"chart.gif\"";
        QTest::newRow("two inputs") << QStringList{"a.txt", "b.txt"}
                                    << "只能给出一个输入文件；多个文件或文件夹只用于站点数据（--station 或 --summary）";
        QTest::newRow("both CSV files to standard output")
            << QStringList{"--all", "-", "--standard", "-", "-"} << "--all 和 --standard 不能都写到标准输出（-）";
        // Options that would do nothing in the run asked for.
        QTest::newRow("size without chart")
            << QStringList{"--size", "800x300", "-"} << "--size 要与 --chart 同用：这是图片的大小";
        QTest::newRow("years of a plain file")
            << QStringList{"--years", "1991", "-"} << "--years 要与 --station 或 --summary 同用：年份只用于站点数据";
        QTest::newRow("unit of a station") << QStringList{"--unit", "0.1mm", "--station", "1", "data"}
                                           << "--unit 不能与 --station 同用：站点数据的单位已知，都按mm计算";
        QTest::newRow("rate with summary") << QStringList{"--summary", "s.csv", "--rate", "85", "data"}
                                           << "--rate 不能与 --summary 同用：--summary 只写汇总文件";
        QTest::newRow("separator with summary")
            << QStringList{"--decimal-separator", ",", "--summary", "s.csv", "data"}
            << "--decimal-separator 不能与 --summary 同用：汇总文件的小数点总是\".\"";
        QTest::newRow("depth with all data to standard output")
            << QStringList{"--all", "-", "--depth", "20", "-"} << "--depth 不能与 --all - 同用：标准输出已用于CSV文件";
    }

    // A usage error is its line and the hint at --help, in Chinese, before anything is read.
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = runCli(arguments, QByteArray("5\n30\n"));
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(QString::fromUtf8(run.err), "pluvex-cli: " + message + "\n用 --help 查看用法\n");
        QVERIFY(run.out.isEmpty());
    }

    void chart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("size");
        QTest::addColumn<QByteArray>("magic");
        QTest::addColumn<int>("magicOffset");
        QTest::newRow("emf") << "chart.emf" << QStringList{} << QByteArray(" EMF") << 40;
        QTest::newRow("wmf in capitals") << "chart.WMF" << QStringList{} << QByteArray("\xd7\xcd\xc6\x9a") << 0;
        QTest::newRow("bmp") << "chart.bmp" << QStringList{} << QByteArray("BM") << 0;
        QTest::newRow("png of 800x300") << "chart.png" << QStringList{"--size", "800x300"} << QByteArray("\x89PNG") << 0;
        QTest::newRow("svg") << "chart.svg" << QStringList{} << QByteArray("<svg") << -1;
    }

    // Each extension gives its format, at 513x472 unless --size says otherwise, without a
    // display; the standard table is printed as without --chart.
    void chart()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, size);
        QFETCH(QByteArray, magic);
        QFETCH(int, magicOffset);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const Run run = runCli(QStringList{"--decimal-separator", ".", "--chart", path} + size + QStringList{"-"},
                               curveInput());
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith(QStringLiteral("日降雨量(mm),年径流总量控制率(%)").toUtf8()));
        const QByteArray bytes = readAll(path);
        if (magicOffset < 0)
            QVERIFY(bytes.contains(magic));
        else
            QCOMPARE(bytes.mid(magicOffset, magic.size()), magic);
        if (name.endsWith(".png"))
            QCOMPARE(QImage::fromData(bytes).size(), QSize(800, 300));
        if (name.endsWith(".bmp"))
            QCOMPARE(QImage::fromData(bytes).size(), QSize(513, 472));
    }

    // Every format of a real chart opens in a reader we did not write, with the curve across
    // the plot: LibreOffice for the metafiles and bitmaps, Inkscape for SVG; Inkscape also
    // reads the Chinese axis titles out of the EMF.
    void chartReadBack()
    {
        if (QStandardPaths::findExecutable("soffice").isEmpty() || QStandardPaths::findExecutable("inkscape").isEmpty())
            QSKIP("LibreOffice or Inkscape is not installed");
        QTemporaryDir dir;
        QStringList pictures;
        for (const char *name : {"curve-emf.emf", "curve-wmf.wmf", "curve-bmp.bmp", "curve-png.png", "curve-svg.svg"}) {
            pictures.append(dir.filePath(name));
            QCOMPARE(runCli({"--decimal-separator", ".", "--chart", pictures.last(), "-"}, curveInput()).exitCode, 0);
        }
        const QString svg = pictures.takeLast();
        runReader("soffice",
                  QStringList{"-env:UserInstallation=file://" + dir.filePath("profile"), "--headless", "--convert-to",
                              "png", "--outdir", dir.filePath("shown")} + pictures,
                  dir.filePath("home"));
        QStringList shown;
        for (const QString &picture : pictures)
            shown.append(dir.filePath("shown/" + QFileInfo(picture).completeBaseName() + ".png"));
        shown.append(dir.filePath("shown/curve-svg.png"));
        runReader("inkscape", {svg, "--export-type=png", "--export-filename=" + shown.last()}, dir.filePath("home"));
        for (const QString &file : shown) {
            const QImage image(file);
            QVERIFY2(!image.isNull(), qPrintable("nothing shown in " + file));
            const auto [curvePixels, curveWidth] = curveInk(image);
            QVERIFY2(curvePixels > 300 && curveWidth > image.width() / 4,
                     qPrintable(QString("%1: %2 pixels over %3").arg(file).arg(curvePixels).arg(curveWidth)));
        }

        const QString text = dir.filePath("emf-text.svg");
        runReader("inkscape", {pictures.first(), "--export-type=svg", "--export-filename=" + text}, dir.filePath("home"));
        const QString content = QString::fromUtf8(readAll(text));
        // Runs of another font (the Latin letters) may be texts of their own.
        QVERIFY(content.contains("年径流总量控制率"));
        QVERIFY(content.contains("设计降雨量"));
    }

    // The help fits a terminal of 80 columns (a Chinese character takes two) and explains the
    // station codes, the quality summary and the summary file's encoding.
    void help()
    {
        const Run run = runCli({QStringLiteral("-h")});
        QCOMPARE(run.exitCode, 0);
        const QString help = QString::fromUtf8(run.out);
        QVERIFY(help.startsWith(QStringLiteral("用法：pluvex-cli [选项] 输入\n")));
        for (const QString &line : help.split('\n')) {
            int columns = 0;
            for (const QChar c : line)
                columns += c.unicode() >= 0x2E80 ? 2 : 1;
            QVERIFY2(columns <= 80, qPrintable(line));
        }
        for (const char *topic : {"--station 区站号", "32766", "30XXX", "质量摘要", "GBK", "--version", "退出码"})
            QVERIFY2(help.contains(QString::fromUtf8(topic)), topic);
        QVERIFY(run.err.isEmpty());
    }

    void version()
    {
        const Run run = runCli({QStringLiteral("--version")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("pluvex-cli " PLUVEX_VERSION "\n"));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
