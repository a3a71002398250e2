/*
 * Drives the chart of a real main window with clicks, keys and dialog answers: the read-out, the
 * demo walk, saving as a picture and reading off a typed value. The curve tests show the window,
 * load or generate rainfall, calculate, then act and compare what the chart and its panel report.
 * init() resets the fake desktop and the settings before each test function and data row, while
 * the file folder and the progress controller are shared by the whole run. Dialog answers are
 * registered before the action that opens the dialog, because the checks after it expect the
 * dialog to be finished.
 */
#include "core/rainunit.h"
#include "controls.h"
#include "modalanswer.h"
#include "windowdriver.h"
#include "windowtest.h"
#include "chart/curvechart.h"
#include "chart/readoutpanel.h"
#include "ui/mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractItemView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace pluvex;

class TestChartCommands : public WindowTest
{
    Q_OBJECT

private:
    // Shells made from it keep its address, so it is a member that outlives the windows local to
    // each test.
    FakeDesktop desktop;

    // Clicks the middle of the row's first cell with a real mouse event. The row is scrolled into
    // view first, since the rectangle of a row out of view lies outside the viewport that receives
    // the click.
    static void clickRow(MainWindow &window, int row)
    {
        auto *grid = child<QAbstractItemView>(window, "StringGrid1");
        const QModelIndex index = grid->model()->index(row, 0);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }

    // The rainfall of the point read out, or NaN when none is.
    static double readRainfall(MainWindow &window)
    {
        auto *chart = child<CurveChart>(window, "Chart1");
        return chart->hoverIndex() < 0 ? qQNaN() : chart->points().at(chart->hoverIndex()).x();
    }

    // A hidden panel gives an empty string, so the tests take an empty result to mean that nothing
    // is read out.
    static QString readout(MainWindow &window)
    {
        auto *panel = child<CurveChart>(window, "Chart1")->readoutPanel();
        return panel->isVisible() ? panel->text() : QString();
    }

    // Finds the result by its text, not its number: "5" would not match "5.0". Among equal days
    // the first one counts, and an unknown rainfall gives an empty string.
    static QString rateOf(const MainWindow &window, const QString &rainfall)
    {
        const CalculationResult &results = window.document().result();
        for (qsizetype i = 0; i < results.count(); ++i) {
            if (results.name(i) == rainfall)
                return valueText(results, i, QLatin1Char('.'));
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void init()
    {
        // Empties the list of opened files and sets hasPrograms back to true, so that a test which
        // cleared it does not affect the next.
        desktop = FakeDesktop();
        forgetSettings();
    }

    void menuItems()
    {
        TestWindow window(progress);
        const QList<QAction *> items = child<QMenu>(window, "PopupMenu1")->actions();
        QStringList captions;
        QList<int> tags;
        for (const QAction *item : items) {
            captions.append(item->isSeparator() ? "-" : item->text());
            // An item without data gives 0, as separators do. The picture items carry 1 to 5,
            // which savePicture() uses to find the expected file type.
            tags.append(item->data().toInt());
        }
        QCOMPARE(captions, (QStringList{"动态演示", "-", "保存图片（EMF格式）", "保存图片（WMF格式）", "保存图片（BMP格式）", "-",
                                        "保存图片（PNG格式）", "保存图片（SVG格式）", "-", "调蓄容积计算…", "年份的影响…"}));
        QCOMPARE(tags, (QList<int>{0, 0, 1, 2, 3, 0, 4, 5, 0, 0, 0}));
    }

    // The middle point after a calculation, then the grid's clicks: the header row changes
    // nothing, an uncharted row is read off where it lies, a charted row reads its point, a row
    // that is not a number shows the conversion error and changes nothing.
    void readoutFromCalculationAndGrid()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "rain.txt", "5\n1\n8\n3.5\n3\n5\n"));
        calculate(window);
        // Results 3, 3.5, 5, 5, 8 chart as 3, 5 and 8; the middle one is read out.
        QCOMPARE(child<CurveChart>(window, "Chart1")->points().size(), 3);
        QCOMPARE(readRainfall(window), 5.0);
        QCOMPARE(readout(window), "日降雨量(mm):5\n年径流总量控制率: " + rateOf(window, "5"));

