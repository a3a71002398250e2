#include "chartfixture.h"

#include "core/error.h"
#include "export/picturewriter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace pluvex;

namespace {

constexpr int readerTimeoutMs = 300000;

// Pixels drawn in (or near) the curve's colour, and how far they spread left to right; dark
// pixels, as of text.
struct Ink
{
    int curvePixels = 0;
    int curveWidth = 0;
    int nonWhitePixels = 0;
    int darkPixels = 0;
};

Ink inkOf(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    const QColor curve = QColor::fromRgb(ChartFixture::curveColor);
    Ink ink;
    int left = rgb.width();
    int right = -1;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            if (qAlpha(pixel) < 128)
                continue;
            if (qRed(pixel) < 235 || qGreen(pixel) < 235 || qBlue(pixel) < 235)
                ++ink.nonWhitePixels;
            if (std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 160)
                ++ink.darkPixels;
            const int distance = std::abs(qRed(pixel) - curve.red()) + std::abs(qGreen(pixel) - curve.green())
                                 + std::abs(qBlue(pixel) - curve.blue());
            if (distance < 60) {
                ++ink.curvePixels;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ink.curveWidth = right - left + 1;
    return ink;
}

// One row of readBack: a picture format and the reader that shows it.
struct ReadBackCase
{
    const char *name;
    PictureFormat format;
    QString reader;
    bool titlesAsText;
};

const std::vector<ReadBackCase> &readBackCases()
{
    static const std::vector<ReadBackCase> cases{
        {"emf libreoffice", PictureFormat::Emf, "libreoffice", true},
        {"emf inkscape", PictureFormat::Emf, "inkscape", true},
        {"wmf libreoffice", PictureFormat::Wmf, "libreoffice", false},
        // WMF holds Chinese titles as outlines, which every reader shows.
        {"wmf inkscape", PictureFormat::Wmf, "inkscape", false},
        {"wmf wmf2svg", PictureFormat::Wmf, "wmf2svg", false},
        {"svg inkscape", PictureFormat::Svg, "inkscape", true},
        {"bmp qt", PictureFormat::Bmp, "qt", false},
        {"png qt", PictureFormat::Png, "qt", false},
    };
    return cases;
}

// What a reader showed of one case: the chart and the chart with blank titles as PNG files,
// and the chart as SVG where the reader keeps the titles as text.
struct Shown
{
    QString chart;
    QString blank;
    QString text;
};

} // namespace

class TestPictureWriter : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_work;
    QHash<QString, Shown> m_shown;

