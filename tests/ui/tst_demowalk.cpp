#include "chart/curvechart.h"
#include "controls.h"
#include "modalanswer.h"
#include "progress/progresswindow.h"
#include "ui/mainwindow.h"
#include "windowdriver.h"
#include "windowtest.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace pluvex;

// The pace of the demo walk: the whole walk takes about six seconds, however many points the
// curve has.
class TstDemoWalk : public WindowTest
{
    Q_OBJECT

private:

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
    }

    void walkTakesAboutSixSeconds_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("short curve") << 15;
        QTest::newRow("long curve") << 200;
    }

    void walkTakesAboutSixSeconds()
    {
        QFETCH(int, points);
        // One day of each whole millimetre from 3 up: one chart point each.
        QByteArray data;
        for (int depth = 3; depth < 3 + points; ++depth)
            data += QByteArray::number(depth) + '\n';
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "rain.txt", data));
        calculate(window);
        QCOMPARE(child<CurveChart>(window, "Chart1")->points().size(), qsizetype(points));

        QElapsedTimer walk;
        walk.start();
        child<QPushButton>(window, "ButtonDemo")->click();
        waitForWalk(window);
        const qint64 elapsed = walk.elapsed();
        QVERIFY2(elapsed >= 5500 && elapsed <= 12000, qPrintable(QString::number(elapsed)));
        // The read-out stays at the last point.
        const auto *chart = child<CurveChart>(window, "Chart1");
        QCOMPARE(chart->points().at(chart->hoverIndex()).x(), double(2 + points));
    }
};

QTEST_MAIN(TstDemoWalk)
#include "tst_demowalk.moc"
