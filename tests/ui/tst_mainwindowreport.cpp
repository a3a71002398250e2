/*
 * Runs calculations in the main window with the detail box ticked or not and checks what becomes
 * of the report: handed to a program, saved where the user picks, or discarded. A FakeDesktop, set
 * as the window's document shell before the calculation, takes the place of the desktop and lists
 * in `opened` the files it was handed. Dialogs are answered by handlers registered before the
 * action that raises them. The temporary folder is redirected once for the whole class, so tests
 * can look there for leftovers, and the progress lines tell which stages ran.
 */
#include "controls.h"
#include "packagereader.h"
#include "windowdriver.h"
#include "modalanswer.h"
#include "ui/mainwindow.h"
#include "windowtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace pluvex;

namespace {

// The files anywhere under `folder`.
int filesUnder(const QString &folder)
{
    int files = 0;
    // The iterator steps only after the count, so two files give 2 and an empty folder gives 0.
    // Hidden files count too; folders themselves do not.
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++files;
    return files;
}

// The lines of the first list named ListBox1 in any top-level window, at whatever depth; empty
// when there is no such list.
QStringList progressLog()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *list = top->findChild<QListWidget *>("ListBox1")) {
            QStringList lines;
            for (int i = 0; i < list->count(); ++i)
                lines.append(list->item(i)->text());
            return lines;
        }
    }
    return {};
}

} // namespace

class TstMainWindowReport : public WindowTest
{
    Q_OBJECT

    QTemporaryDir tempFolder;

private:
    static void generateAndTick(MainWindow &window, bool ticked)
    {
        // The data must be there before the calculation; the box is then set outright, so its
        // earlier state does not matter.
        generate(window, "300");
        child<QCheckBox>(window, "CheckBoxOutputDetail")->setChecked(ticked);
    }

private slots:
    void initTestCase()
    {
        // Every report goes to the temporary folder; this one goes away with the test.
        QVERIFY(dir.isValid());
        QVERIFY(tempFolder.isValid());
        // Qt takes its temporary folder from TMPDIR on Unix, so this has to come before the first
        // window writes a report. The folder itself already exists by then and lies outside the
        // redirection.
        qputenv("TMPDIR", tempFolder.path().toUtf8());
    }

    void reportFollowsTheCalculation()
    {
        TestWindow window(progress);
        FakeDesktop fake;
        window.setDocumentShell(fake.shell());
        generateAndTick(window, true);
        calculate(window);

        QCOMPARE(fake.opened.size(), 1);
        QVERIFY(fake.opened.first().endsWith(".dotx"));
        QCOMPARE(fake.opened.first(), window.reportTemplateFile());
        // Read while the window still lives, because the file goes away with it.
        QVERIFY(QFileInfo(fake.opened.first()).size() > 1000);
        const QStringList log = progressLog();
        // The report's lines at their places among the calculation's (matched by their start).
        const QStringList expectedOrder{"-正在打开WORD......",
                                        "√打开WORD成功",
                                        "√把原始数据输出到WORD成功",
                                        "√共有",
                                        "√把去掉降雨量小于等于2mm的数据输出到WORD成功",
                                        "√把排序后的数据输出到WORD成功",
                                        "√把逐日计算的数据输出到WORD成功",
                                        "√把标准数据输出到WORD成功",
                                        "√添加进表格"};
        qsizetype at = -1;
        for (const QString &line : expectedOrder) {
            qsizetype found = at + 1;
            while (found < log.size() && !log.at(found).startsWith(line))
                ++found;
            QVERIFY2(found < log.size(), qPrintable(line));
            at = found;
        }
        QVERIFY(window.document().isCalculated());
    }

    void untickedBoxMakesNoReport()
    {
        TestWindow window(progress);
        FakeDesktop fake;
        window.setDocumentShell(fake.shell());
        generateAndTick(window, false);
        calculate(window);
        QVERIFY(fake.opened.isEmpty());
        QVERIFY(window.reportTemplateFile().isEmpty());
        // Joined into one text, because contains() on the list itself would match only a line that
        // is exactly "WORD".
        QVERIFY(!progressLog().join('\n').contains("WORD"));
    }

