#include "report/calculationreport.h"

#include "packagereader.h"
#include "recordinglistener.h"
#include "report/reportedcalculation.h"
#include "report/reporttexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pluvex;

namespace {

// A desktop that answers as told and remembers what it was asked.
struct FakeDesktop
{
    bool hasProgram = true;
    bool opens = true;
    QStringList checked;
    QStringList opened;

    DocumentShell shell()
    {
        return {[this](const QString &path) { checked.append(path); return hasProgram; },
                [this](const QString &path) { opened.append(path); return opens; }};
    }
};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The paragraphs of a saved report.
QStringList savedParagraphs(const QString &path)
{
    return ReportDocument({{"word/document.xml", readPackagePart(readFile(path), "word/document.xml")}}).paragraphTexts();
}

// The paragraphs after the first one that reads `heading`, up to the next one that starts with `next`.
QStringList section(const QStringList &paragraphs, const QString &heading, const QString &next)
{
    const qsizetype start = paragraphs.indexOf(heading) + 1;
    qsizetype end = start;
    while (end < paragraphs.size() && !paragraphs.at(end).startsWith(next))
        ++end;
    return paragraphs.mid(start, end - start);
}

// Runs the calculation with the report open; the stop comes before the per-value pass when
// `stop` is set.
void calculate(CalculationReport &report, RecordingListener &listener, bool stop)
{
    RainfallSeries raw;
    for (const char *value : {"30", "3", "1.5", "5", "5.0"})
        raw.append(value);
    listener.stopAfterOverwrites = stop ? 0 : -1;
    CalculationResult data;
    StandardTable table;
    runReportedCalculation(raw, 0, '.', listener, &report.writer(), data, table);
}

} // namespace

class TestCalculationReport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temp;

