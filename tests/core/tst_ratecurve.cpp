/*
 * Checks reading a rate curve in both directions, from rainfall to control rate and from rate to
 * design rainfall. Curves come from a calculated result or from hand-made points. They are read as
 * typed input would be, and the answers are compared with known texts, with the standard table,
 * with the opposite direction and between the search and the scan. The search depends on a curve
 * that rises, so that condition is tested along with it.
 */
#include "core/calculation.h"
#include "core/error.h"
#include "core/randomrainfall.h"
#include "core/ratecurve.h"
#include "core/standardtable.h"

#include "entrylist.h"

#include <QTest>

using namespace pluvex;

namespace {

// The curve of 3, 4, 5, 6, 8, 10, 12, 15, 20 and 30 mm (total 113): 3 at 26.55 %, 10 at 67.26 %,
// 12 at 74.34 %, 15 at 82.30 %, 20 at 91.15 %, 30 at 100.00 %.
std::vector<RatePoint> tenDays()
{
    RainfallSeries raw;
    for (const char *value : {"3", "4", "5", "6", "8", "10", "12", "15", "20", "30"})
        raw.append(QLatin1String(value));
    CalculationResult data;
    SilentListener listener;
    // Fills data, from which the curve is then taken. For 10 mm the five smaller days give 26 and
    // the five others 10 each: 76 / 113 = 67.26 %.
    calculateRates(raw, data, 0, QLatin1Char('.'), listener);
    return rateCurve(data);
}

// Goes as far as the displayed text, so the expected strings also cover rounding and the percent
// sign, which control rates carry and rainfalls do not.
QString readOffText(const std::vector<RatePoint> &curve, ReadOffKind kind, double input)
{
    return readOffResultText(kind, readOff(curve, kind, input), QLatin1Char('.'));
}

} // namespace