    // No word processor: the message, then the finished report saved where the user chooses;
    // nothing is left in the temporary folder.
    void noProgramSavesTheReportWhereChosen()
    {
        TestWindow window(progress);
        FakeDesktop fake;
        fake.hasPrograms = false;
        window.setDocumentShell(fake.shell());
        const QString data = writeTestFile(dir, "rain.txt", "3\n5\n8\n12\n30\n");
        loadRainfallFile(window, data);
        child<QCheckBox>(window, "CheckBoxOutputDetail")->setChecked(true);
        QString title;
        QString text;
        QString proposed;
        // Three dialogs follow one another: the message, the offer to save, the file chooser. Each
        // handler registers the next one before it clicks, since the click is what lets the next
        // dialog open.
        onNextModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            QCOMPARE(box->icon(), QMessageBox::Information);
            title = box->windowTitle();
            text = box->text();
            // The log line comes only after the box is closed.
            QVERIFY(!progressLog().contains("×打开WORD失败"));
            onNextModal([&](QWidget *offer) {
                QCOMPARE(offer->objectName(), QString("FormReportSaving"));
                QVERIFY(!progress.isVisible());
                onNextModal([&](QWidget *chooser) {
                    proposed = qobject_cast<QFileDialog *>(chooser)->selectedFiles().value(0);
                    // The name is given without a suffix; the file is read back below as
                    // rain-report.docx.
                    acceptFile(chooser, dir.filePath("报告/rain-report"));
                });
                qobject_cast<QMessageBox *>(offer)->buttons().constFirst()->click();
            });
            box->button(QMessageBox::Ok)->click();
        });
        // The folder must exist before the calculation, since the chooser saves into it during
        // that call. mkdir() returns false for a folder that already exists, so no other test may
        // create it.
        QVERIFY(QDir(dir.path()).mkdir("报告"));
        calculate(window);
        // Both stay empty if the message never appeared, so these comparisons also prove that it
        // was shown.
        QCOMPARE(title, QString("提示"));
        QCOMPARE(text, QString("打开WORD出错，WORD没有安装或没有正确安装"));
        QVERIFY(progressLog().contains("×打开WORD失败"));
        QVERIFY(fake.opened.isEmpty());
        QCOMPARE(QFileInfo(proposed).fileName(), QString("rain-详细计算过程.docx"));
        QCOMPARE(QFileInfo(proposed).absolutePath(), QFileInfo(data).absolutePath());
        // The report saved as a document, whole: every placeholder filled.
        QFile file(dir.filePath("报告/rain-report.docx"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A .docx file is a zip package whose body text is in word/document.xml; a placeholder
        // left over would still show its opening "[*".
        const QByteArray saved = readPackagePart(file.readAll(), "word/document.xml");
        QVERIFY(saved.size() > 1000);
        QVERIFY(!saved.contains("[*"));
        QVERIFY(window.document().isCalculated());
        QVERIFY(progressLog().contains("√添加进表格"));
        QCOMPARE(filesUnder(tempFolder.path()), 0);
    }

    // Declined, the report goes; neither path leaves a file in the temporary folder.
    void noProgramDeclinedLeavesNothing()
    {
        {
            TestWindow window(progress);
            FakeDesktop fake;
            fake.hasPrograms = false;
            window.setDocumentShell(fake.shell());
            generateAndTick(window, true);
            onNextModal([](QWidget *modal) {
                // The last button declines the offer, the first one accepts it.
                onNextModal([](QWidget *offer) { qobject_cast<QMessageBox *>(offer)->buttons().constLast()->click(); });
                qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Ok)->click();
            });
            calculate(window);
            QVERIFY(window.reportTemplateFile().isEmpty());
            QCOMPARE(filesUnder(tempFolder.path()), 0);
        }
        // The report a program opened goes with the window that handed it over.
        {
            TestWindow window(progress);
            FakeDesktop fake;
            window.setDocumentShell(fake.shell());
            generateAndTick(window, true);
            calculate(window);
            // The opened report must outlast the calculation; the end of this block destroys the
            // window, and only then may the file be gone.
            QVERIFY(QFileInfo::exists(window.reportTemplateFile()));
        }
        // Folders are listed as well here, so even an empty one left behind fails the test, which
        // filesUnder() would not notice.
        QCOMPARE(QDir(tempFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 0);
    }

    void stoppedRunStillShowsTheReport()
    {
        TestWindow window(progress);
        FakeDesktop fake;
        window.setDocumentShell(fake.shell());
        generateAndTick(window, true);
        // "终止" pressed while the report is being written.
        atFirstStageOfNextRun(window, [this] { progress.stop(); });
        calculate(window);
        // Stopping cuts the later stages short, as the missing line below shows, yet the report is
        // still handed over and the result stands.
        QCOMPARE(fake.opened.size(), 1);
        QVERIFY(!progressLog().contains("√把逐日计算的数据输出到WORD成功"));
        QVERIFY(window.document().isCalculated());
    }

    void closingDuringTheReportKeepsWhatWasWritten()
    {
        TestWindow window(progress);
        // Shown first, or the check that closing hid the window would pass without any close. The
        // object itself lives on to the end of the test, so the run can finish after the close.
        window.show();
        FakeDesktop fake;
        window.setDocumentShell(fake.shell());
        generateAndTick(window, true);
        // The close box is pressed while the report is being written.
        atFirstStageOfNextRun(window, [&window] { window.close(); });
        calculate(window);
        QVERIFY(!window.isVisible());
        QCOMPARE(fake.opened.size(), 1);
        QVERIFY(QFileInfo(fake.opened.first()).size() > 1000);
    }
};

QTEST_MAIN(TstMainWindowReport)
#include "tst_mainwindowreport.moc"