private Q_SLOTS:
    void init() { qputenv("TMPDIR", m_temp.path().toUtf8()); }

    void completedRun()
    {
        RecordingListener listener;
        FakeDesktop desktop;
        CalculationReport report(listener, '.', desktop.shell(), m_temp.path());
        QVERIFY(report.open());
        QVERIFY(report.isActive());
        QVERIFY(report.hasProgram());
        QCOMPARE(desktop.checked.size(), 1);
        QVERIFY(desktop.checked.constFirst().endsWith(".dotx"));
        // Nothing is written before the report is done.
        QVERIFY(report.tmpfile().isEmpty());
        QCOMPARE(QDir(m_temp.path()).entryList(QDir::Files).size(), 0);

        calculate(report, listener, false);
        QVERIFY(report.finish());
        QVERIFY(report.tmpfile().startsWith(m_temp.path() + '/'));
        QVERIFY(report.tmpfile().endsWith(".dotx"));
        QCOMPARE(desktop.opened, QStringList{report.tmpfile()});

        const QStringList log{
            "-正在打开WORD......", "√打开WORD成功", "-正在把原始数据输出到WORD......", "√把原始数据输出到WORD成功",
            "√共有5条数据", "-去掉降雨量小于等于2mm的数据......", "√完成，降雨量大于2mm的数据有4条",
            "-正在把去掉降雨量小于等于2mm的数据输出到WORD......", "√把去掉降雨量小于等于2mm的数据输出到WORD成功",
            "-正在排序......", "√排序完成", "-正在把排序后的数据输出到WORD......", "√把排序后的数据输出到WORD成功",
            "-正在计算大于2mm日降雨量总和......", "√总和计算完成，大于2mm日降雨量总和=43",
            "-开始逐日计算年径流总量控制率......", "-逐日计算已经完成100.00%", "√逐日计算年净流控制总量完成",
            "-正在把逐日计算的数据输出到WORD......", "√把逐日计算的数据输出到WORD成功",
            "-正在把标准数据输出到WORD......", "√把标准数据输出到WORD成功"};
        QCOMPARE(listener.lines, log);
        QCOMPARE(listener.steps, 10); // the opening, six report steps and the calculation's four

        const QStringList paragraphs = savedParagraphs(report.tmpfile());
        QVERIFY(!paragraphs.join('\n').contains("[*"));
        QCOMPARE(section(paragraphs, "1、输入降雨量日值原始数据，共5条：", "2、"),
                 (QStringList{"30", "3", "1.5", "5", "5.0", "", ""}));
        QVERIFY(paragraphs.contains("2、删除小于等于2 mm的降雨事件，剩余4条："));
        QCOMPARE(section(paragraphs, "3、将降雨量日值按雨量由小到大进行排序：", "4、"),
                 (QStringList{"3", "5", "5.0", "30", "", ""}));
        QCOMPARE(section(paragraphs, "4、逐日计算年径流总量控制率：", "计算标准数据"),
                 (QStringList{formulaHeading(), "3:(0+12)/43×100%=27.91%", "5:(3+15)/43×100%=41.86%",
                              "5:(3+15)/43×100%=41.86%", "30:(13+30)/43×100%=100.00%", "", ""}));
        QCOMPARE(section(paragraphs, "情况三，如果标准控制率大于计算结果的最大控制率，那就取计算结果中最大控制率的点和最近的不同控制率的点做计算",
                         "never").constFirst(),
                 "日降雨量(mm),年径流总量控制率(%)");
    }

    void stoppedRunKeepsTheLaterPlaceholders()
    {
        RecordingListener listener;
        FakeDesktop desktop;
        CalculationReport report(listener, '.', desktop.shell(), m_temp.path());
        QVERIFY(report.open());
        calculate(report, listener, true);
        QVERIFY(report.finish());
        const QString text = savedParagraphs(report.tmpfile()).join('\n');
        QCOMPARE(text.count("[*"), 2);
        QVERIFY(text.contains(dailyTablePlaceholder()));
        QVERIFY(text.contains(standardTablePlaceholder()));
        QVERIFY(!text.contains(formulaHeading()));
    }

    // Without a program the report is written all the same, saved where asked as a document,
    // and no file is made for the desktop.
    void noProgramSavesWhereAsked()
    {
        QTemporaryDir folder;
        RecordingListener listener;
        FakeDesktop desktop;
        desktop.hasProgram = false;
        CalculationReport report(listener, '.', desktop.shell(), folder.path());
        QVERIFY(report.open());
        QVERIFY(report.isActive());
        QVERIFY(!report.hasProgram());
        QCOMPARE(listener.lines, QStringList{"-正在打开WORD......"});
        QCOMPARE(listener.steps, 0);
        calculate(report, listener, false);
        QVERIFY(!report.finish());
        QVERIFY(desktop.opened.isEmpty());
        QVERIFY(report.tmpfile().isEmpty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 0);

        QTemporaryDir target;
        const QString path = target.filePath("报告.docx");
        report.saveAs(path);
        const QByteArray saved = readFile(path);
        QVERIFY(readPackagePart(saved, "[Content_Types].xml").contains("wordprocessingml.document.main+xml"));
        const QStringList paragraphs = savedParagraphs(path);
        QVERIFY(paragraphs.contains("3:(0+12)/43×100%=27.91%"));
        QVERIFY(!paragraphs.join('\n').contains("[*"));
    }

    void failureShowsTheBoxThenLogs()
    {
        RecordingListener listener;
        listener.log("-正在打开WORD......", false);
        qsizetype linesWhileShown = -1;
        reportOpenFailed([&] { linesWhileShown = listener.lines.size(); }, listener);
        QCOMPARE(linesWhileShown, 1);
        QCOMPARE(listener.lines, (QStringList{"-正在打开WORD......", "×打开WORD失败"}));
    }

    // The desktop cannot open it, or it cannot be written: false, and no file stays.
    void finishFailures()
    {
        QTemporaryDir folder;
        RecordingListener listener;
        FakeDesktop desktop;
        desktop.opens = false;
        CalculationReport report(listener, '.', desktop.shell(), folder.path());
        QVERIFY(report.open());
        QVERIFY(!report.finish());
        QCOMPARE(desktop.opened, QStringList{report.tmpfile()});
        QVERIFY(!QFile::exists(report.tmpfile()));

        CalculationReport unsaved(listener, '.', desktop.shell(), folder.path() + "/missing");
        QVERIFY(unsaved.open());
        QVERIFY(!unsaved.finish());
        QVERIFY2(listener.lines.constLast().startsWith("×Cannot create file"), qPrintable(listener.lines.constLast()));
        QCOMPARE(desktop.opened.size(), 1);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestCalculationReport)
#include "tst_calculationreport.moc"