    // Runs a reader with a home of its own; readers exit 0 even when they fail, so callers
    // look at what they wrote.
    bool run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", m_work.filePath("home"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(readerTimeoutMs)) {
            process.kill();
            process.waitForFinished();
            return false;
        }
        return process.exitStatus() == QProcess::NormalExit;
    }

    // Converts every file of `files` with one start of LibreOffice to `type` ("png" or "svg").
    void libreOffice(const QStringList &files, const QString &type)
    {
        if (!files.isEmpty())
            run("soffice", QStringList{"-env:UserInstallation=file://" + m_work.filePath("lo-profile"), "--headless",
                                       "--convert-to", type, "--outdir", m_work.filePath("lo-" + type)}
                               + files);
    }

    QString libreOfficeResult(const QString &file, const QString &type)
    {
        return m_work.filePath("lo-" + type) + "/" + QFileInfo(file).completeBaseName() + "." + type;
    }

    // Adds the export of `file` to `type` to Inkscape's actions; returns the result's path.
    QString inkscape(QStringList &actions, const QString &file, const QString &type)
    {
        const QString out = m_work.filePath("inkscape-" + QFileInfo(file).fileName() + "." + type);
        actions << "file-open:" + file << "export-type:" + type << "export-filename:" + out << "export-do" << "file-close";
        return out;
    }

    static QString readerProgram(const QString &reader)
    {
        return reader == "libreoffice" ? "soffice" : reader;
    }

    // Why `reader` cannot show pictures here, or nothing when it can.
    static QString missingReader(const QString &reader)
    {
        if (reader != "qt" && QStandardPaths::findExecutable(readerProgram(reader)).isEmpty())
            return reader + " is not installed";
        if (reader == "wmf2svg" && QStandardPaths::findExecutable("inkscape").isEmpty())
            return "inkscape is not installed to show the SVG of wmf2svg";
        return QString();
    }

    // Converts a WMF file with wmf2svg and adds the SVG's export to PNG to Inkscape's actions;
    // nothing when wmf2svg wrote nothing.
    QString wmf2svg(QStringList &actions, const QString &wmf)
    {
        const QString svg = m_work.filePath(QFileInfo(wmf).completeBaseName() + "-wmf2svg.svg");
        run("wmf2svg", {"-o", svg, wmf});
        return QFileInfo(svg).size() > 0 ? inkscape(actions, svg, "png") : QString();
    }

    QString pictureFile(const QString &name, PictureFormat format)
    {
        static const char *const extensions[] = {"emf", "wmf", "bmp", "png", "svg"};
        return m_work.filePath(QString("%1.%2").arg(name, extensions[int(format)]));
    }

    QString writeChart(const QString &name, PictureFormat format, ChartFixture::Titles titles)
    {
        const QString file = pictureFile(name, format);
        ChartFixture chart(titles);
        writePicture(file, format, ChartFixture::size, chart.render());
        return file;
    }

private Q_SLOTS:
    // Writes the charts of every readBack case and has each reader show them all in one start.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QStringList libreOfficePng;
        QStringList libreOfficeSvg;
        QStringList inkscapeActions;
        for (const ReadBackCase &c : readBackCases()) {
            if (!missingReader(c.reader).isEmpty())
                continue;
            const QString name = QString("chart-%1").arg(c.name).replace(' ', '-');
            const QString chart = writeChart(name, c.format, ChartFixture::Titles::Chinese);
            const QString blank = writeChart(name + "-blank", c.format, ChartFixture::Titles::Blank);
            Shown &shown = m_shown[c.name];
            if (c.reader == "libreoffice") {
                libreOfficePng << chart << blank;
                shown = {libreOfficeResult(chart, "png"), libreOfficeResult(blank, "png"), QString()};
                if (c.titlesAsText) {
                    libreOfficeSvg << chart;
                    shown.text = libreOfficeResult(chart, "svg");
                }
            } else if (c.reader == "inkscape") {
                shown.chart = inkscape(inkscapeActions, chart, "png");
                shown.blank = inkscape(inkscapeActions, blank, "png");
                if (c.titlesAsText)
                    shown.text = inkscape(inkscapeActions, chart, "svg");
            } else if (c.reader == "wmf2svg") {
                shown.chart = wmf2svg(inkscapeActions, chart);
                shown.blank = wmf2svg(inkscapeActions, blank);
            } else {
                shown = {chart, blank, QString()};
            }
        }
        libreOffice(libreOfficePng, "png");
        libreOffice(libreOfficeSvg, "svg");
        if (!inkscapeActions.isEmpty())
            run("inkscape", {"--actions=" + inkscapeActions.join(';')});
    }

    void readBack_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<bool>("titlesAsText");
        for (const ReadBackCase &c : readBackCases())
            QTest::newRow(c.name) << c.reader << c.titlesAsText;
    }

    // The chart written in each format shows in a reader we did not write: its curve in its
    // colour across the plot, and its Chinese axis titles, seen as the ink that they add to the
    // same chart with blank titles and, where the reader keeps them as text, as text.
    void readBack()
    {
        QFETCH(QString, reader);
        QFETCH(bool, titlesAsText);
        if (const QString missing = missingReader(reader); !missing.isEmpty())
            QSKIP(qPrintable(missing));

        const Shown shown = m_shown.value(QTest::currentDataTag());
        const QImage image(shown.chart);
        QVERIFY2(!image.isNull(), qPrintable("no picture from " + reader));
        if (reader == "qt")
            QCOMPARE(image.size(), ChartFixture::size);
        const Ink ink = inkOf(image);
        QVERIFY2(ink.nonWhitePixels > 4000, qPrintable(QString::number(ink.nonWhitePixels)));
        QVERIFY2(ink.curvePixels > 300, qPrintable(QString::number(ink.curvePixels)));
        QVERIFY2(ink.curveWidth > 300, qPrintable(QString::number(ink.curveWidth)));

        const QImage blank(shown.blank);
        QVERIFY2(!blank.isNull(), qPrintable("no picture with blank titles from " + reader));
        // Without titles only the axis labels are dark: no reader fills the area under the
        // curve (libwmf's SVG once filled a polyline black).
        const int labelInk = inkOf(blank).darkPixels;
        QVERIFY2(labelInk < 5000, qPrintable(QString::number(labelInk)));
        // Thirteen Chinese characters of 12 pixels, at least a few pixels of ink each.
        const int titleInk = ink.darkPixels - labelInk;
        QVERIFY2(titleInk > 400, qPrintable(QString::number(titleInk)));

        if (!titlesAsText)
            return;
        QFile text(shown.text);
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(text.readAll());
        QVERIFY(content.contains("年径流总量控制率"));
        QVERIFY(content.contains("设计降雨量"));
    }

    void missingFolder()
    {
        const QString path = m_work.filePath("missing/chart.emf");
        ChartFixture chart;
        try {
            writePicture(path, PictureFormat::Emf, ChartFixture::size, chart.render());
            QFAIL("no error");
        } catch (const Error &error) {
            QVERIFY2(error.message().startsWith(QString("Cannot create file \"%1\". ").arg(path)),
                     qPrintable(error.message()));
        }
        QVERIFY(!QFileInfo::exists(path));
    }

