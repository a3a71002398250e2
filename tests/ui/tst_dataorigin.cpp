#include "controls.h"
#include "modalanswer.h"
#include "progress/progresswindow.h"
#include "stationfiles.h"
#include "ui/originline.h"
#include "ui/mainwindow.h"
#include "ui/usersettings.h"
#include "windowdriver.h"
#include "windowtest.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace pluvex;

namespace {

// The whole line under the chart, however much of it fits.
QString origin(QWidget &window)
{
    return child<OriginLine>(window, "PanelOrigin")->text();
}

QLabel *qualityLink(QWidget &window)
{
    return child<QLabel>(window, "LabelQuality");
}

// Answers the next message box with OK and hands its text on.
void onMessage(QString *text)
{
    onNextModal([text](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        *text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

// Loads a station file or folder through 载入数据: picks row `row` of the station dialog and
// hands on the dialog's rows (cells joined by blanks) and the quality summary shown after it.
void loadStation(QWidget &window, const QString &path, int row, QStringList *rows, QString *quality)
{
    loadRainfallFile(window, path, 0, [=] {
        onNextModal([=](QWidget *modal) {
            auto *table = child<QTableWidget>(*modal, "stationTable");
            for (int r = 0; r < table->rowCount(); ++r) {
                QStringList cells;
                for (int column = 0; column < table->columnCount(); ++column)
                    cells.append(table->item(r, column)->text());
                rows->append(cells.join(' '));
            }
            table->selectRow(row);
            onMessage(quality);
            static_cast<QDialog *>(modal)->accept();
        });
    });
    QTRY_VERIFY(!quality->isEmpty());
}

} // namespace

// The line under the chart that names the data in the grid, and the station dialog's names.
class TstDataOrigin : public WindowTest
{
    Q_OBJECT

private:

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
    }

    void init() { forgetSettings(); }

    // The file, the number of values and their unit, kept through a calculation and an
    // abandoned load, replaced by the next data.
    void fileAndGeneratedData()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        // Before any data, the line says which inputs are read.
        QCOMPARE(origin(window), QString("可载入：每行一个日降雨量的文本文件，或气象站日值数据（全国逐月降水文件、数据网站CSV，文件或文件夹）"));
        const QString path = writeTestFile(dir, "雨量 1991.txt", "5\n\n1\n8\n3.5\n");
        loadRainfallFile(window, path, 1);
        QTRY_COMPARE(origin(window), "数据：雨量 1991.txt，4个日降雨量(0.1mm)");
        QVERIFY(child<QLabel>(window, "LabelOrigin")->toolTip().endsWith(QDir::toNativeSeparators(path)));
        QVERIFY(!qualityLink(window)->isVisible());

        calculate(window);
        QVERIFY(window.document().isCalculated());
        // The unit dialog closed without 确定.
        onNextModal([](QWidget *options) { static_cast<QDialog *>(options)->reject(); });
        child<QPushButton>(window, "buttonLoadData")->click();
        QCOMPARE(origin(window), "数据：雨量 1991.txt，4个日降雨量(0.1mm)");

        onNextModal([](QWidget *input) {
            child<QLineEdit>(*input, "EditInput")->setText("300");
            child<QPushButton>(*input, "ButtonOK")->click();
        });
        child<QPushButton>(window, "ButtonMakeRandomData")->click();
        QCOMPARE(origin(window), QString("数据：随机测试数据，%1个日降雨量(0.1mm)").arg(window.document().series().count()));
    }

    // A station's number and years; its quality summary can be shown again from the line; the
    // folder of the load leads the next file dialogs, as a data file's folder does.
    void stationFolder()
    {
        const QString folder = dir.filePath("stations");
        writeStationFolder(folder);
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        QStringList rows;
        QString quality;
        CHECKED(loadStation(window, folder, 0, &rows, &quality));
        QCOMPARE(origin(window), "数据：区站号54511，1991–1992年，7个日降雨量(mm)");
        QVERIFY(child<QLabel>(window, "LabelOrigin")->toolTip().endsWith(QDir::toNativeSeparators(folder)));
        QCOMPARE(usersettings::lastFolder(), dir.path());
        // The save dialog starts there too, and proposes the station's number.
        calculate(window);
        QString savedIn;
        QString proposed;
        onNextModal([&](QWidget *chooser) {
            savedIn = qobject_cast<QFileDialog *>(chooser)->directory().absolutePath();
            proposed = child<QLineEdit>(*chooser, "fileNameEdit")->text();
            qobject_cast<QDialog *>(chooser)->reject();
        });
        child<QPushButton>(window, "ButtonOutputAllData")->click();
        QCOMPARE(savedIn, dir.path());
        QCOMPARE(proposed, QString("54511-全部数据.csv"));

        QLabel *link = qualityLink(window);
        QVERIFY(link->isVisible());
        QString again;
        onMessage(&again);
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, link->height() / 2));
        QTRY_COMPARE(again, quality);

        // A plain file afterwards has no summary to show.
        loadRainfallFile(window, writeTestFile(dir, "plain.txt", "5\n"));
        QTRY_COMPARE(origin(window), "数据：plain.txt，1个日降雨量(mm)");
        QVERIFY(!link->isVisible());
    }

    // The portal's CSV may name its stations and give their position in degrees: the dialog
    // shows both, the line the name.
    void portalNamesAndPositions()
    {
        const QString path = dir.filePath("portal.csv");
        writeBytes(path, "Station_Id_C,Station_Name,Lat,Lon,Year,Mon,Day,PRE_Time_2020\r\n"
                         "54511,北京,39.8,116.4667,1991,1,1,16.4\r\n"
                         "54511,北京,39.8,116.4667,1991,1,2,0\r\n"
                         "57494,\"武汉\",30.6,114.05,1991,1,1,3.5\r\n");
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        QStringList rows;
        QString quality;
        CHECKED(loadStation(window, path, 1, &rows, &quality));
        QCOMPARE(rows,
                 (QStringList{"54511 北京 39.80 116.47 1991–1991 2 363", "57494 武汉 30.60 114.05 1991–1991 1 364"}));
        QCOMPARE(origin(window), "数据：区站号57494 武汉，1991–1991年，1个日降雨量(mm)");
        QCOMPARE(usersettings::lastFolder(), dir.path());
    }
};

QTEST_MAIN(TstDataOrigin)
#include "tst_dataorigin.moc"
