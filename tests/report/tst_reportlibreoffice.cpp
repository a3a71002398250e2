// Reports read back by LibreOffice, a reader we did not write.
#include "clirunner.h"
#include "core/rainfallseries.h"
#include "core/randomrainfall.h"
#include "core/savefile.h"
#include "recordinglistener.h"
#include "report/reportdocument.h"
#include "report/reporttemplate.h"
#include "report/reportwriter.h"
#include "report/volumesheet.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace pluvex;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestReportLibreOffice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // What pluvex-cli printed for each report it wrote, by the report's file name.
    QHash<QString, QStringList> m_tables;

    // Converts every file of `paths` with one start of LibreOffice into `format` ("pdf" or
    // "txt"), beside the others in the work folder.
    void convert(const QStringList &paths, const QString &format)
    {
        QProcess soffice;
        soffice.start("soffice", QStringList{"-env:UserInstallation=file://" + m_dir.filePath("profile"), "--headless",
                                             "--convert-to", format == "txt" ? "txt:Text (encoded):UTF8" : format,
                                             "--outdir", m_dir.path()}
                                     + paths);
        if (!soffice.waitForFinished(300000))
            soffice.kill();
    }

    // The file LibreOffice made of the report `name` in `format`.
    QString converted(const QString &name, const QString &format)
    {
        return m_dir.filePath(QFileInfo(name).completeBaseName() + '.' + format);
    }

    // The non-empty lines of the text LibreOffice read from the report `name`, trimmed, with the
    // space it writes after an automatic number dropped.
    QStringList textLines(const QString &name)
    {
        const QString text = QString::fromUtf8(readFile(converted(name, "txt"))).remove(QChar(0xFEFF));
        QStringList lines;
        for (const QString &line : text.split('\n')) {
            QString trimmed = line.trimmed();
            trimmed.replace(QRegularExpression("^(\\S+、)\\s+"), "\\1");
            if (!trimmed.isEmpty())
                lines.append(trimmed);
        }
        return lines;
    }

    QString writeInput(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        saveFile(path, content);
        return path;
    }

    // Runs pluvex-cli with `arguments`; returns its standard output lines.
    QStringList cliLines(const QStringList &arguments)
    {
        const Run cli = runCli(arguments);
        if (cli.exitCode != 0)
            return {"exit " + QString::number(cli.exitCode) + ": " + cli.errorText()};
        return QString::fromUtf8(cli.out).split('\n', Qt::SkipEmptyParts);
    }

    // The report with markup in its input, written by the report writer itself.
    void writeMarkupReport()
    {
        ReportDocument document = loadReportTemplate();
        RecordingListener listener;
        ReportWriter writer(document, listener, ReportMaxCharNum, '.');
        RainfallSeries raw;
        for (const QString &name : markupNames())
            raw.append(name);
        writer.writeRawData(raw);
        saveFile(m_dir.filePath("markup.docx"), document.package(ReportDocument::Kind::Document));
    }

    // The calculation sheet of a site of three surfaces.
    void writeVolumeSheet()
    {
        const QList<Surface> surfaces{{"硬屋面、未铺石子的平屋面、沥青屋面", 5000, 0.85},
                                      {"绿地", 8000, 0.15},
                                      {"广场 <东>", 2000, 0.8}};
        const Catchment catchment = catchmentOf(surfaces);
        const VolumeSheetData data{"rain.txt", surfaces, catchment, {85, 16.53, 116.54}, PlanCheck{120, 17.02, 86.8}};
        saveFile(m_dir.filePath("sheet.docx"), volumeSheet(data).package(ReportDocument::Kind::Document));
    }

    static QStringList markupNames() { return {"<1>", "a&b", "\"q\"", "'s'", "[*标准数据表*]"}; }