#ifdef Q_OS_UNIX
    // A write that fails half-way (here: a file size limit, as when the disk fills up) reports
    // the error and leaves the existing file as it was.
    void failedWriteKeepsFile()
    {
        const QString path = m_work.filePath("kept.bmp");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        ChartFixture chart;
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 64 * 1024;
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        bool failed = false;
        try {
            writePicture(path, PictureFormat::Bmp, ChartFixture::size, chart.render());
        } catch (const Error &error) {
            failed = error.message().startsWith("Cannot create file");
        }
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY(failed);
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
    }
#endif

    void unusableSizeIsAnError_data()
    {
        QTest::addColumn<PictureFormat>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("reason");
        const QString empty = "The picture has no size.";
        QTest::newRow("emf empty") << PictureFormat::Emf << QSize(0, 472) << empty;
        QTest::newRow("wmf empty") << PictureFormat::Wmf << QSize(0, 472) << empty;
        QTest::newRow("bmp empty") << PictureFormat::Bmp << QSize(0, 472) << empty;
        QTest::newRow("png empty") << PictureFormat::Png << QSize(0, 472) << empty;
        QTest::newRow("svg empty") << PictureFormat::Svg << QSize(0, 472) << empty;
        QTest::newRow("wmf too wide") << PictureFormat::Wmf << QSize(40000, 472)
                                      << "The picture is too large for a WMF file.";
    }

    void unusableSizeIsAnError()
    {
        QFETCH(PictureFormat, format);
        QFETCH(QSize, size);
        QFETCH(QString, reason);
        const QString path = m_work.filePath("unusable");
        bool rendered = false;
        if (!size.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        try {
            writePicture(path, format, size, [&](QPainter &) { rendered = true; });
            QFAIL("no error");
        } catch (const Error &error) {
            QCOMPARE(error.message(), QString("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason));
        }
        QVERIFY(!rendered);
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_MAIN(TestPictureWriter)
#include "tst_picturewriter.moc"
