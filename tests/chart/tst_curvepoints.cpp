#include "chart/curvehittest.h"
#include "chart/curvepoints.h"
#include "chart/readout.h"

#include "core/calculation.h"
#include "entrylist.h"

#include <QTest>

#include <random>

using namespace pluvex;

namespace {

QList<double> xs(const QList<QPointF> &points)
{
    QList<double> result;
    for (const QPointF &p : points)
        result.append(p.x());
    return result;
}

} // namespace

class TestCurvePoints : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void points_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QList<double>>("x");
        QTest::addColumn<double>("bottomMaximum");

        QTest::newRow("one point per whole millimetre")
            << QStringList{"2.3=10.00%", "2.5=12.00%", "2.9=13.00%", "3.1=20.00%", "3.1=20.00%", "4.0=30.00%"}
            << QList<double>{2.3, 3.1, 4.0} << 14.0;
        QTest::newRow("tenths") << QStringList{"21=10.00%", "21=10.00%", "22=15.00%", "25=100.00%"}
                                << QList<double>{21, 22, 25} << 35.0;
        QTest::newRow("axis in millimetres") << QStringList{"3=1.00%", "152.7=100.00%"} << QList<double>{3, 152.7} << 162.0;
        QTest::newRow("axis in tenths") << QStringList{"30=1.00%", "1527=100.00%"} << QList<double>{30, 1527} << 1537.0;
        QTest::newRow("empty") << QStringList{} << QList<double>{} << 10.0;
        QTest::newRow("ordered by rate, ties in rainfall order")
            << QStringList{"3=50.00%", "5=40.00%", "6=40.00%", "8=90.00%"} << QList<double>{5, 6, 3, 8} << 18.0;

        // Enough equal rates, each written its own way, that an unstable sort would reorder
        // them (small ranges are sorted stably by insertion anyway).
        QStringList alternating;
        QList<double> lower;
        QList<double> higher;
        for (int zeros = 0; zeros < 45; ++zeros) {
            const QString fraction = zeros == 0 ? QString() : '.' + QString(zeros, '0');
            alternating << QString("%1=50%2%").arg(2 * zeros + 3).arg(fraction)
                        << QString("%1=40%2%").arg(2 * zeros + 4).arg(fraction);
            higher.append(2 * zeros + 3);
            lower.append(2 * zeros + 4);
        }
        QTest::newRow("equal rates keep rainfall order") << alternating << lower + higher << 102.0;
    }

    void points()
    {
        QFETCH(QStringList, entries);
        QFETCH(QList<double>, x);
        QFETCH(double, bottomMaximum);
        const CurvePoints curve = curvePoints(ratedResult(entries));
        QCOMPARE(xs(curve.points), x);
        QCOMPARE(curve.bottomAxisMaximum, bottomMaximum);
    }

    // A calculated result is read by its groups: the same points as every row gives, the
    // first row of each whole number, ordered by rate with ties in rainfall order.
    void calculatedListMatchesEveryEntry()
    {
        std::mt19937 engine(11);
        std::uniform_int_distribution<int> tenths(0, 900);
        for (int count : {1, 199, 2000}) {
            RainfallSeries raw;
            for (int i = 0; i < count; ++i)
                raw.append(QString::number(tenths(engine) * tenths(engine) / 900 / 10.0, 'f', 1));
            CalculationResult data;
            SilentListener listener;
            calculateRates(raw, data, 0, QLatin1Char('.'), listener);
            QList<QPointF> every;
            WholeNumberRuns runs;
            double largestWhole = 0;
            for (qsizetype row = 0; row < data.count(); ++row) {
                const double x = data.name(row).toDouble();
                if (runs.startsRun(x))
                    every.append(QPointF(x, valueText(data, row, QLatin1Char('.')).chopped(1).toDouble()));
                largestWhole = std::max(largestWhole, std::trunc(x));
            }
            std::stable_sort(every.begin(), every.end(), [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
            const CurvePoints fast = curvePoints(data);
            QCOMPARE(fast.points, every);
            QCOMPARE(fast.bottomAxisMaximum, largestWhole + 10);
        }
    }

    void locate()
    {
        const QList<QPointF> points{{3.1, 1}, {2.3, 2}, {3.1, 3}};
        QCOMPARE(locateX(points, 3.1), 0);
        QCOMPARE(locateX(points, 2.3), 1);
        QCOMPARE(locateX(points, 2.5), -1);
    }

    void readoutTexts_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("text");
        QTest::newRow("millimetres") << QPointF(25.4, 85.23) << 0 << "日降雨量(mm):25.4\n年径流总量控制率: 85.23%";
        QTest::newRow("whole rainfall") << QPointF(30, 90.5) << 0 << "日降雨量(mm):30\n年径流总量控制率: 90.50%";
        QTest::newRow("tenths") << QPointF(254, 42.125) << 1 << "日降雨量(0.1mm):254\n年径流总量控制率: 42.13%";
    }

    void readoutTexts()
    {
        QFETCH(QPointF, point);
        QFETCH(int, unit);
        QFETCH(QString, text);
        QCOMPARE(readoutText(point, quint8(unit), QLatin1Char('.')), text);
    }

    void panelPlace_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("topLeft");
        // Panel 150 wide in a chart 500 wide.
        QTest::newRow("centred above") << QPoint(200, 100) << QPoint(125, 57);
        QTest::newRow("right edge") << QPoint(450, 100) << QPoint(349, 57);
        QTest::newRow("left edge") << QPoint(30, 100) << QPoint(0, 57);
        QTest::newRow("top edge hangs below") << QPoint(200, 42) << QPoint(125, 47);
        QTest::newRow("just room above") << QPoint(200, 43) << QPoint(125, 0);
    }

    void panelPlace()
    {
        QFETCH(QPoint, point);
        QFETCH(QPoint, topLeft);
        QCOMPARE(readoutPanelPosition(point, 150, 500), topLeft);
    }

    void hitTest_data()
    {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<int>("index");
        QTest::newRow("on a point") << QPointF(101, 99) << 1;
        QTest::newRow("nearest point wins") << QPointF(199, 50) << 2;
        QTest::newRow("on the line drawn to a point") << QPointF(150, 76) << 2;
        QTest::newRow("empty space") << QPointF(150, 150) << -1;
    }

    void hitTest()
    {
        QFETCH(QPointF, pointer);
        QFETCH(int, index);
        const QList<QPointF> pixels{{0, 200}, {100, 100}, {200, 50}};
        QCOMPARE(curvePointAt(pixels, pointer, 4), index);
    }

    void hitTestEmpty()
    {
        QCOMPARE(curvePointAt({}, QPointF(1, 1), 4), -1);
    }
};

QTEST_MAIN(TestCurvePoints)
#include "tst_curvepoints.moc"
