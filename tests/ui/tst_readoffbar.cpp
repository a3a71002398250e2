#include "chart/curvechart.h"
#include "chart/readoutpanel.h"
#include "controls.h"
#include "modalanswer.h"
#include "progress/progresswindow.h"
#include "ui/mainwindow.h"
#include "windowdriver.h"
#include "windowtest.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractItemView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace pluvex;

namespace {

QString rateOf(const MainWindow &window, const QString &rainfall)
{
    const CalculationResult &results = window.document().result();
    for (qsizetype i = 0; i < results.count(); ++i) {
        if (results.name(i) == rainfall)
            return valueText(results, i, QLatin1Char('.'));
    }
    return {};
}

} // namespace

// The read-off bar under the chart as a person uses it: what they type, with an input method
// in full-width mode or not, and the grid rows they click.
class TstReadOffBar : public WindowTest
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;

    QLineEdit *edit() const { return child<QLineEdit>(*window, "EditReadOff"); }
    QString answer() const { return child<QLabel>(*window, "LabelReadOff")->text(); }

    // Picks the kind, then types `typed` as an input method hands it over, and presses Enter.
    void readOff(int kind, const QString &typed)
    {
        child<QComboBox>(*window, "ComboReadOff")->setCurrentIndex(kind);
        // Back at the window after a message, as a person clicking into the field is.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        edit()->setFocus();
        QTRY_VERIFY(edit()->hasFocus());
        edit()->clear();
        QInputMethodEvent input;
        input.setCommitString(typed);
        QCoreApplication::sendEvent(edit(), &input);
        QCOMPARE(edit()->text(), typed);
        QTest::keyClick(edit(), Qt::Key_Return);
    }

    void clickRow(int row)
    {
        auto *grid = child<QAbstractItemView>(*window, "StringGrid1");
        const QModelIndex index = grid->model()->index(row, 0);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        window = std::make_unique<TestWindow>(progress);
        QVERIFY(showAndWait(*window));
        // Results 2.3, 2.5, 3.1, 3.1, 4, 12, 30 chart as 2.3, 3.1, 4, 12 and 30.
        loadRainfallFile(*window, writeTestFile(dir, "rain.txt", "2.3\n2.5\n3.1\n3.1\n4.0\n12\n30\n1\n"));
        calculate(*window);
        QVERIFY(window->document().isCalculated());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void cleanupTestCase()
    {
        window.reset();
    }

    // Each form a person types gives the answer of its plain twin; anything else is refused in
    // Chinese with an example, and the answer shown before stays.
    void typedInput_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("refusal");
        const int byRate = 0;
        const int byRainfall = 1;
        const QString rateHint = "请输入0到100之间的控制率，例如85";
        const QString rainfallHint = "请输入不小于0的日降雨量，例如30";
        QTest::newRow("rate") << byRate << "85"
                              << "85" << QString();
        QTest::newRow("percent sign") << byRate << "85%"
                                      << "85" << QString();
        QTest::newRow("blank before the percent sign") << byRate << "85 %"
                                                       << "85" << QString();
        QTest::newRow("full-width percent sign") << byRate << "85％"
                                                 << "85" << QString();
        QTest::newRow("full-width digits") << byRate << "８５"
                                           << "85" << QString();
        QTest::newRow("full-width point and percent") << byRate << "８５．５％"
                                                      << "85.5" << QString();
        QTest::newRow("ideographic full stop") << byRate << "85。5"
                                               << "85.5" << QString();
        QTest::newRow("blanks, ideographic too") << byRate << "　 85 　"
                                                 << "85" << QString();
        QTest::newRow("full-width rainfall") << byRainfall << "１２．５"
                                             << "12.5" << QString();
        QTest::newRow("empty") << byRate << "" << QString() << rateHint;
        QTest::newRow("only blanks") << byRate << "   " << QString() << rateHint;
        QTest::newRow("word") << byRate << "abc" << QString() << rateHint;
        QTest::newRow("two percent signs") << byRate << "85%%" << QString() << rateHint;
        QTest::newRow("rate above 100") << byRate << "101%" << QString() << rateHint;
        QTest::newRow("negative rate") << byRate << "-1" << QString() << rateHint;
        QTest::newRow("percent sign on a rainfall") << byRainfall << "30%" << QString() << rainfallHint;
        QTest::newRow("negative rainfall") << byRainfall << "－5" << QString() << rainfallHint;
        QTest::newRow("empty rainfall") << byRainfall << "" << QString() << rainfallHint;
    }

    void typedInput()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, plain);
        QFETCH(QString, refusal);
        if (refusal.isEmpty()) {
            CHECKED(readOff(kind, plain));
            const QString expected = answer();
            QVERIFY(!expected.isEmpty());
            CHECKED(readOff(kind, typed));
            QCOMPARE(answer(), expected);
            return;
        }
        CHECKED(readOff(kind, kind == 0 ? "50" : "10"));
        const QString before = answer();
        QString error;
        onErrorBox(&error);
        CHECKED(readOff(kind, typed));
        QCOMPARE(error, refusal);
        QCOMPARE(answer(), before);
    }

    // A click on a row reads off that row's own rainfall and rate, also where the chart has no
    // point of its own (one point per whole millimetre); a charted row keeps its read-out.
    void gridRowReadsOffItsOwnRate()
    {
        auto *chart = child<CurveChart>(*window, "Chart1");
        auto *kind = child<QComboBox>(*window, "ComboReadOff");
        kind->setCurrentIndex(0);
        QVERIFY(chart->locateX(2.5) < 0);

        clickRow(2); // 2.5 shares its whole millimetre with 2.3
        const QString rate = rateOf(*window, "2.5");
        QVERIFY(!rate.isEmpty());
        QCOMPARE(kind->currentIndex(), 1);
        QCOMPARE(edit()->text(), "2.5");
        QCOMPARE(answer(), "年径流总量控制率：" + rate);
        QCOMPARE(chart->hoverIndex(), -1);
        QCOMPARE(chart->readoutPoint(), QPointF(2.5, rate.chopped(1).toDouble()));
        QVERIFY(chart->readoutPanel()->isVisible());
        QCOMPARE(chart->readoutPanel()->text(), "日降雨量(mm):2.50\n年径流总量控制率: " + rate);

        // A charted row: the chart's own read-out of its point, and the same rate in the bar.
        clickRow(6);
        QCOMPARE(chart->points().at(chart->hoverIndex()).x(), 12.0);
        QCOMPARE(chart->readoutPanel()->text(), "日降雨量(mm):12\n年径流总量控制率: " + rateOf(*window, "12"));
        QCOMPARE(edit()->text(), "12");
        QCOMPARE(answer(), "年径流总量控制率：" + rateOf(*window, "12"));

        // The header row reads nothing.
        clickRow(0);
        QCOMPARE(edit()->text(), "12");
    }
};

QTEST_MAIN(TstReadOffBar)
#include "tst_readoffbar.moc"
