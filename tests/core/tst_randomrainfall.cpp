/*
 * Checks the generator of artificial daily rainfall: how many days it covers, its number sequence,
 * how a typed maximum is read, and the series it makes. The sequence is compared with values
 * worked out by hand, because a seed must keep giving the same numbers.
 */
#include "core/randomrainfall.h"

#include <QTest>

using namespace pluvex;

class TestRandomRainfall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dayCount_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("count");
        // The counts fit the thirty calendar years before today's year less one day: 1994 to 2023
        // gives 30 × 365 + 7 - 1 = 10956.
        QTest::newRow("2024") << QDate(2024, 6, 1) << 10956;
        QTest::newRow("2025") << QDate(2025, 1, 1) << 10957;
        QTest::newRow("2026") << QDate(2026, 12, 31) << 10957;
    }

    void dayCount()
    {
        QFETCH(QDate, today);
        QFETCH(int, count);
        QCOMPARE(randomDayCount(today), count);
    }

    void generator()
    {
        RandomSource random(0);
        // state 1, then 1 x 134775813 + 1, ...; each draw is (state x max) >> 32.
        QCOMPARE(random.draw(2000), 0u);
        QCOMPARE(random.state(), 1u);
        // Widened to 64 bits before multiplying, or the upper half would be lost; the draw is 62.
        QCOMPARE(random.draw(2000), quint32((quint64(134775814u) * 2000u) >> 32));
        QCOMPARE(random.state(), 134775814u);
        // Unsigned arithmetic wraps at 32 bits, just as the state does.
        const quint32 third = 134775814u * 134775813u + 1u;
        QCOMPARE(random.draw(2000), quint32((quint64(third) * 2000u) >> 32));
    }

    void maximum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("maximum");
        QTest::newRow("preset") << "2000" << 2000u;
        QTest::newRow("500") << "500" << 500u;
        // This row and the next four give no positive whole number, so the preset 2000 applies.
        QTest::newRow("empty") << "" << 2000u;
        QTest::newRow("letters") << "abc" << 2000u;
        QTest::newRow("decimal point") << "12.5" << 2000u;
        QTest::newRow("zero") << "0" << 2000u;
        QTest::newRow("negative") << "-5" << 2000u;
        QTest::newRow("hex") << "$100" << 256u;
    }

    void maximum()
    {
        QFETCH(QString, text);
        QFETCH(quint32, maximum);
        QCOMPARE(randomMaximum(text), maximum);
    }

    void entries()
    {
        RandomSource random(12345);
        const RainfallSeries list = makeRandomRainfall(500, 10957, random);
        QCOMPARE(list.count(), 10957);
        for (const RainfallEntry &entry : list.entries()) {
            QCOMPARE(entry.value, QStringLiteral("0"));
            bool ok = false;
            const int value = entry.name.toInt(&ok);
            QVERIFY(ok);
            QVERIFY(value >= 0 && value < 500);
            // Writing the number back rules out leading zeros, signs and blanks, which toInt could
            // accept.
            QCOMPARE(QString::number(value), entry.name);
        }
        // Successive generations continue the sequence and differ.
        QVERIFY(makeRandomRainfall(500, 100, random).lines() != makeRandomRainfall(500, 100, random).lines());
    }
};

QTEST_GUILESS_MAIN(TestRandomRainfall)
#include "tst_randomrainfall.moc"