        clickRow(window, 0);
        QCOMPARE(readRainfall(window), 5.0);
        // The rows are sorted with the header at 0: 3, 3.5, 5, 5, 8. Row 2 is therefore 3.5 and
        // row 5 is 8.
        clickRow(window, 2); // 3.5 shares its whole millimetre with 3
        // The read-out lies between charted points, so hoverIndex() is negative and the helper
        // gives NaN. NaN equals nothing, itself included, hence qIsNaN instead of a comparison.
        QVERIFY(qIsNaN(readRainfall(window)));
        QCOMPARE(child<CurveChart>(window, "Chart1")->readoutPoint()->x(), 3.5);
        clickRow(window, 5);
        QCOMPARE(readRainfall(window), 8.0);
        QCOMPARE(readout(window), "日降雨量(mm):8\n年径流总量控制率: " + rateOf(window, "8"));

        // The mouse over a point reads it out; over empty space it hides the read-out.
        auto *chart = child<CurveChart>(window, "Chart1");
        QTest::mouseMove(chart->viewport(), chart->pointPosition(chart->locateX(3)));
        QTRY_COMPARE(readout(window), "日降雨量(mm):3\n年径流总量控制率: " + rateOf(window, "3"));
        // Three pixels in from the top right corner, away from the points of the curve.
        QTest::mouseMove(chart->viewport(), QPoint(chart->width() - 3, 3));
        QTRY_VERIFY(readout(window).isEmpty());
        clickRow(window, 5);