class TestRateCurve : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readOffs_data()
    {
        // True when the input is a rate and a rainfall is wanted, false for the reverse.
        QTest::addColumn<bool>("rate");
        QTest::addColumn<double>("input");
        QTest::addColumn<QString>("expected");
        // Between 12 mm at 74.34 % and 15 mm at 82.30 %: 12 + 3 × 3.66 / 7.96 = 13.38.
        QTest::newRow("rainfall at a typed rate between two points") << true << 78.0 << "13.38";
        QTest::newRow("rainfall at a point's rate") << true << 74.34 << "12.00";
        QTest::newRow("rainfall at 100 %") << true << 100.0 << "30.00";
        QTest::newRow("rate of a day of the data") << false << 10.0 << "67.26%";
        QTest::newRow("rate between two days") << false << 11.0 << "70.80%";
        // Below the smallest day every day is held in full: the line through the origin, 26.55 % × 1 / 3.
        QTest::newRow("rate below the smallest day") << false << 1.0 << "8.85%";
        QTest::newRow("rate of no rain") << false << 0.0 << "0.00%";
        // On the line through the origin: 3 × 10 / 26.55 = 1.13.
        QTest::newRow("rainfall below the first point's rate") << true << 10.0 << "1.13";
        QTest::newRow("rainfall at 0 %") << true << 0.0 << "0.00";
        QTest::newRow("rate beyond the largest day") << false << 40.0 << "100.00%";
    }

    void readOffs()
    {
        QFETCH(bool, rate);
        QFETCH(double, input);
        QFETCH(QString, expected);
        QCOMPARE(readOffText(tenDays(), rate ? ReadOffKind::DesignRainfall : ReadOffKind::ControlRate, input), expected);
    }

    // Every standard rate reads off as the standard table writes it, on a 30-year curve.
    void standardRatesEqualTheTable()
    {
        RandomSource random(20241215);
        CalculationResult data;
        SilentListener listener;
        calculateRates(makeRandomRainfall(2000, 10957, random), data, 1, QLatin1Char('.'), listener);
        const QStringList table = standardTableLines(makeStandardTable(data), QLatin1Char('.'));
        // The header and nineteen rates. Were a rate missing, the index s / 5 used below would
        // point at the wrong row.
        QCOMPARE(table.size(), 20);
        const std::vector<RatePoint> curve = rateCurve(data);
        for (int s = 5; s <= 95; s += 5)
            QCOMPARE(readOffText(curve, ReadOffKind::DesignRainfall, s) + QStringLiteral(",%1%").arg(s), table.at(s / 5));
    }

    // The standard rates found by search on a rising curve are those of the scan, on curves with
    // runs of equal rates, rates hit exactly, rates beyond both ends and too few points.
    void standardRainfallsEqualTheScan_data()
    {
        QTest::addColumn<std::vector<RatePoint>>("curve");
        // 10 % is held at both 3 and 4 mm, so the search must settle on the same point as the
        // scan. 95 % lies beyond two points of equal rate, which give no line between them.
        QTest::newRow("rising, runs and exact hits")
            << std::vector<RatePoint>{{2.1, 5}, {2.5, 5}, {3, 10}, {4, 10}, {4, 10}, {6, 35}, {7, 40}, {9, 90}, {12, 90}};
        QTest::newRow("inside 10 to 90 %") << std::vector<RatePoint>{{3, 10}, {5, 20.5}, {30, 90}};
        QTest::newRow("one point") << std::vector<RatePoint>{{5, 50}};
        QTest::newRow("one rate") << std::vector<RatePoint>{{5, 50}, {8, 50}};
        QTest::newRow("none") << std::vector<RatePoint>{};
        // The rate falls from 40 to 20, so halving the range could miss a hit; the result must
        // equal the scan's even here.
        QTest::newRow("not rising") << std::vector<RatePoint>{{3, 40}, {4, 20}, {5, 40}, {6, 60}, {7, 50}};
    }

    void standardRainfallsEqualTheScan()
    {
        QFETCH(std::vector<RatePoint>, curve);
        const std::array<std::optional<double>, standardRateCount> rainfalls = standardRainfalls(curve);
        // Below the first point's rate a read-off takes the line through the origin instead.
        for (int k = 0; k < standardRateCount; ++k) {
            // The empty check comes first because front() needs a point. An empty curve is still
            // compared, at each standard rate.
            if (curve.empty() || standardRate(k) >= curve.front().rate)
                QCOMPARE(rainfalls[std::size_t(k)], designRainfallAt(curve, standardRate(k)));
        }
    }

    // A rainfall read off at a rate reads back as that rate, both directions using one line.
    void directionsAgree()
    {
        const std::vector<RatePoint> curve = tenDays();
        // Compared to six decimals, as two interpolations in a row leave rounding errors. The
        // rates lie above the first point's 26.55 %, and 99 × 1e6 still fits the int that qRound
        // returns.
        for (double rate : {30.0, 55.5, 78.0, 99.0})
            QCOMPARE(qRound(*controlRateAt(curve, *designRainfallAt(curve, rate)) * 1e6), qRound(rate * 1e6));
    }

    // A curve known to rise is searched: every read-off, at its points, between them and beyond
    // both ends, equals the scan's, and the curves of the calculation all rise.
    void searchedReadOffsEqualTheScan()
    {
        RandomSource random(20261218);
        CalculationResult data;
        SilentListener listener;
        calculateRates(makeRandomRainfall(1500, 3650, random), data, 1, QLatin1Char('.'), listener);
        for (const std::vector<RatePoint> &curve : {rateCurve(data), tenDays()}) {
            // The searches below are told that the curve rises, so this has to hold first.
            QVERIFY(curveRises(curve));
            // Extremes: no rain, a value barely above zero and one far beyond the largest day. The
            // loop adds the points themselves and the middles between neighbours.
            std::vector<double> rainfalls{0, 1e-300, 1e9};
            std::vector<double> rates{0, 1e-9, 100};
            for (std::size_t i = 0; i < curve.size(); ++i) {
                rainfalls.push_back(curve[i].rainfall);
                rates.push_back(curve[i].rate);
                if (i + 1 < curve.size()) {
                    rainfalls.push_back((curve[i].rainfall + curve[i + 1].rainfall) / 2);
                    rates.push_back((curve[i].rate + curve[i + 1].rate) / 2);
                }
            }
            // The last argument selects the search; without it the curve is scanned. The results
            // are optionals, so they must be equal to the last bit, or both empty.
            for (const double rainfall : rainfalls)
                QCOMPARE(controlRateAt(curve, rainfall, true), controlRateAt(curve, rainfall));
            for (const double rate : rates)
                QCOMPARE(designRainfallAt(curve, rate, true), designRainfallAt(curve, rate));
        }
        QVERIFY(!curveRises({{3, 40}, {4, 20}}));
        // The rates rise here but the rainfall falls, which must count as not rising too.
        QVERIFY(!curveRises({{3, 40}, {2, 50}}));
    }

    void rateNeverLeavesZeroToHundred()
    {
        const std::vector<RatePoint> steep = rateCurve(ratedResult({"10=50.00%", "11=90.00%", "12=100.00%"}));
        // Below the first point, on the line through the origin: 50 × 5 / 10.
        QCOMPARE(*controlRateAt(steep, 5), 25.0);
        // The line through the last two points would reach 110 % at 13, so the result is held at
        // 100.
        QCOMPARE(*controlRateAt(steep, 13), 100.0);
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("rate");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QStringList ten{"3=26.55%", "30=100.00%"};
        QTest::newRow("not a number") << ten << true << "abc"
                                      << "请输入0到100之间的控制率，例如85";
        QTest::newRow("rate above 100") << ten << true << "101"
                                        << "请输入0到100之间的控制率，例如85";
        QTest::newRow("negative rate") << ten << true << "-1"
                                       << "请输入0到100之间的控制率，例如85";
        QTest::newRow("negative rainfall") << ten << false << "-0.5"
                                           << "请输入不小于0的日降雨量，例如30";
        QTest::newRow("rainfall with a percent sign") << ten << false << "5%"
                                                      << "请输入不小于0的日降雨量，例如30";
        QTest::newRow("empty curve") << QStringList{} << true << "85" << "曲线上没有两个不同的点，无法读取";
        // The input is valid, but above a single point a line would need a second one.
        QTest::newRow("one point, above it") << QStringList{"7=100.00%"} << false << "9" << "曲线上没有两个不同的点，无法读取";
    }

    void errors()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, rate);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const ReadOffKind kind = rate ? ReadOffKind::DesignRainfall : ReadOffKind::ControlRate;
        // Both the parsing of the typed text and the read-off may throw, so both are inside the
        // block. The QFAIL after them is what makes a call that throws nothing fail the test.
        try {
            readOff(rateCurve(ratedResult(entries)), kind, readOffInput(typed, kind, QLatin1Char('.')));
            QFAIL("no error");
        } catch (const Error &error) {
            QCOMPARE(error.message(), message);
        }
    }
};

// Provides a main function with a core application, so no display is needed. The include after it
// brings in the meta-object code for the test class defined in this source file.
QTEST_GUILESS_MAIN(TestRateCurve)
#include "tst_ratecurve.moc"