private Q_SLOTS:
    // Writes every report of the tests below, then has LibreOffice read them all: one start
    // for the texts and one for the PDF files.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString input = writeInput("rain.txt", "30\r\n3\n20\n4\n15\n5\n12\n6\n10\n8\n1.5\n2.50\n");
        for (const QString &name : {QString("document.docx"), QString("template.dotx")})
            m_tables[name] = cliLines({"--decimal-separator", ".", "--report", m_dir.filePath(name), input});
        writeMarkupReport();
        writeVolumeSheet();
        RandomSource random(20261215);
        const RainfallSeries data = makeRandomRainfall(2000, 10957, random);
        const QString thirty = writeInput("thirty.txt", data.names().join('\n').toUtf8());
        m_tables["thirty.dotx"] = cliLines({"--unit", "0.1mm", "--report", m_dir.filePath("thirty.dotx"), thirty});

        convert({m_dir.filePath("document.docx"), m_dir.filePath("template.dotx"), m_dir.filePath("markup.docx"),
                 m_dir.filePath("sheet.docx")},
                "txt");
        convert({m_dir.filePath("document.docx"), m_dir.filePath("template.dotx"), m_dir.filePath("thirty.dotx"),
                 m_dir.filePath("sheet.docx")},
                "pdf");
    }

    void cliReport_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("document") << "document.docx";
        QTest::newRow("template") << "template.dotx";
    }

    void cliReport()
    {
        QFETCH(QString, name);
        const QStringList table = m_tables.value(name);
        QCOMPARE(table.size(), 20);

        const QStringList raw{"30", "3", "20", "4", "15", "5", "12", "6", "10", "8", "1.5", "2.50"};
        const QStringList filtered{"30", "3", "20", "4", "15", "5", "12", "6", "10", "8", "2.50"};
        const QStringList sorted{"2.50", "3", "4", "5", "6", "8", "10", "12", "15", "20", "30"};
        const QStringList formulas{"降雨量日值:(小于值和+大于等于值和)/总和×100%=年径流总量控制率",
                                   "2.5:(0+27.5)/115.5×100%=23.81%",
                                   "3:(2.5+30)/115.5×100%=28.14%",
                                   "4:(5.5+36)/115.5×100%=35.93%",
                                   "5:(9.5+40)/115.5×100%=42.86%",
                                   "6:(14.5+42)/115.5×100%=48.92%",
                                   "8:(20.5+48)/115.5×100%=59.31%",
                                   "10:(28.5+50)/115.5×100%=67.97%",
                                   "12:(38.5+48)/115.5×100%=74.89%",
                                   "15:(50.5+45)/115.5×100%=82.68%",
                                   "20:(65.5+40)/115.5×100%=91.34%",
                                   "30:(85.5+30)/115.5×100%=100.00%"};
        // Every paragraph of the template in order, with its number and its text filled in.
        QStringList expected;
        for (const QString &paragraph : loadReportTemplate().paragraphTexts()) {
            if (paragraph.isEmpty())
                continue;
            if (paragraph == "设计依据")
                expected << "一、设计依据";
            else if (paragraph == "计算过程")
                expected << "二、计算过程";
            else if (paragraph == "计算标准数据（插值法）：")
                expected << "5、计算标准数据（插值法）：";
            else if (paragraph == "[*原始降雨量日值数据表*]")
                expected << raw;
            else if (paragraph == "[*删除小于等于2mm降雨量日值后数据表*]")
                expected << filtered;
            else if (paragraph == "[*排序后数据表*]")
                expected << sorted;
            else if (paragraph == "[*逐日计算年径流总量控制率表*]")
                expected << formulas;
            else if (paragraph == "[*标准数据表*]")
                expected << table;
            else
                expected << QString(paragraph)
                                .replace("[*原始降雨量日值数据条数*]", "12")
                                .replace("[*删除小于等于2mm降雨量日值后数据条数*]", "11");
        }
        QCOMPARE(textLines(name), expected);

        const QByteArray pdf = readFile(converted(name, "pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
    }

    void markupInInputComesOutLiterally()
    {
        const QStringList names = markupNames();
        const QStringList lines = textLines("markup.docx");
        const qsizetype heading = lines.indexOf("1、输入降雨量日值原始数据，共5条：");
        QVERIFY(heading >= 0);
        QCOMPARE(lines.mid(heading + 1, names.size()), names);
        QCOMPARE(lines.count("[*标准数据表*]"), 2); // the input line and the template's own
    }

    // The calculation sheet: every line as a designer checks it by hand, on one page.
    void volumeSheetReadsBack()
    {
        const QStringList lines = textLines("sheet.docx");
        QCOMPARE(lines.first(), "调蓄容积计算书");
        const qsizetype surfacesAt = lines.indexOf("二、汇水面积及综合雨量径流系数");
        QVERIFY(surfacesAt > 0);
        QCOMPARE(lines.mid(surfacesAt - 1),
                 QStringList({"降雨数据：rain.txt，年径流总量控制率曲线由日降雨量统计得出。",
                              "二、汇水面积及综合雨量径流系数",
                              "1、硬屋面、未铺石子的平屋面、沥青屋面：面积Fᵢ = 5000.00 m²，雨量径流系数φᵢ = 0.85",
                              "2、绿地：面积Fᵢ = 8000.00 m²，雨量径流系数φᵢ = 0.15",
                              "3、广场 <东>：面积Fᵢ = 2000.00 m²，雨量径流系数φᵢ = 0.8",
                              "汇水面积 F = ΣFᵢ = 15000.00 m² = 1.5 hm²",
                              "综合雨量径流系数 φ = Σφᵢ·Fᵢ / ΣFᵢ = 7050.00 / 15000.00 = 0.470",
                              "三、设计调蓄容积",
                              "目标年径流总量控制率 85.00%，由曲线读取设计降雨量 H = 16.53 mm",
                              "设计调蓄容积 V = 10·H·φ·F = 10 × 16.53 × 0.470 × 1.5 = 116.54 m³",
                              "四、达标校核",
                              "设施总有效调蓄容积 V = 120.00 m³",
                              "实现的设计降雨量 H = V / (10·φ·F) = 120.00 / (10 × 0.470 × 1.5) = 17.02 mm",
                              "由曲线读取对应的年径流总量控制率 86.80%",
                              "结论：86.80% ≥ 85.00%，达标。"}));

        const QByteArray pdf = readFile(converted("sheet.docx", "pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
    }

    void thirtyYearsConvertToPdf()
    {
        QCOMPARE(m_tables.value("thirty.dotx").size(), 20);
        const QByteArray pdf = readFile(converted("thirty.dotx", "pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
        QVERIFY(pdf.size() > 100000);
    }
};

QTEST_GUILESS_MAIN(TestReportLibreOffice)
#include "tst_reportlibreoffice.moc"
