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

    // The calculation sheet of a site of two drainage zones, as .docx and as PDF, by pluvex-cli;
    // the PDF is named apart from the one LibreOffice makes of the document.
    void writeVolumeSheets(const QString &input)
    {
        const QString project = writeInput("zones.json", R"({"format":"pluvex-volume-project","version":2,
            "project":{"name":"东区地块","location":"某市某路","landArea":"1.5 hm²","organisation":"某设计院",
                       "designer":"张三","checker":"李四","reviewer":"王五","date":"2026年12月","targetSource":"规划条件第3条"},
            "targetRate":85,"city":"北京","targets":{"ssRemoval":50,"sunkenGreen":20,"unitVolume":100},
            "surfaces":[{"name":"硬屋面、未铺石子的平屋面、沥青屋面","zone":"A","area":6000,"coefficient":0.85},
                        {"name":"绿地","zone":"A","area":4000,"coefficient":0.15},
                        {"name":"混凝土或沥青路面及广场","zone":"B","area":5000,"coefficient":0.85}],
            "facilities":[{"name":"下沉式绿地","kind":"sunkenGreen","zone":"A","area":1000,"depth":0.15,"ssRemoval":60},
                          {"name":"复杂型生物滞留设施","kind":"complexBioretention","zone":"A","volume":20,
                           "permeability":1e-5,"infiltrationArea":100},
                          {"name":"透水铺装","kind":"permeablePaving","zone":"A","area":2000,"depth":0.05},
                          {"name":"蓄水池","kind":"cistern","zone":"B","volume":60,"emptyingHours":72}]})");
        for (const QString &name : {QString("sheet.docx"), QString("ownsheet.pdf")})
            m_tables[name] = cliLines({"--decimal-separator", ".", "--volume-project", project, "--volume-sheet",
                                       m_dir.filePath(name), input});
        m_tables["citysheet.pdf"] = cliLines({"--decimal-separator", ".", "--volume-project", project, "--city", "北京",
                                              "--volume-sheet", m_dir.filePath("citysheet.pdf")});
    }

    // The lines of a PDF as pdftotext reads them, trimmed, without empty ones.
    QStringList pdfLines(const QString &path)
    {
        QProcess pdftotext;
        pdftotext.start("pdftotext", {path, "-"});
        pdftotext.waitForFinished(60000);
        QStringList lines;
        for (const QString &line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\n')) {
            if (!line.trimmed().isEmpty())
                lines.append(line.trimmed());
        }
        return lines;
    }

    // The headings that end a page of a PDF as pdftotext reads it, page by page: a section's
    // heading or a zone's, left alone below the last line of its page. The program's own PDF
    // paints each page clipped to its margins (25 mm, 71 points: the text area of A4 ends 771
    // points down), and a block moved to the next page may still be painted, clipped away, below
    // that: only the text area is read.
    static QStringList headingsEndingPages(const QString &path, bool clipped = false)
    {
        QProcess pdftotext;
        QStringList arguments{path, "-"};
        if (clipped)
            arguments = QStringList{"-x", "0", "-y", "0", "-W", "595", "-H", "770"} + arguments;
        pdftotext.start("pdftotext", arguments);
        pdftotext.waitForFinished(60000);
        const QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\f');
        const QRegularExpression heading("^([一二三四五六七八九十]+、|汇水分区：)");
        QStringList orphans;
        for (qsizetype page = 0; page + 1 < pages.size(); ++page) {
            const QString last = pages.at(page).trimmed().section('\n', -1).trimmed();
            if (heading.match(last).hasMatch())
                orphans.append(last);
        }
        return orphans;
    }

    // What the sheet says of facilities that count in part or not at all, of a slow facility
    // and of the day-by-day check.
    static QStringList newSections()
    {
        return {"A：Vs + Wp = 170.00 + 7.20 = 177.20 m³ ≥ V = 93.14 m³，达标",
                "B：Vs + Wp = 60.00 + 0.00 = 60.00 m³ < V = 69.45 m³，未达标",
                "渗透量与排空时间",
                "2. 复杂型生物滞留设施：Wp = K·J·As·ts = 10⁻⁵ × 1 × 100 × 2 × 3600 = 7.20 m³",
                "4. 蓄水池：排空时间按给定值取72 h",
                "计入规则",
                "不计入总调蓄容积的设施",
                "九、连续模拟校核",
                "不同排空时间的控制率曲线"};
    }

    // The 规划条件's indicators, each line multiplying out, and the published values of 北京 beside
    // the computed ones (16.34 mm at 85 % against 33.60 mm).
    static QStringList indicatorSections()
    {
        return {"表F2-1（北京）(mm)",
                "十、径流污染控制",
                "A：平均去除率 = Σ(η·(Vs + Wp)) / Σ(Vs + Wp) = (60 × 150.00 + 70 × 27.20) / (150.00 + 27.20) = 61.53%",
                "B：年SS总量去除率 = 80.39% × 80.00% = 64.31%",
                "全场地：年SS总量去除率 = Σ(φ·F·η) / Σ(φ·F) = (5700 × 61.53 + 4250 × 64.31) / (5700 + 4250) = 62.72%",
                "十一、规划条件指标",
                "A：下沉式绿地率 = 1000.00 / 4000.00 = 25.00%",
                "全场地：单位面积控制容积 = 237.20 / 1.5 = 158.13 m³/hm²",
                "未计入下沉式绿地面积的设施：复杂型生物滞留设施（按容积给出，没有面积）",
                "结论：给出目标的规划条件指标均达标。"};
    }

    static int imageCount(const QByteArray &pdf)
    {
        return int(QString::fromLatin1(pdf).count(QRegularExpression("/Subtype\\s*/Image")));
    }

    static int pageCount(const QByteArray &pdf)
    {
        return int(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page[^s]")));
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
        writeVolumeSheets(input);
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

    // The sheet of two zones as LibreOffice reads the document: every section, the tables with
    // their 合计 rows, the facilities with what each counts and why, the comparison lines, the
    // day-by-day check, both pictures, on a few pages that keep each heading with what follows
    // it. The curve reads 16.34 mm at 85 %: A needs 16.34 × 0.570 × 1 × 10 = 93.138, up 93.14;
    // B 16.34 × 0.85 × 5 = 69.445, up 69.45.
    void volumeSheetReadsBack()
    {
        // The plan falls short in zone B: the run says so by its exit code.
        QVERIFY2(m_tables.value("sheet.docx").constFirst().startsWith("exit 1"), qPrintable(m_tables.value("sheet.docx").join('|')));
        const QStringList lines = textLines("sheet.docx");
        QCOMPARE(lines.first(), "调蓄容积计算书");
        for (const char *line :
             {"项目名称：东区地块", "设计：张三　　校对：李四　　审核：王五", "二、设计依据",
              "2. 《室外排水设计标准》GB 50014-2021", "资料来源：rain.txt",
              "资料长度：日降雨量12日，其中大于2mm的降雨日11日参与统计。", "目标来源（规划条件）：规划条件第3条",
              "汇水分区：A", "汇水分区：B", "注：按建设后下垫面计算，雨量径流系数按《指南》表4-3取值。",
              "综合雨量径流系数 φ = Σφ·F / ΣF = 5700 / 10000.00 = 0.570", "八、校核"})
            QVERIFY2(lines.contains(line), qPrintable(line));
        for (const QString &line : newSections() + indicatorSections())
            QVERIFY2(lines.contains(line), qPrintable(line));
        QCOMPARE(lines.count("62.72% 达标"), 1);
        QCOMPARE(lines.count("合计"), 3);
        QVERIFY(lines.count("全场地") >= 3);
        QCOMPARE(
            lines.filter(QRegularExpression("^(A|B|全场地)：控制率 = 控制量 / 径流总量 = [0-9.]+ / [0-9.]+ = [0-9.]+%"))
                .size(),
            3);

        const QByteArray pdf = readFile(converted("sheet.docx", "pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(imageCount(pdf), 2);
        QVERIFY2(pageCount(pdf) >= 3 && pageCount(pdf) <= 10, qPrintable(QString::number(pageCount(pdf))));
        QCOMPARE(headingsEndingPages(converted("sheet.docx", "pdf")), QStringList());
    }

    // The sheet written as PDF by the program itself: the same text, the picture, a few pages,
    // no heading left at the foot of a page.
    void volumeSheetPdf()
    {
        const QByteArray pdf = readFile(m_dir.filePath("ownsheet.pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(imageCount(pdf), 2);
        QVERIFY2(pageCount(pdf) >= 3 && pageCount(pdf) <= 10, qPrintable(QString::number(pageCount(pdf))));
        const QString text = pdfLines(m_dir.filePath("ownsheet.pdf")).join('\n');
        for (const char *line : {"调蓄容积计算书", "项目名称：东区地块", "汇水分区：A", "合计"})
            QVERIFY2(text.contains(line), qPrintable(line));
        // pdftotext breaks a long line where the page does, and drops the space at the break.
        const QString unbroken = QString(text).remove('\n').remove(' ');
        for (const QString &line : newSections() + indicatorSections())
            QVERIFY2(unbroken.contains(QString(line).remove(' ')), qPrintable(line));
        QCOMPARE(headingsEndingPages(m_dir.filePath("ownsheet.pdf"), true), QStringList());
    }

    // The same plan with 北京's design rainfall of 表F2-1 in place of a record: the table named
    // as the source of H (33.60 mm at 85 %), rates read on its straight lines, no day-by-day check.
    // A: V = 10 × 33.60 × 0.570 × 1 = 191.52; 177.20 m³ hold 31.09 mm, 80 + 3.79 / 6.3 × 5 = 83.01 %.
    void volumeSheetOfACity()
    {
        QVERIFY2(m_tables.value("citysheet.pdf").constFirst().startsWith("exit 1"),
                 qPrintable(m_tables.value("citysheet.pdf").join('|')));
        const QString unbroken = pdfLines(m_dir.filePath("citysheet.pdf")).join(QString()).remove(' ');
        for (const QString &line :
             {QStringLiteral("资料来源：北京的设计降雨量，取自《海绵城市建设技术指南——低影响开发雨水系统构建（试行）》"
                             "附录2表F2-1（1983—2012年日降雨资料），第65页"),
              QStringLiteral("对应设计降雨量：H=33.60mm（表F2-1，北京）"),
              QStringLiteral("A：设计调蓄容积V=10·H·φ·F=10×33.60×0.570×1=191.52m³"),
              QStringLiteral("实际年径流总量控制率83.01%"),
              QStringLiteral("设计降雨量取自表F2-1，没有日降雨资料，不能进行连续模拟校核。"),
              QStringLiteral("A：年SS总量去除率=83.01%×61.53%=51.08%")})
            QVERIFY2(unbroken.contains(line), qPrintable(line));
        QVERIFY(!unbroken.contains(QStringLiteral("资料长度")));
        QCOMPARE(headingsEndingPages(m_dir.filePath("citysheet.pdf"), true), QStringList());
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
