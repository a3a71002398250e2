/*
 * Drives the main window through loading rainfall data from a station folder or a plain file, and
 * checks what the document, grid, chart and volume dialog show afterwards. The tests share one
 * temporary folder, which is given its station files before the first test runs. A dialog's answer
 * is registered before the action that opens the dialog, and answers nest when one dialog leads to
 * another. The checks then compare the document and the visible texts with fixed values or with
 * copies taken earlier.
 */
#include "controls.h"
#include "core/rainunit.h"
#include "modalanswer.h"
#include "stationfiles.h"
#include "chart/curvechart.h"
#include "chart/readoutpanel.h"
#include "ui/mainwindow.h"
#include "ui/rainfalldocument.h"
#include "windowdriver.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace pluvex;

namespace {

// Answers the next message box with the button of the given text (its OK button when the
// text is empty) and hands its text on.
void onMessageBox(const QString &button, QString *text)
{
    // The text pointer is captured as it is and written only when the box appears, so the caller's
    // string must still exist then.
    onNextModal([button, text](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        *text = box->text();
        if (button.isEmpty()) {
            box->button(QMessageBox::Ok)->click();
            return;
        }
        // The whole button text is compared, so a caption that gains a mnemonic or a space no
        // longer matches and ends in the failure below.
        for (QAbstractButton *candidate : box->buttons()) {
            if (candidate->text() == button) {
                candidate->click();
                return;
            }
        }
        QFAIL(qPrintable("no button " + button));
    });
}

} // namespace

