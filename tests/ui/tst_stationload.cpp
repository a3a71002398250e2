#include "controls.h"
#include "core/rainunit.h"
#include "modalanswer.h"
#include "stationfiles.h"
#include "ui/mainwindow.h"
#include "windowdriver.h"
#include "windowtest.h"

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
    onNextModal([button, text](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        *text = box->text();
        if (button.isEmpty()) {
            box->button(QMessageBox::Ok)->click();
            return;
        }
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
        // The folder is chosen in the file chooser with the unit dialog at 0.1 mm: the
        // station sets millimetres itself.
        loadRainfallFile(window, dir.filePath("stations"), 1, [&] {
            onNextModal([&](QWidget *modal) {
                auto *table = child<QTableWidget>(*modal, "stationTable");
                for (int row = 0; row < table->rowCount(); ++row) {
                    QStringList cells;
                    for (int column = 0; column < table->columnCount(); ++column)
                        cells.append(table->item(row, column)->text());
                    shown.append(cells.join(' '));
                }
                table->selectRow(1);
                QCOMPARE(child<QSpinBox>(*modal, "firstYear")->value(), 1991);
                QCOMPARE(child<QSpinBox>(*modal, "lastYear")->value(), 1992);
                child<QSpinBox>(*modal, "firstYear")->setValue(1992);
                onMessageBox(QString(), &quality);
                static_cast<QDialog *>(modal)->accept();
            });
        });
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
        QTest::qWait(200);
        QCOMPARE(window.document().series().lines(), QStringList{"7.7=0.00"});
        QCOMPARE(window.document().unit(), RainUnitMillimetre);
    }

    void codesInAPlainFileAskBeforeCalculating()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        const QString path = writeTestFile(dir, "codes.txt", "150\n32766\n300\n250\n");
        loadRainfallFile(window, path, 1);
        QTRY_COMPARE(window.document().series().count(), 4);

        QString question;
        onMessageBox("取消", &question);
        calculate(window);
        QCOMPARE(question, "警告：数据中有缺测的代码32766，不是降雨量：第2行，共1条\n\n仍要计算吗？");
        QVERIFY(!window.document().isCalculated());
        QVERIFY(window.document().result().isEmpty());

        onMessageBox("继续计算", &question);
        calculate(window);
        QVERIFY(window.document().isCalculated());
        QCOMPARE(window.document().result().count(), 4);
    }
};

QTEST_MAIN(TstStationLoad)
#include "tst_stationload.moc"