        // New data clear the curve and its read-out.
        loadRainfallFile(window, writeTestFile(dir, "words.txt", "3\nabc\n"));
        QVERIFY(qIsNaN(readRainfall(window)));
        QVERIFY(readout(window).isEmpty());
        QString error;
        onErrorBox(&error);
        // The new data are shown in file order under the header, so row 2 is "abc".
        clickRow(window, 2);
        QCOMPARE(error, QString("'abc' is not a valid floating point value"));
    }

    // The first calculation puts up a read-out, so that the second has something to remove. Its
    // days, 1, 2 and 0.5 mm, are all at or below the 2 mm limit, which leaves no point to chart
    // and no middle one to read.
    void emptyCurveReadsNothing()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "rain.txt", "5\n8\n"));
        calculate(window);
        QVERIFY(!readout(window).isEmpty());
        loadRainfallFile(window, writeTestFile(dir, "dry.txt", "1\n2\n0.5\n"));
        calculate(window);
        auto *chart = child<CurveChart>(window, "Chart1");
        QVERIFY(chart->points().isEmpty());
        QCOMPARE(chart->hoverIndex(), -1);
        QVERIFY(readout(window).isEmpty());
    }

    // A walk visits the charted points up to the last one; a second press or a calculation
    // taken in during the walk stops it; every way out leaves the next press to start a walk.
    void demoWalkAndItsStops()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "rain.txt", "2.3\n2.5\n3.1\n3.1\n4.0\n"));
        calculate(window);
        auto *demo = child<QPushButton>(window, "ButtonDemo");
        // One point stands for each whole millimetre: 2.5 falls in with 2.3 and the second 3.1
        // with the first. The curve is 2.3, 3.1 and 4.0, with 3.1 in the middle.
        QCOMPARE(readRainfall(window), 3.1);

        demo->click();
        waitForWalk(window);
        QCOMPARE(readRainfall(window), 4.0);
        QCOMPARE(readout(window).section('\n', 0, 0), QString("日降雨量(mm):4"));
        QVERIFY(window.demoStopSign());

        // Queued before the walk starts, so the second press arrives as soon as events are
        // handled, while the walk is still at its first point, 2.3.
        QTimer::singleShot(0, demo, &QPushButton::click);
        demo->click();
        waitForWalk(window);
        QCOMPARE(readRainfall(window), 2.3);
        QVERIFY(window.demoStopSign());

        // The calculation reads out the middle point; the walk goes no further.
        waitForCalculation(window, [&window] {
            // The press is queued first and the walk started from the menu after it, so the
            // calculation begins during the walk. A walk that carried on would end at 4.0 instead
            // of 3.1.
            QTimer::singleShot(0, child<QPushButton>(window, "ButtonStartCalc"), &QPushButton::click);
            child<QAction>(window, "MenuDemo")->trigger();
        });
        QCOMPARE(readRainfall(window), 3.1);
        QVERIFY(window.demoStopSign());

        // After being stopped by a calculation, the button must start a new walk at the first
        // press, and this one runs to the last point.
        demo->click();
        waitForWalk(window);
        QCOMPARE(readRainfall(window), 4.0);
    }

    // The calculation reads out the middle point, 5. Finding 3 after the close shows that the walk
    // had begun, and that it did not run on to 7.
    void closingDuringAWalk()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "rain.txt", "3\n4\n5\n6\n7\n"));
        calculate(window);
        child<QPushButton>(window, "ButtonDemo")->click();
        window.close();
        QVERIFY(!window.isVisible());
        QVERIFY(window.demoStopSign());
        QCOMPARE(readRainfall(window), 3.0);
    }

    // Each row names a menu item, what is done in its dialog, and the file expected. A negative
    // magicOffset means that the signature may stand anywhere in the file.
    void savePicture_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("typed");       // empty: the proposed name
        QTest::addColumn<QString>("switchedType"); // a file type picked in the dialog, if any
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("magic");
        QTest::addColumn<int>("magicOffset");

        QTest::newRow("EMF, typed name without extension")
            << "Menu_Saveas" << "曲线" << "" << "曲线.emf" << QByteArray(" EMF") << 40;
        QTest::newRow("WMF, proposed name") << "WMF1" << "" << "" << "年径流总量控制率计算结果.wmf"
                                            << QByteArray("\xd7\xcd\xc6\x9a") << 0;
        // The item decides the format: a typed extension of another type is replaced, not kept or
        // added to.
        QTest::newRow("BMP, typed .png") << "BMP1" << "曲线.png" << "" << "曲线.bmp" << QByteArray("BM") << 0;
        // Switching the dialog to bitmaps changes neither the extension nor the contents; the file
        // stays an EMF.
        QTest::newRow("EMF, dialog switched to bitmaps")
            << "Menu_Saveas" << "图" << "位图文件 (*.bmp)" << "图.emf" << QByteArray(" EMF") << 40;
        // The dot belongs to the folder. Taking ".old/曲线" for an extension would put the file in
        // the wrong place.
        QTest::newRow("WMF, folder with a dot") << "WMF1" << "data.old/曲线" << "" << "data.old/曲线.wmf"
                                                << QByteArray("\xd7\xcd\xc6\x9a") << 0;
        // The typed name equals the extension but has no dot, so the extension must still be
        // added.
        QTest::newRow("PNG") << "PNG1" << "png" << "" << "png.png" << QByteArray("\x89PNG") << 0;
        QTest::newRow("SVG") << "SVG1" << "" << "" << "年径流总量控制率计算结果.svg" << QByteArray("<svg") << -1;
    }

    // The dialog offers the item's file type and name; the file gets the item's extension
    // and format, at the chart's size on the screen, and is then opened.
    void savePicture()
    {
        QFETCH(QString, item);
        QFETCH(QString, typed);
        QFETCH(QString, switchedType);
        QFETCH(QString, written);
        QFETCH(QByteArray, magic);
        QFETCH(int, magicOffset);
        // A new folder for each row, so no earlier file can bring up the question about
        // overwriting.
        QTemporaryDir target;
        QVERIFY(QDir(target.path()).mkdir("data.old"));
        TestWindow window(progress);
        window.setDocumentShell(desktop.shell());
        QVERIFY(showAndWait(window));
        QAction *action = child<QAction>(window, qPrintable(item));

        onNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            // A failed check in this lambda leaves only the lambda; the test function itself goes
            // on after the trigger.
            QVERIFY(dialog);
            const int kind = action->data().toInt();
            // The tags count from 1 and the filters from 0: the BMP item, tag 3, expects the
            // filter at index 2.
            QCOMPARE(dialog->selectedNameFilter(), dialog->nameFilters().at(kind - 1));
            // Takes the extension from the expected file, so "曲线.emf" leads to the standard name
            // with ".emf".
            const QString proposed = "年径流总量控制率计算结果" + QFileInfo(written).suffix().prepend('.');
            QCOMPARE(child<QLineEdit>(*dialog, "fileNameEdit")->text(), proposed);
            QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
            if (!switchedType.isEmpty())
                dialog->selectNameFilter(switchedType);
            acceptFile(dialog, target.filePath(typed.isEmpty() ? proposed : typed));
        });
        action->trigger();

        const QString path = target.filePath(written);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = file.readAll();
        if (magicOffset < 0)
            QVERIFY(bytes.contains(magic));
        else
            QCOMPARE(bytes.mid(magicOffset, magic.size()), magic);
        // The size in pixels is compared for the two bitmap formats only; the vector formats are
        // checked by their signature.
        if (item == "BMP1" || item == "PNG1")
            QCOMPARE(QImage::fromData(bytes).size(), child<CurveChart>(window, "Chart1")->size());
        QCOMPARE(desktop.opened, QStringList{path});
    }

    void cancelledSaveWritesNothing()
    {
        QTemporaryDir target;
        TestWindow window(progress);
        window.setDocumentShell(desktop.shell());
        QVERIFY(showAndWait(window));
        onNextModal([&](QWidget *modal) {
            // Moves the dialog to the empty folder before cancelling, so that a file written there
            // in spite of the cancel would be found.
            qobject_cast<QFileDialog *>(modal)->setDirectory(target.path());
            qobject_cast<QFileDialog *>(modal)->reject();
        });
        child<QAction>(window, "BMP1")->trigger();
        QVERIFY(QDir(target.path()).isEmpty());
        QVERIFY(desktop.opened.isEmpty());
    }

    void failedSaveShowsTheErrorAndOpensNothing()
    {
        TestWindow window(progress);
        window.setDocumentShell(desktop.shell());
        QVERIFY(showAndWait(window));
        QString error;
        onNextModal([&error](QWidget *chooser) {
            // Must be registered before the chooser is accepted, because accepting leads to the
            // failed save and its error box. The typed name has no extension, yet the message is
            // expected to name chart.emf.
            onErrorBox(&error);
            acceptFile(chooser, "/nonexistent-folder/chart");
        });
        child<QAction>(window, "Menu_Saveas")->trigger();
        QVERIFY2(error.startsWith("Cannot create file \"/nonexistent-folder/chart.emf\". "), qPrintable(error));
        QVERIFY(desktop.opened.isEmpty());
    }

    // A saved picture that the desktop has no program for is announced, not silently kept.
    void pictureWithoutAViewer()
    {
        QTemporaryDir target;
        desktop.hasPrograms = false;
        TestWindow window(progress);
        window.setDocumentShell(desktop.shell());
        QVERIFY(showAndWait(window));
        QString message;
        onNextModal([&](QWidget *chooser) {
            // The inner answer waits for the box that follows the save, so it is set up while the
            // chooser is still open.
            onNextModal([&message](QWidget *box) {
                auto *information = qobject_cast<QMessageBox *>(box);
                QVERIFY(information);
                QCOMPARE(information->icon(), QMessageBox::Information);
                message = information->text();
                information->button(QMessageBox::Ok)->click();
            });
            acceptFile(chooser, target.filePath("曲线"));
        });
        child<QAction>(window, "WMF1")->trigger();
        // The message must tell the user both where the picture is and which type lacks a program.
        QVERIFY2(message.contains(target.filePath("曲线.wmf")) && message.contains("WMF"), qPrintable(message));
        QVERIFY(QFileInfo::exists(target.filePath("曲线.wmf")));
        QVERIFY(desktop.opened.isEmpty());
    }

    // Each step of the walk stays in view for about 30 ms; a press still stops it at once.
    void demoStepsCanBeWatched()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        QString rain;
        // The 40 days from 3 to 42 mm are all above the limit and each has a whole millimetre to
        // itself, so each becomes a point of the walk.
        for (int mm = 3; mm <= 42; ++mm)
            rain += QString::number(mm) + '\n';
        loadRainfallFile(window, writeTestFile(dir, "rain.txt", rain.toUtf8()));
        calculate(window);
        auto *demo = child<QPushButton>(window, "ButtonDemo");
        QElapsedTimer walk;
        // Started before the press so that the first step is included. The bound below comes to
        // 1080 ms, a tenth less than 40 steps of 30 ms.
        walk.start();
        demo->click();
        waitForWalk(window);
        // 40 points: at least 1.2 s, with room for a coarse clock.
        QVERIFY2(walk.elapsed() >= 40 * 30 * 9 / 10, qPrintable(QString::number(walk.elapsed())));
        QCOMPARE(readRainfall(window), 42.0);

        // At about 30 ms a step, 200 ms is some six steps into the walk, far from its fortieth
        // point.
        QTimer::singleShot(200, demo, &QPushButton::click);
        demo->click();
        waitForWalk(window);
        QVERIFY(readRainfall(window) < 42);
        QVERIFY(window.demoStopSign());
    }

    // A typed rate reads off the standard table's rainfall, a typed rainfall its rate; the
    // point is marked on the chart.
    void readOff()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        auto *edit = child<QLineEdit>(window, "EditReadOff");
        auto *kind = child<QComboBox>(window, "ComboReadOff");
        auto *answer = child<QLabel>(window, "LabelReadOff");
        // Nothing can be read off until there is a curve, so the field starts disabled.
        QVERIFY(!edit->isEnabled());
        // Accepts the maximum that the dialog proposes. The generated data are in tenths of a
        // millimetre, which is why the texts below say 0.1mm.
        onNextModal([](QWidget *input) {
            child<QPushButton>(*input, "ButtonOK")->click();
        });
        child<QPushButton>(window, "ButtonMakeRandomData")->click();
        calculate(window);
        // The shortcut reaches the field only in an active window, and the input dialog had taken
        // the activation.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Ctrl+R goes to the field, as its hint says.
        QVERIFY(edit->toolTip().endsWith("\n快捷键：Ctrl+R"));
        QTest::keySequence(&window, QKeySequence("Ctrl+R"));
        QTRY_VERIFY(edit->hasFocus());
        // Selecting everything first makes the typed text replace the previous value; Return then
        // submits it.
        const auto readOff = [edit](const QString &typed) {
            edit->selectAll();
            QTest::keyClicks(edit, typed);
            QTest::keyClick(edit, Qt::Key_Return);
        };

        const QStringList table = standardTableLines(window.document().standardTable(), QLatin1Char('.'));
        // One leading line and the 19 rates from 5 to 95: rate 5 is at index 1 and rate 95 at
        // index 19.
        QCOMPARE(table.size(), 20);
        for (int rate = 5; rate <= 95; rate += 5) {
            readOff(QString::number(rate));
            QCOMPARE(answer->text(), "设计降雨量(0.1mm)：" + table.at(rate / 5).section(',', 0, 0));
        }
        auto *chart = child<CurveChart>(window, "Chart1");
        // The marked position comes from the table and is not one of the charted points, so no
        // point counts as hovered. The loop's last rate, 95, is still marked.
        QCOMPARE(chart->hoverIndex(), -1);
        QCOMPARE(chart->readoutPoint()->y(), 95.0);
        QVERIFY(chart->readoutPanel()->isVisible());

        // Changing what is typed clears the old answer, which would otherwise stand beside the
        // wrong kind of value.
        kind->setCurrentIndex(1);
        QVERIFY(answer->text().isEmpty());
        // In tenths of a millimetre, so this is a day of 20 mm.
        readOff("200");
        QVERIFY2(answer->text().startsWith("年径流总量控制率：") && answer->text().endsWith('%'), qPrintable(answer->text()));
        QCOMPARE(chart->readoutPoint()->x(), 200.0);
        QCOMPARE(chart->readoutPanel()->text().section('\n', 0, 0), QString("日降雨量(0.1mm):200.00"));

        QString error;
        // Set before the value is entered, since Return itself brings up the error box.
        onErrorBox(&error);
        readOff("-5");
        QCOMPARE(error, QString("请输入不小于0的日降雨量，例如30"));
    }
};

QTEST_MAIN(TestChartCommands)
#include "tst_chartcommands.moc"