class TstStationLoad : public WindowTest
{
    Q_OBJECT

private slots:
    // Runs once before the tests, so the same station folder serves each of them.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        writeStationFolder(dir.filePath("stations"));
    }

    void stationDialogLoadsTheChosenSeries()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        QStringList shown;
        QString quality;
        // The folder is picked in the file chooser; no unit is asked: station data are in
        // millimetres.
        loadRainfallFile(window, dir.filePath("stations"), 1, [&] {
            onNextModal([&](QWidget *modal) {
                auto *table = child<QTableWidget>(*modal, "stationTable");
                for (int row = 0; row < table->rowCount(); ++row) {
                    QStringList cells;
                    for (int column = 0; column < table->columnCount(); ++column)
                        cells.append(table->item(row, column)->text());
                    shown.append(cells.join(' '));
                }
                // Rows count from 0, so this is station 57494, the one named in the quality
                // message checked below. The year fields are read after the selection because they
                // are expected to show that station's years.
                table->selectRow(1);
                QCOMPARE(child<QSpinBox>(*modal, "firstYear")->value(), 1991);
                QCOMPARE(child<QSpinBox>(*modal, "lastYear")->value(), 1992);
                // Raising the first year to 1992 leaves a single year of 1991–1992, hence
                // “1992–1992年，共1年” in the message.
                child<QSpinBox>(*modal, "firstYear")->setValue(1992);
                // Registered before accept(), because accepting is what leads to the message box.
                onMessageBox(QString(), &quality);
                static_cast<QDialog *>(modal)->accept();
            });
        });
        // The message text doubles as the sign that loading has got as far as its report; the
        // checks below would be too early without this wait.
        QTRY_VERIFY(!quality.isEmpty());
        QCOMPARE(shown, (QStringList{"54511 39.93 116.47 1991–1992 7 722", "57494 39.93 116.47 1991–1992 3 728",
                                     "58362 39.93 116.47 1991–1991 0 365"}));
        QCOMPARE(window.document().series().lines(), QStringList{"7.7=0.00"});
        QCOMPARE(window.document().unit(), RainUnitMillimetre);
        QCOMPARE(cell(window, 0, 0), "日降雨量(mm)");
        QVERIFY2(quality.startsWith("区站号57494：1992–1992年，共1年\n读入1日，采用1日"), qPrintable(quality));

        // Cancel in the station dialog changes nothing.
        loadRainfallFile(window, dir.filePath("stations"), 1, [&] {
            onNextModal([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
        });
        // A cancelled load gives no signal to wait for, so a fixed pause gives any late change
        // time to show before the values are compared with those of the first load.
        QTest::qWait(200);
        QCOMPARE(window.document().series().lines(), QStringList{"7.7=0.00"});
        QCOMPARE(window.document().unit(), RainUnitMillimetre);
    }

    // Station data in mm, calculated, read off at 85 % and seen in the volume dialog: every
    // dialog cancelled on the way to other data leaves all of it as it was.
    void cancelledDialogsChangeNothing_data()
    {
        // The keyword picks the branch in the test below; a keyword other than generate, unit or
        // station falls into the file dialog branch.
        QTest::addColumn<QString>("cancelled");
        QTest::newRow("生成测试数据") << "generate";
        QTest::newRow("unit question") << "unit";
        QTest::newRow("station chooser") << "station";
        QTest::newRow("file dialog") << "file";
    }

    void cancelledDialogsChangeNothing()
    {
        QFETCH(QString, cancelled);
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        QString quality;
        loadRainfallFile(window, dir.filePath("stations"), 0, [&] {
            onNextModal([&](QWidget *modal) {
                onMessageBox(QString(), &quality);
                static_cast<QDialog *>(modal)->accept();
            });
        });
        QTRY_VERIFY(!quality.isEmpty());
        calculate(window);
        auto *readOff = child<QLineEdit>(window, "EditReadOff");
        readOff->setText("85");
        child<QPushButton>(window, "ButtonReadOff")->click();
        child<QAction>(window, "MenuVolume")->trigger();
        auto *volume = child<QWidget>(window, "FormVolume");
        const QString depth = child<QLabel>(*volume, "LabelRainfall")->text();
        // Makes sure a real depth is on display; otherwise the comparison at the end could match
        // two empty labels.
        QVERIFY2(depth.endsWith(" mm"), qPrintable(depth));
        volume->close();
        const RainfallDocument &document = window.document();
        // The document is held by reference and goes on changing with the window, so series, curve
        // and readout are copied here, before anything is cancelled. Comparing later with the live
        // document alone would prove nothing.
        const QStringList series = document.series().lines();
        const CurvePoints curve = document.curve();
        const QString readout = child<CurveChart>(window, "Chart1")->readoutPanel()->text();
        QVERIFY2(readout.contains("(mm)"), qPrintable(readout));

        if (cancelled == "generate") {
            generate(window, QString());
        } else {
            // The three remaining cases share the click on the load button below; this answer has
            // to be in place before it.
            onNextModal([&](QWidget *chooser) {
                if (cancelled == "unit") {
                    // The inner answer is set before the file is accepted, since the plain file is
                    // what brings up the unit question.
                    onNextModal([](QWidget *options) { options->close(); });
                    acceptFile(chooser, writeTestFile(dir, "tenths.txt", "947\n"));
                } else if (cancelled == "station") {
                    onNextModal([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
                    pickFolder(chooser, dir.filePath("stations"));
                } else {
                    // A folder typed and confirmed with Enter is opened, not loaded.
                    acceptFile(chooser, dir.filePath("stations"));
                    auto *fileDialog = qobject_cast<QFileDialog *>(chooser);
                    QVERIFY(fileDialog->isVisible());
                    QCOMPARE(fileDialog->directory(), QDir(dir.filePath("stations")));
                    // The chooser is still open after Enter, so it is dismissed here; left open it
                    // would fail the check for an active modal widget below.
                    fileDialog->reject();
                }
            });
            child<QPushButton>(window, "buttonLoadData")->click();
        }
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(document.unit(), RainUnitMillimetre);
        QCOMPARE(document.series().lines(), series);
        QCOMPARE(document.curve().points, curve.points);
        QVERIFY(document.isComplete());
        QCOMPARE(cell(window, 0, 0), "日降雨量(mm)");
        QCOMPARE(child<CurveChart>(window, "Chart1")->readoutPanel()->text(), readout);
        // The same dialog is opened again through the pointer found earlier, so this relies on
        // close() hiding the dialog and not deleting it.
        child<QAction>(window, "MenuVolume")->trigger();
        QCOMPARE(child<QLabel>(*volume, "LabelRainfall")->text(), depth);
        QCOMPARE(child<QLineEdit>(*volume, "EditTargetRate")->text(), "85");
        volume->close();
    }

    void codesInAPlainFileAskBeforeCalculating()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        // The code 32766 stands on the second of four lines, which gives “第2行，共1条” in the
        // question.
        const QString path = writeTestFile(dir, "codes.txt", "150\n32766\n300\n250\n");
        loadRainfallFile(window, path, 1);
        // The code counts as a record at loading: four lines give four records, and the question
        // comes only with the calculation.
        QTRY_COMPARE(window.document().series().count(), 4);

        QString question;
        onMessageBox("取消", &question);
        calculate(window);
        QCOMPARE(question, "警告：数据中有缺测的代码32766，不是降雨量：第2行，共1条\n\n仍要计算吗？");
        QVERIFY(!window.document().isCalculated());
        // Refusing must leave no partial result, not just an unset calculated state.
        QVERIFY(window.document().result().isEmpty());

        // The refusal is not remembered: the second run asks again and needs its own answer.
        onMessageBox("继续计算", &question);
        calculate(window);
        QVERIFY(window.document().isCalculated());
        // Going on keeps the line with the code, so the result has four entries and not three.
        QCOMPARE(window.document().result().count(), 4);
    }
};

// The test class is declared in this source file, so its moc output is included after it.
QTEST_MAIN(TstStationLoad)
#include "tst_stationload.moc"
