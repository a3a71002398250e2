/*
 * Works the main window as a user does, through its buttons, keys and files, and checks what the
 * grid, the chart, the document and the exported files hold afterwards. Each test makes a window
 * of its own, while the progress window and the temporary folder come from the base class. A modal
 * dialog blocks the click that opens it, so its answer is registered beforehand, and so is what
 * has to happen in the middle of a run. verifyState() compares the commands with the stage the
 * window should have reached; the small text helpers make data and results comparable as strings.
 */
#include "core/calculation.h"
#include "core/csv.h"
#include "core/rainunit.h"
#include "core/randomrainfall.h"
#include "controls.h"
#include "modalanswer.h"
#include "windowdriver.h"
#include "windowtest.h"
#include "chart/curvechart.h"
#include "chart/readoutpanel.h"
#include "ui/uitexts.h"
#include "ui/mainwindow.h"
#include "ui/rainfallgrid.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

using namespace pluvex;

namespace {

// Stopped: a calculation was stopped with no complete result before it: nothing to export or walk.
enum class RunState { NoData, DataPresent, Stopped, Calculated };

// The expected CSV texts are written as Unicode literals here, but the exported files hold GBK
// bytes, so they are converted before the comparison.
QByteArray gbk(const QString &text)
{
    QStringEncoder encoder("GBK");
    return encoder.encode(text);
}

// A file that cannot be opened gives a marker text instead of empty bytes, so a failed comparison
// tells a missing file from an empty one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

QStringList lines(const RainfallSeries &series)
{
    return series.lines();
}

// Writes a result as name=rate, such as 5=85.71%, the form the series has in the overload above.
// The decimal point is passed in, so the system's locale does not change the expected texts.
QStringList lines(const CalculationResult &result)
{
    QStringList texts;
    for (qsizetype row = 0; row < result.count(); ++row)
        texts.append(result.name(row) + '=' + valueText(result, row, QLatin1Char('.')));
    return texts;
}

// The first line is the column header. A list of one line therefore means a table without a curve,
// and an empty list means that no table was built.
QStringList tableLines(const MainWindow &window)
{
    return standardTableLines(window.document().standardTable(), QLatin1Char('.'));
}

} // namespace

// The tests share no window, only the base class's folder and progress window, so a file written
// by one test stays for the next and is overwritten when the name is used again.
class TstMainWindow : public WindowTest
{
    Q_OBJECT

private:
    // Checks the commands for a window at rest. Generating and loading are enabled in each state,
    // calculating needs data, and the exports and the demo need a complete result.
    static void verifyState(MainWindow &window, RunState state)
    {
        const bool data = state != RunState::NoData;
        // A stopped run sets the document's calculated flag as a finished one does; the two states
        // differ only in the commands that need a complete result.
        const bool calculated = state == RunState::Calculated || state == RunState::Stopped;
        const bool complete = state == RunState::Calculated;
        QVERIFY(child<QPushButton>(window, "ButtonMakeRandomData")->isEnabled());
        QVERIFY(child<QPushButton>(window, "buttonLoadData")->isEnabled());
        QCOMPARE(child<QPushButton>(window, "ButtonStartCalc")->isEnabled(), data);
        QCOMPARE(child<QCheckBox>(window, "CheckBoxOutputDetail")->isEnabled(), data);
        QCOMPARE(child<QPushButton>(window, "ButtonOutputAllData")->isEnabled(), complete);
        QCOMPARE(child<QPushButton>(window, "ButtonOutputStandData")->isEnabled(), complete);
        QCOMPARE(child<QPushButton>(window, "ButtonDemo")->isEnabled(), complete);
        QCOMPARE(window.document().isCalculated(), calculated);
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // Qt Test calls this before each test function and each data row, so a choice remembered by
    // one does not become the starting point of the next.
    void init() { forgetSettings(); }

    void startUp()
    {
        TestWindow window(progress);
        QCOMPARE(window.windowTitle(), QString("年径流总量控制率计算"));
        QCOMPARE(child<QLabel>(window, "LabelVIsitWebsite")->text(), QString("使用说明（F1）"));
        QCOMPARE(child<QLabel>(window, "LabelVersion")->text(), QString("Ver:2.02"));
        QVERIFY(showAndWait(window));
        CHECKED(verifyState(window, RunState::NoData));

        // The header counts as a row: an empty grid has one, and the first value stands in row 1.
        QCOMPARE(gridRows(window), 1);
        QCOMPARE(cell(window, 0, 0), QString("日降雨量(mm)"));
        QCOMPARE(cell(window, 0, 1), QString("年径流总量控制率(%)"));
        auto *chart = child<CurveChart>(window, "Chart1");
        QCOMPARE(chart->bottomAxisTitle(), QString("设计降雨量(mm)"));
        QCOMPARE(chart->leftAxisTitle(), QString("年径流总量控制率(%)"));
        QVERIFY(chart->chart()->title().isEmpty());
        QVERIFY(!chart->chart()->legend()->isVisible());

        // The first idle moment fits the columns to the header texts.
        auto *grid = child<RainfallGrid>(window, "StringGrid1");
        // The width changes only once the event loop is idle, hence the waiting comparison. The
        // second column is fitted in the same moment and can be compared directly.
        QTRY_COMPARE(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance("日降雨量(mm)") + 16);
        QCOMPARE(grid->columnWidth(1), grid->fontMetrics().horizontalAdvance("年径流总量控制率(%)") + 16);
        QCOMPARE(grid->rowHeight(0), 24);

        // The sizes add up: 513 for the chart and 258 for the panel leave 3 of the 774 pixels for
        // the splitter's handle, and the grid's 256 leave a pixel at each side of the panel.
        QCOMPARE(window.size(), QSize(774, 472));
        QCOMPARE(child<QWidget>(window, "PanelRight")->width(), 258);
        QCOMPARE(chart->width(), 513);
        QCOMPARE(grid->geometry(), QRect(1, 1, 256, 364));
        QCOMPARE(child<QPushButton>(window, "buttonLoadData")->geometry(), QRect(89, 371, 83, 25));
        QCOMPARE(child<QPushButton>(window, "ButtonDemo")->geometry(), QRect(172, 398, 83, 25));
        QCOMPARE(child<QCheckBox>(window, "CheckBoxOutputDetail")->geometry(), QRect(95, 429, 154, 17));
        QCOMPARE(child<QPushButton>(window, "buttonLoadData")->toolTip(),
                 QString("数据要求是30年的每日降雨量\n每日一行\n快捷键：Ctrl+O"));
        QVERIFY(!window.windowIcon().isNull());
    }

    // No window size lets one control cover another, and the web label fits its underline.
    void smallestWindow()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        // The request is far below the minimum size, so Qt stops at the minimum, which is the size
        // to be examined.
        window.resize(100, 100);
        QCoreApplication::processEvents();
        QVERIFY(window.width() > 500 && window.height() >= 300);
        QList<QWidget *> controls;
        // Only direct children share one coordinate system and must keep apart; a nested child
        // lies inside its parent by nature.
        for (QWidget *control : child<QWidget>(window, "PanelRight")->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (control->isVisible())
                controls.append(control);
        }
        // Too short a list would let the pairwise check below pass without having compared much.
        QVERIFY(controls.size() >= 9);
        for (QWidget *a : controls) {
            // A control intersects itself, so the pair of equal pointers is left out.
            for (QWidget *b : controls)
                QVERIFY2(a == b || !a->geometry().intersects(b->geometry()), qPrintable(a->objectName() + " " + b->objectName()));
        }
        auto *label = child<QLabel>(window, "LabelVIsitWebsite");
        QVERIFY(label->height() >= label->sizeHint().height());
    }

