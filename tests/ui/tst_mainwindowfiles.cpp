#include "core/rainunit.h"
#include "controls.h"
#include "modalanswer.h"
#include "windowdriver.h"
#include "windowtest.h"
#include "chart/curvechart.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace pluvex;

namespace {

// Answers the unit dialog with item `unitItem` (0 mm, 1 tenths of a mm).
void answerUnit(int unitItem)
{
    onNextModal([unitItem](QWidget *options) {
        options->findChildren<QRadioButton *>().at(unitItem)->click();
        child<QPushButton>(*options, "Button1")->click();
    });
}

// Drags `path` over the window and drops it, as a file manager does.
void dropFile(QWidget &window, const QString &path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint where = window.rect().center();
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    QVERIFY(drop.isAccepted());
}

// The folder and the proposed name that the save dialog of `button` shows; it is cancelled.
QPair<QString, QString> saveDialogProposal(QWidget &window, const char *button)
{
    QPair<QString, QString> proposal;
    onNextModal([&proposal](QWidget *modal) {
        auto *chooser = qobject_cast<QFileDialog *>(modal);
        proposal = {chooser->directory().absolutePath(), child<QLineEdit>(*chooser, "fileNameEdit")->text()};
        chooser->reject();
    });
    child<QPushButton>(window, button)->click();
    return proposal;
}

} // namespace

class TstMainWindowFiles : public WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void init() { forgetSettings(); }

    // `pluvex FILE` and a dropped file both ask for the unit, then load as 载入数据 does.
    void fileFromOutside_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("command line") << false;
        QTest::newRow("dropped") << true;
    }

    void fileFromOutside()
    {
        QFETCH(bool, dropped);
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        const QString path = writeTestFile(dir, "站点.txt", "25\n31\n");
        answerUnit(1);
        if (dropped)
            CHECKED(dropFile(window, path));
        else
            window.openDataFile(path);
        QTRY_COMPARE(window.document().series().count(), 2);
        QCOMPARE(window.document().series().lines(), (QStringList{"25=0.00", "31=0.00"}));
        QCOMPARE(window.document().unit(), quint8(RainUnitTenthMillimetre));
        QVERIFY(child<QPushButton>(window, "ButtonStartCalc")->isEnabled());

        // Cancelling the unit dialog loads nothing; a file that is not there says so.
        onNextModal([](QWidget *options) { options->close(); });
        window.openDataFile(writeTestFile(dir, "other.txt", "7\n"));
        QCOMPARE(window.document().series().count(), 2);
        QString error;
        onErrorBox(&error);
        window.openDataFile(dir.filePath("missing.txt"));
        QVERIFY2(error.startsWith("Cannot open file"), qPrintable(error));
        QCOMPARE(window.document().series().count(), 2);
    }

    // The last folder, the last unit and the window's place carry over to the next run.
    void rememberedBetweenRuns()
    {
        const QString path = writeTestFile(dir, "mm.txt", "12.5\n");
        {
            TestWindow first(progress);
            QVERIFY(showAndWait(first));
            loadRainfallFile(first, path, 0);
            first.setGeometry(40, 50, 700, 500);
            QVERIFY(first.close());
        }
        TestWindow second(progress);
        QCOMPARE(second.size(), QSize(700, 500));
        QVERIFY(showAndWait(second));
        onNextModal([this, path](QWidget *chooser) {
            QCOMPARE(qobject_cast<QFileDialog *>(chooser)->directory().absolutePath(), QDir(dir.path()).absolutePath());
            onNextModal([](QWidget *options) {
                QVERIFY(options->findChildren<QRadioButton *>().at(0)->isChecked());
                options->close();
            });
            acceptFile(chooser, path);
        });
        child<QPushButton>(second, "buttonLoadData")->click();
        QVERIFY(second.document().series().isEmpty());
    }

    // Saving starts in the data file's folder; the exports propose names made from its name.
    void saveDialogsFollowTheDataFile()
    {
        QTemporaryDir elsewhere;
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(elsewhere, "雨量.txt", "3\n5\n8\n"), 0);
        calculate(window);
        const QString folder = QDir(elsewhere.path()).absolutePath();
        QCOMPARE(saveDialogProposal(window, "ButtonOutputAllData"), qMakePair(folder, QString("雨量-全部数据.csv")));
        QCOMPARE(saveDialogProposal(window, "ButtonOutputStandData"), qMakePair(folder, QString("雨量-标准数据.csv")));

        // Once a CSV file is saved elsewhere, CSV files start there, also in the next run;
        // pictures still start beside the data.
        QTemporaryDir csvFolder;
        exportTo(window, "ButtonOutputAllData", csvFolder.filePath("a.csv"));
        const QString csvPath = QDir(csvFolder.path()).absolutePath();
        QCOMPARE(saveDialogProposal(window, "ButtonOutputStandData").first, csvPath);
        QString pictureFolder;
        onNextModal([&pictureFolder](QWidget *modal) {
            pictureFolder = qobject_cast<QFileDialog *>(modal)->directory().absolutePath();
            QCOMPARE(child<QLineEdit>(*modal, "fileNameEdit")->text(), QString("雨量-年径流总量控制率计算结果.png"));
            qobject_cast<QDialog *>(modal)->reject();
        });
        child<QAction>(window, "PNG1")->trigger();
        QCOMPARE(pictureFolder, folder);
        TestWindow next(progress);
        QVERIFY(showAndWait(next));
        loadRainfallFile(next, writeTestFile(elsewhere, "雨量2.txt", "3\n5\n8\n"), 0);
        calculate(next);
        QCOMPARE(saveDialogProposal(next, "ButtonOutputAllData"), qMakePair(csvPath, QString("雨量2-全部数据.csv")));
    }
};

QTEST_MAIN(TstMainWindowFiles)
#include "tst_mainwindowfiles.moc"