    void anchoringWhenSplitterMovesOrWindowGrows()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        auto *splitter = child<QSplitter>(window, "Splitter1");
        // 413 and 358 again make 771, the window's width less the handle: the panel gains 100
        // pixels of width here and 100 of height from the resize below.
        splitter->setSizes({413, 358});
        window.resize(774, 572);
        QCoreApplication::processEvents();
        auto *panel = child<QWidget>(window, "PanelRight");
        QCOMPARE(panel->size(), QSize(358, 572));
        QCOMPARE(child<RainfallGrid>(window, "StringGrid1")->geometry(), QRect(1, 1, 356, 464));
        QCOMPARE(child<QPushButton>(window, "ButtonMakeRandomData")->geometry(), QRect(6, 471, 83, 25));
        // QRect::right() is the last column inside the rectangle, hence the extra 1. The margin of
        // 3 is the one at the initial size: 172 + 83 - 1 = 254 = 258 - 3 - 1.
        QCOMPARE(child<QPushButton>(window, "ButtonDemo")->geometry().right(), panel->width() - 3 - 1);
        for (const char *centred : {"buttonLoadData", "ButtonOutputStandData"}) {
            const QRect place = child<QPushButton>(window, centred)->geometry();
            // The button keeps its centre at the same share of the panel: 89 + 83 / 2 = 130.5 of
            // 258 becomes about 181.1 of 358. QRect::center() rounds down to whole pixels, so half
            // a pixel is added back and a difference of one is allowed.
            QVERIFY2(qAbs(place.center().x() + 0.5 - 130.5 * 358 / 258) <= 1, centred);
        }
        // The labels keep their bottom edge 6 pixels above the panel's, however tall their font.
        QCOMPARE(child<QLabel>(window, "LabelVersion")->geometry().bottomLeft(), QPoint(190, 565));
    }

    void runStatesAndTransitions()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        // After stripping, each of these lines is empty and gives no value, so the load ends with
        // the window still in its first state.
        loadRainfallFile(window, writeTestFile(dir, "blank.txt", " \r\n\t\n\n"));
        CHECKED(verifyState(window, RunState::NoData));
        QCOMPARE(gridRows(window), 1);

        generate(window, "2000");
        CHECKED(verifyState(window, RunState::DataPresent));
        calculate(window);
        CHECKED(verifyState(window, RunState::Calculated));
        QVERIFY(cell(window, 1, 1).endsWith('%'));

        // A cancelled generation changes nothing.
        loadRainfallFile(window, writeTestFile(dir, "mm.txt", "3\n5\n"), 0);
        QCOMPARE(window.document().unit(), quint8(RainUnitMillimetre));
        calculate(window);
        CHECKED(verifyState(window, RunState::Calculated));
        // A null string stands for leaving the input dialog without confirming. An empty text is
        // another case: generation() expects it to be confirmed and to fall back to 2000.
        generate(window, QString());
        CHECKED(verifyState(window, RunState::Calculated));
        QCOMPARE(window.document().unit(), quint8(RainUnitMillimetre));
        // The rate of a depth is the rain kept when each day is capped at that depth. For 3 and 5
        // mm the cap of 3 keeps 3 + 3 of 8 mm, which is 75%.
        QCOMPARE(cell(window, 1, 1), QString("75.00%"));

        // A load after a calculation leaves no result: it belonged to other data.
        QVERIFY(!window.document().result().isEmpty());
        loadRainfallFile(window, writeTestFile(dir, "two.txt", "7\n"), 0);
        // The exports must be disabled again here; otherwise they could write the old rates beside
        // the new data.
        CHECKED(verifyState(window, RunState::DataPresent));
        QVERIFY(window.document().result().isEmpty());
    }

    void loading_data()
    {
        // unitItem is the position of the radio button and equals the unit's number in the
        // document: 0 for mm, 1 for tenths of a millimetre.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("unitItem");
        QTest::addColumn<QStringList>("raw");
        QTest::newRow("empty file") << QByteArray() << 0 << QStringList();
        // The control character is stripped like a blank, so its line counts as empty too.
        QTest::newRow("blank lines only") << QByteArray("  \r\n\t\r\n\x01\n") << 0 << QStringList();
        // A lone carriage return ends a line as well, and the last value needs no line end.
        QTest::newRow("mixed line ends")
            << QByteArray("1\r\n2\n3\r4") << 1 << QStringList{"1=0.00", "2=0.00", "3=0.00", "4=0.00"};
        QTest::newRow("blanks and controls stripped") << QByteArray("  12.5\t\n") << 0 << QStringList{"12.5=0.00"};
        // An entry is split at its first '='. This line becomes the name 12 with the value
        // "5=0.00", which the last checks of loading() find in the two columns of the grid.
        QTest::newRow("12=5 line") << QByteArray("12=5\n") << 0 << QStringList{"12=5=0.00"};
        QTest::newRow("words and ideographic spaces kept")
            << QString("雨\n\u30003\u3000\n").toUtf8() << 0 << QStringList{"雨=0.00", "\u30003\u3000=0.00"};
        // The length is given because the text contains zero bytes, at which a plain literal would
        // end. The literal is split after \xfe so that the 7 is not read as part of the escape.
        QTest::newRow("UTF-16 LE with mark") << QByteArray("\xff\xfe" "7\0\r\0\n\0" "8\0", 10) << 0
                                             << QStringList{"7=0.00", "8=0.00"};
    }

    void loading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, unitItem);
        QFETCH(QStringList, raw);
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "input.txt", bytes), unitItem);
        QCOMPARE(lines(window.document().series()), raw);
        QCOMPARE(window.document().unit(), quint8(unitItem));
        QCOMPARE(gridRows(window), raw.size() + 1);
        QCOMPARE(cell(window, 0, 0), unitItem == 0 ? QString("日降雨量(mm)") : QString("日降雨量(0.1mm)"));
        QCOMPARE(child<CurveChart>(window, "Chart1")->bottomAxisTitle(),
                 unitItem == 0 ? QString("设计降雨量(mm)") : QString("设计降雨量(0.1mm)"));
        auto *grid = child<RainfallGrid>(window, "StringGrid1");
        // The header's width plus 8 pixels counts only when it exceeds 100, the least width of the
        // column after a load.
        QCOMPARE(grid->columnWidth(0), std::max(100, grid->fontMetrics().horizontalAdvance(cell(window, 0, 0)) + 8));
        CHECKED(verifyState(window, raw.isEmpty() ? RunState::NoData : RunState::DataPresent));
        if (QTest::currentDataTag() == QByteArray("12=5 line")) {
            QCOMPARE(cell(window, 1, 0), QString("12"));
            QCOMPARE(cell(window, 1, 1), QString("5=0.00"));
        }
    }

    void abandonedLoadsChangeNothing()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "first.txt", "9\n"), 1);
        const QStringList before = lines(window.document().series());

        // Options closed by the close box: nothing changes, but the selection is kept.
        const QString second = writeTestFile(dir, "second.txt", "4\n");
        // The chooser comes first and the unit question follows from accepting the file, so the
        // inner answer is registered before acceptFile() is called.
        onNextModal([second](QWidget *chooser) {
            onNextModal([](QWidget *options) {
                // The choice is changed before the dialog is closed. The document must keep tenths
                // all the same, and only the next opening of the dialog shows the new choice.
                options->findChildren<QRadioButton *>().at(0)->click();
                options->close();
            });
            acceptFile(chooser, second);
        });
        child<QPushButton>(window, "buttonLoadData")->click();
        QCOMPARE(window.document().unit(), quint8(RainUnitTenthMillimetre));
        QCOMPARE(lines(window.document().series()), before);
        onNextModal([second](QWidget *chooser) {
            onNextModal([](QWidget *options) {
                QVERIFY(options->findChildren<QRadioButton *>().at(0)->isChecked());
                options->close();
            });
            acceptFile(chooser, second);
        });
        child<QPushButton>(window, "buttonLoadData")->click();

        // The chooser cancelled: nothing is asked and nothing changes.
        onNextModal([](QWidget *chooser) { qobject_cast<QDialog *>(chooser)->reject(); });
        child<QPushButton>(window, "buttonLoadData")->click();
        QCOMPARE(window.document().unit(), quint8(RainUnitTenthMillimetre));
        QCOMPARE(lines(window.document().series()), before);
        QCOMPARE(cell(window, 0, 0), QString("日降雨量(0.1mm)"));

        // A typed name that does not exist ends the load without a message.
        loadRainfallFile(window, dir.filePath("missing.txt"), 0);
        QCOMPARE(window.document().unit(), quint8(RainUnitTenthMillimetre));
        QCOMPARE(lines(window.document().series()), before);
        // With no answer registered, an unexpected message would still be up at this point.
        QVERIFY(!QApplication::activeModalWidget());
        CHECKED(verifyState(window, RunState::DataPresent));
    }

    void unreadableFileKeepsThePreviousData()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "good.txt", "9\n"));
        QString error;
        // The byte order mark announces UTF-8, and the bytes ff fe in the second line cannot occur
        // in it, so the file is refused as a whole although its first line is good. The literal is
        // split so that the 3 does not join the escape.
        loadRainfallFile(window, writeTestFile(dir, "bad.txt", "\xef\xbb\xbf" "3\n\xff\xfe\n"), 0, [&error] { onErrorBox(&error); });
        QVERIFY(!error.isEmpty());
        QCOMPARE(lines(window.document().series()), QStringList{"9=0.00"});
        QCOMPARE(cell(window, 1, 0), QString("9"));
        CHECKED(verifyState(window, RunState::DataPresent));
    }

    void generation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("maximum");
        QTest::newRow("preset") << "2000" << 2000;
        QTest::newRow("500") << "500" << 500;
        // A leading '$' marks a hexadecimal number: 64 is 6 * 16 + 4 = 100.
        QTest::newRow("hexadecimal") << "$64" << 100;
        // From here on the input is no whole number above zero, and the maximum falls back to
        // 2000. A trailing blank is enough to spoil 500.
        QTest::newRow("empty") << "" << 2000;
        QTest::newRow("letters") << "abc" << 2000;
        QTest::newRow("decimal point") << "12.5" << 2000;
        QTest::newRow("trailing blank") << "500 " << 2000;
        QTest::newRow("zero") << "0" << 2000;
    }

    void generation()
    {
        QFETCH(QString, typed);
        QFETCH(int, maximum);
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        generate(window, typed);
        const RainfallSeries &raw = window.document().series();
        // The number of days depends on the current date, so the expected count is worked out at
        // run time from the same function.
        QCOMPARE(raw.count(), randomDayCount(QDate::currentDate()));
        // Starts below the smallest possible value, so a series without entries would fail the
        // check on the largest one.
        int largest = -1;
        for (const RainfallEntry &entry : raw.entries()) {
            bool whole = false;
            const int value = entry.name.toInt(&whole);
            // Comparing the name with the number printed again rules out signs, blanks and leading
            // zeros. The maximum itself is excluded: with 100 the largest value is 99.
            QVERIFY2(whole && value >= 0 && value < maximum && entry.name == QString::number(value),
                     qPrintable(entry.name));
            QCOMPARE(entry.value, QString("0"));
            largest = std::max(largest, value);
        }
        // Among so many days the largest should come close to the limit, at least 1800 for 2000.
        // This catches a typed maximum that was ignored in favour of a smaller one.
        QVERIFY(largest >= maximum * 9 / 10);
        QCOMPARE(window.document().unit(), quint8(RainUnitTenthMillimetre));
        QCOMPARE(cell(window, 0, 0), QString("日降雨量(0.1mm)"));
        QCOMPARE(gridRows(window), raw.count() + 1);
        CHECKED(verifyState(window, RunState::DataPresent));

        const QStringList first = lines(raw);
        generate(window, typed);
        // A generator started from a fixed seed would repeat the first series here.
        QVERIFY(lines(window.document().series()) != first);
    }

    void fullCalculation()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "rain.txt", "5\n1\n8\n2\n3\n5\n"));
        auto *grid = child<RainfallGrid>(window, "StringGrid1");
        // Created after the load, so that the resets counted below come from the calculation
        // alone.
        QSignalSpy fills(grid->model(), &QAbstractItemModel::modelReset);
        calculate(window);

        // The grid shows the filtered list, the sorted list, then the rates.
        QCOMPARE(fills.count(), 3);
        // Days of up to 2 mm are left out, so 1 and 2 go and 3, 5, 5, 8 stay, 21 mm in all. A cap
        // of 3 keeps 12 mm, or 57.14%; a cap of 5 keeps 3 + 5 + 5 + 5 = 18 mm, or 85.71%. Equal
        // days each keep a row.
        QCOMPARE(lines(window.document().result()), (QStringList{"3=57.14%", "5=85.71%", "5=85.71%", "8=100.00%"}));
        QCOMPARE(gridRows(window), 5);
        QCOMPARE(cell(window, 4, 1), QString("100.00%"));
        // value(0) gives an empty string when there is no table, so the comparison fails cleanly
        // where an index would be out of range.
        QCOMPARE(tableLines(window).value(0), QString("日降雨量(mm),年径流总量控制率(%)"));
        QVERIFY(tableLines(window).size() > 1);
        // The calculation works on a list of its own: the loaded series keeps its six values, the
        // small ones included.
        QCOMPARE(lines(window.document().series()).size(), 6);
        CHECKED(verifyState(window, RunState::Calculated));

        QVERIFY(!progress.window()->isVisible());
        auto *log = progress.window()->findChild<QListWidget *>("ListBox1");
        QCOMPARE(log->item(0)->text(), QString("√共有6条数据"));
        QCOMPARE(log->item(log->count() - 1)->text(), QString("√添加进年径流总量控制率曲线图"));
    }

    void stoppedCalculation()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        generate(window, "2000");
        // The click has to come from within the run, so it is registered before calculate(), which
        // returns only when the run is over.
        atFirstStageOfNextRun(window, [this] { progress.window()->findChild<QPushButton *>("ButtonStop")->click(); });
        calculate(window);
        QVERIFY(!progress.window()->isVisible());

        // A stopped run counts as calculated; nothing was rated and no table was built, so
        // there is no result: the exports and the demo stay disabled until a run completes.
        CHECKED(verifyState(window, RunState::Stopped));
        QVERIFY(tableLines(window).isEmpty());
        QVERIFY(window.document().result().isEmpty());
        // The stage list still holds the initial 0 and no percentage, and the grid shows that
        // list.
        QCOMPARE(valueText(window.document().stageList(), 0, QLatin1Char('.')), QString("0"));
        QCOMPARE(cell(window, 1, 1), QString("0"));
        // A stop concerns one run only: the next one on the same data has to finish.
        calculate(window);
        CHECKED(verifyState(window, RunState::Calculated));
        QVERIFY(!tableLines(window).isEmpty());
    }

    void errorInTheMiddleOfARun()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "words.txt", "3\nabc\n1\n5\n"));
        QString error;
        bool progressShown = true;
        // The progress window's visibility is read while the error box is up. After calculate() it
        // would be hidden in either case and prove nothing.
        onNextModal([&](QWidget *modal) {
            progressShown = progress.window()->isVisible();
            error = qobject_cast<QMessageBox *>(modal)->text();
            qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Ok)->click();
        });
        calculate(window);
        // The number is that of the line in the file, where abc is second, not a position in the
        // sorted or filtered list.
        QCOMPARE(error, QStringLiteral("第2行：'abc' is not a valid floating point value"));
        QVERIFY(!progressShown);
        // Unlike a stop, an error leaves the document uncalculated, with its data as they were
        // loaded.
        CHECKED(verifyState(window, RunState::DataPresent));
        QCOMPARE(cell(window, 2, 0), QString("abc"));
        QVERIFY(tableLines(window).isEmpty());
    }

    void longLineGivesAShortError()
    {
        // 20 MB on one line: the error box quotes 100 characters of it.
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        QElapsedTimer clock;
        clock.start();
        // 20 << 20 is 20971520 digits. The x at the end makes the line no number, which shows only
        // after the whole line has been read.
        loadRainfallFile(window, writeTestFile(dir, "long.txt", QByteArray(20 << 20, '7') + "x"));
        const qint64 loaded = clock.restart();
        QString error;
        onErrorBox(&error);
        calculate(window);
        qInfo("20 MB line: loaded in %lld ms, error box answered %lld ms after 计算", loaded, clock.elapsed());
        // The message holds the first 100 digits and an ellipsis in place of the rest.
        QCOMPARE(error, QStringLiteral("第1行：'%1…' is not a valid floating point value").arg(QString(100, QLatin1Char('7'))));
    }

    void runWithoutDaysAboveTheThreshold_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("unitItem");
        QTest::addColumn<QString>("lastLine");
        // A day must exceed the threshold to count: 2 equals it and is left out with 1.
        QTest::newRow("mm") << QByteArray("1\n2\n") << 0 << QStringLiteral("没有大于2mm的日降雨量，无法计算控制率曲线");
        // The same threshold in tenths of a millimetre is 20, so this single day is left out as
        // well.
        QTest::newRow("tenths") << QByteArray("20\n") << 1 << QStringLiteral("没有大于20(0.1mm)的日降雨量，无法计算控制率曲线");
    }

    void runWithoutDaysAboveTheThreshold()
    {
        // The run completes as any other and ends its log with the reason for the empty curve.
        QFETCH(QByteArray, bytes);
        QFETCH(int, unitItem);
        QFETCH(QString, lastLine);
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "small.txt", bytes), unitItem);
        calculate(window);
        CHECKED(verifyState(window, RunState::Calculated));
        // What remains of the table is its header line.
        QCOMPARE(tableLines(window).size(), 1);
        auto *log = progress.window()->findChild<QListWidget *>("ListBox1");
        QCOMPARE(log->item(log->count() - 1)->text(), lastLine);
    }

    void csvExports_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // The extension is replaced from the last dot on, or added when there is none: rain.2020
        // loses .2020 and becomes rain.csv.
        QTest::newRow("no extension") << "result" << "result.csv";
        QTest::newRow(".txt") << "result.txt" << "result.csv";
        QTest::newRow("last dot") << "rain.2020" << "rain.csv";
        QTest::newRow(".csv") << "result.csv" << "result.csv";
    }

    void csvExports()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        // A new folder for each row lets the listing below prove that the export wrote one file,
        // under the expected name and no other.
        QTemporaryDir target;
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "rain.txt", "5\n1\n8\n3\n12=5\n5\n"));
        calculate(window);

        exportTo(window, "ButtonOutputAllData", target.filePath(chosen));
        QCOMPARE(QDir(target.path()).entryList(QDir::Files), QStringList{written});
        QCOMPARE(readAll(target.filePath(written)),
                 gbk("日降雨量(mm),年径流总量控制率(%)\r\n3,45.45%\r\n5,69.70%\r\n5,69.70%\r\n8,87.88%\r\n12,100.00%\r\n"));

        QTemporaryDir standardTarget;
        exportTo(window, "ButtonOutputStandData", standardTarget.filePath(chosen));
        const QByteArray standard = readAll(standardTarget.filePath(written));
        // This ties the file to the document's table; the two checks after it hold the header and
        // the line ends to fixed texts, independent of the function that builds the bytes.
        QCOMPARE(standard, standardCsv(window.document().standardTable(), QLatin1Char('.')));
        QVERIFY(standard.startsWith(gbk("日降雨量(mm),年径流总量控制率(%)\r\n")));
        QVERIFY(standard.endsWith("\r\n"));
    }

    // The loaded rainfall file is an input: an export onto it, also through a link or by a name
    // the export completes, is refused before any question and leaves it whole.
    void exportRefusesTheLoadedFile_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("refused");
        // Tells whether the refusal leaves the chooser open for another name. The name without its
        // extension differs from the loaded file until it is completed, and by then the chooser
        // has closed.
        QTest::addColumn<bool>("inDialog");
        QTest::newRow("named as it is") << "loaded.csv" << "loaded.csv" << true;
        QTest::newRow("through a link") << "link.csv" << "link.csv" << true;
        QTest::newRow("named without its extension") << "loaded" << "loaded.csv" << false;
    }

    void exportRefusesTheLoadedFile()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, refused);
        QFETCH(bool, inDialog);
        QTemporaryDir folder;
        const QString loaded = writeTestFile(folder, "loaded.csv", "5\n8\n");
        // The link gives the same file a second name, so a comparison of the path texts would not
        // notice that the export aims at its own input.
        QVERIFY(QFile::link(loaded, folder.filePath("link.csv")));
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, loaded);
        calculate(window);
        QString error;
        bool stayedOpen = false;
        onNextModal([&](QWidget *chooser) {
            onErrorBox(&error);
            // Accepted once this answer has returned, so that the error box is answered as any
            // other dialog; a dialog that stays open is then closed.
            QTimer::singleShot(0, chooser, [&, chooser] {
                acceptFile(chooser, folder.filePath(chosen));
                // Read after acceptFile() has returned, when the error box has been answered: a
                // chooser still visible has refused the name itself.
                stayedOpen = chooser->isVisible();
                if (stayedOpen)
                    static_cast<QDialog *>(chooser)->reject();
            });
        });
        child<QPushButton>(window, "ButtonOutputAllData")->click();
        QTRY_VERIFY(!error.isEmpty());
        QCOMPARE(error, texts::outputIsInput.arg(QDir::toNativeSeparators(folder.filePath(refused)),
                                                 QDir::toNativeSeparators(loaded)));
        QCOMPARE(stayedOpen, inDialog);
        // The input must still hold its two lines, not a CSV and not an emptied file.
        QCOMPARE(readAll(loaded), "5\n8\n");
    }

    void exportAsksBeforeReplacingTheChangedName()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "rain.txt", "5\n8\n"));
        calculate(window);
        const QString existing = writeTestFile(dir, "kept.csv", "old");
        // No comes first because it needs the file untouched; after Yes the old content is gone.
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            onNextModal([this, answer](QWidget *chooser) {
                onNextModal([answer](QWidget *question) {
                    QVERIFY(qobject_cast<QMessageBox *>(question)->text().contains("kept.csv"));
                    qobject_cast<QMessageBox *>(question)->button(answer)->click();
                });
                // The chosen name kept.txt does not exist, so the chooser has nothing to ask
                // about. The file at risk is kept.csv, the name after the extension is replaced,
                // and the question has to name that one.
                acceptFile(chooser, dir.filePath("kept.txt"));
            });
            child<QPushButton>(window, "ButtonOutputAllData")->click();
            QCOMPARE(readAll(existing) == "old", answer == QMessageBox::No);
        }
    }

    void failedWriteShowsTheFileError()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "rain.txt", "5\n8\n"));
        calculate(window);
        QString error;
        onNextModal([&error](QWidget *chooser) {
            onErrorBox(&error);
            acceptFile(chooser, "/nonexistent-folder/all.csv");
        });
        child<QPushButton>(window, "ButtonOutputAllData")->click();
        // Only the start is compared, since the reason that follows is worded by the system.
        QVERIFY2(error.startsWith("Cannot create file \"/nonexistent-folder/all.csv\". "), qPrintable(error));
        CHECKED(verifyState(window, RunState::Calculated));
    }

    void commandsWaitWhileARunIsUnderWay()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "rain.txt", "5\n8\n"));
        const QStringList raw = lines(window.document().series());
        bool modalSeen = false;
        // Clicks each command from inside the run. None may open a dialog, replace the data or
        // start a second run within the first.
        atFirstStageOfNextRun(window, [&] {
            QVERIFY(window.calculating());
            for (const char *command : {"buttonLoadData", "ButtonMakeRandomData", "ButtonStartCalc"})
                child<QPushButton>(window, command)->click();
            // Recorded here and checked after the run, because a dialog opened by one of the
            // clicks could have been closed by then.
            modalSeen = QApplication::activeModalWidget() != nullptr;
        });
        calculate(window);
        QVERIFY(!modalSeen);
        QCOMPARE(lines(window.document().series()), raw);
        CHECKED(verifyState(window, RunState::Calculated));
    }

    void closingDuringARunStopsItFirst()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        generate(window, "2000");
        bool stillOpen = false;
        // The close request only stops the run: the window is still visible right after it and
        // disappears once the run has wound up, before calculate() returns.
        atFirstStageOfNextRun(window, [&] {
            window.close();
            stillOpen = window.isVisible();
        });
        calculate(window);
        QVERIFY(stillOpen);
        QVERIFY(!window.isVisible());
        QVERIFY(!progress.window()->isVisible());
        QVERIFY(progress.wasStopped());
    }

    // Arrows, Page Up/Down, Home and End move the read-out as a click does; Tab leaves the grid.
    void keyboard()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        QString rain;
        // The days 3 to 79 give 77 rows below the header, so the last row is 77, the one End has
        // to reach.
        for (int day = 3; day < 80; ++day)
            rain += QString::number(day) + '\n';
        loadRainfallFile(window, writeTestFile(dir, "rain.txt", rain.toUtf8()));
        calculate(window);
        auto *grid = child<RainfallGrid>(window, "StringGrid1");
        auto *chart = child<CurveChart>(window, "Chart1");
        // The progress window had the focus while it was shown.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        grid->setCurrentIndex(grid->model()->index(1, 0));
        // Valid only while a point is read out: with a hover index of -1 there is no such point,
        // which is why the loop leaves the header row before using this.
        const auto readOut = [&] { return chart->points().at(chart->hoverIndex()).x(); };
        // Home and End go to the first (header) and the last row; the header reads nothing out.
        const QList<QPair<Qt::Key, int>> moves{{Qt::Key_Down, 2}, {Qt::Key_End, 77}, {Qt::Key_Up, 76},
                                               {Qt::Key_PageUp, -1}, {Qt::Key_PageDown, -1}, {Qt::Key_Home, 0}};
        // A row of -1 means that the target depends on how many rows fit on a page; there only the
        // agreement of read-out and current row is checked.
        for (const auto &[key, row] : moves) {
            // Cleared before each key, so that a read-out found afterwards was set by this key and
            // not by the one before.
            chart->setHoverIndex(-1);
            QTest::keyClick(grid, key);
            const int current = grid->currentIndex().row();
            if (row >= 0)
                QCOMPARE(current, row);
            if (current == 0) {
                QCOMPARE(chart->hoverIndex(), -1);
                continue;
            }
            QCOMPARE(readOut(), cell(window, current, 0).toDouble());
            QVERIFY(chart->readoutPanel()->isVisible());
        }
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(child<QPushButton>(window, "ButtonMakeRandomData")->hasFocus());
    }

    void shortcuts_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("载入数据") << "buttonLoadData" << QKeySequence("Ctrl+O");
        QTest::newRow("计算") << "ButtonStartCalc" << QKeySequence("F5");
        QTest::newRow("导出全部数据") << "ButtonOutputAllData" << QKeySequence("Ctrl+S");
        QTest::newRow("导出标准数据") << "ButtonOutputStandData" << QKeySequence("Ctrl+Shift+S");
    }

    void shortcuts()
    {
        QFETCH(QString, button);
        QFETCH(QKeySequence, key);
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "rain.txt", "5\n8\n"));
        calculate(window);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *target = child<QPushButton>(window, qPrintable(button));
        QVERIFY(target->toolTip().endsWith("\n快捷键：" + key.toString(QKeySequence::NativeText)));
        // Counting the button's own clicks shows that the shortcut goes through the button and not
        // past it.
        QSignalSpy clicks(target, &QPushButton::clicked);
        // Each command opens a dialog or runs a calculation; a dialog is closed unanswered.
        onNextModal([](QWidget *modal) { modal->close(); });
        QTest::keySequence(&window, key);
        QTRY_COMPARE(clicks.count(), 1);
        if (button == "ButtonStartCalc") {
            onNextModal([](QWidget *) {});
            // The calculation outlasts the key press, and the window should not be torn down with
            // a run under way.
            QTRY_VERIFY(!window.calculating());
            QVERIFY(!QApplication::activeModalWidget());
        }
    }

    // 输出详细计算过程 is ticked and unticked from the keyboard too, once there are data.
    void reportBoxShortcut()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "rain.txt", "5\n8\n"));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *box = child<QCheckBox>(window, "CheckBoxOutputDetail");
        QCOMPARE(box->toolTip(), "快捷键：" + QKeySequence("Ctrl+D").toString(QKeySequence::NativeText));
        // The initial state is read, not assumed; the second press must bring it back.
        const bool before = box->isChecked();
        QTest::keySequence(&window, QKeySequence("Ctrl+D"));
        QTRY_COMPARE(box->isChecked(), !before);
        QTest::keySequence(&window, QKeySequence("Ctrl+D"));
        QTRY_COMPARE(box->isChecked(), before);
    }

    // New data clears the curve and the read-out, and shows the grid from its header row.
    void newDataStartsAFreshView()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        QString rain;
        // 197 rows, far more than fit, so that scrolling to the end really moves the header out of
        // view.
        for (int day = 3; day < 200; ++day)
            rain += QString::number(day) + '\n';
        loadRainfallFile(window, writeTestFile(dir, "rain.txt", rain.toUtf8()));
        calculate(window);
        auto *grid = child<RainfallGrid>(window, "StringGrid1");
        auto *chart = child<CurveChart>(window, "Chart1");
        QVERIFY(chart->readoutPanel()->isVisible());
        // First a load, then a generation. The load of the first pass has cleared the curve, so
        // the second pass calculates again to have something to clear.
        for (const bool load : {true, false}) {
            grid->scrollToBottom();
            QVERIFY(grid->rowAt(0) > 0);
            if (load) {
                loadRainfallFile(window, writeTestFile(dir, "tenths.txt", rain.toUtf8()), 1);
            } else {
                calculate(window);
                generate(window, "2000");
            }
            QVERIFY(chart->points().isEmpty());
            QCOMPARE(chart->hoverIndex(), -1);
            QVERIFY(!chart->readoutPanel()->isVisible());
            // One expectation serves both passes: the file is loaded as tenths of a millimetre,
            // and generated data have that unit anyway.
            QCOMPARE(chart->bottomAxisTitle(), QString("设计降雨量(0.1mm)"));
            QCOMPARE(grid->rowAt(0), 0);
        }
    }

    // The bar shows the share of the whole calculation: it only rises, and ends full.
    void progressBarRisesOnce()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        generate(window, "2000");
        auto *bar = progress.window()->findChild<QProgressBar *>();
        QList<int> values;
        // Connected before the run, so that the list holds the bar's changes from its beginning.
        connect(bar, &QProgressBar::valueChanged, this, [&values](int value) { values.append(value); });
        calculate(window);
        QVERIFY(values.size() > 40);
        // Sorted means that no value is below the one before it: the bar does not start again for
        // a later stage.
        QVERIFY(std::is_sorted(values.begin(), values.end()));
        const qsizetype kept = window.document().result().count();
        // The number of steps follows from the days kept above the threshold, not from the days
        // generated, with one step more for the end.
        QCOMPARE(bar->maximum(), calculationStepCount(kept) + 1);
        QCOMPARE(values.last(), bar->maximum());
        // Every step but the last was a real one: the bar was not filled early.
        QCOMPARE(values.at(values.size() - 2), bar->maximum() - 1);
    }

    void webLabelHover()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        auto *label = child<QLabel>(window, "LabelVIsitWebsite");
        // The events are made by hand and sent straight to the label, so the test does not depend
        // on where the real pointer is.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(label, &enter);
        QVERIFY(label->font().underline());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(label, &leave);
        // Leaving has to undo both changes, the underline and the blue.
        QVERIFY(!label->font().underline());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    }
};

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
