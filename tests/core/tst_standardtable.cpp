/*
 * Checks the table that gives a rainfall depth for each control rate from 5 % to 95 % in steps of
 * 5. One test takes the whole path, from rainfall texts through calculateRates and
 * makeStandardTable to standardTableLines. The others hand makeStandardTable ready pairs of depth
 * and rate, so they can set rates that fall or repeat. Depths are expected with two decimals.
 */
#include "core/calculation.h"
#include "core/standardtable.h"

#include "entrylist.h"

#include <QTest>

using namespace pluvex;

namespace {

// Drops the header line, so a table without rows compares equal to an empty list.
QStringList body(const QStringList &table)
{
    return table.mid(1);
}

} // namespace

class TestStandardTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExample()
    {
        RainfallSeries raw;
        for (const char *value : {"3", "4", "5", "6", "8", "10", "12", "15", "20", "30"})
            raw.append(QLatin1String(value));
        CalculationResult data;
        SilentListener listener;
        calculateRates(raw, data, 0, QLatin1Char('.'), listener);
        const QStringList table = standardTableLines(makeStandardTable(data), QLatin1Char('.'));
        QCOMPARE(table.first(), QStringLiteral("日降雨量(mm),年径流总量控制率(%)"));
        // The values sum to 113. 3 mm rates 3 × 10 / 113 = 26.55 % and 4 mm rates (3 + 4 × 9) /
        // 113 = 34.51 %. The 30 % row lies between them: 3 + 3.45 / 7.96 = 3.43 mm. The 5 % row
        // extends the same line downwards to 0.29 mm.
        QCOMPARE(body(table).join(QLatin1Char(' ')),
                 QStringLiteral("0.29,5% 0.92,10% 1.55,15% 2.18,20% 2.81,25% 3.43,30% 4.07,35% 4.78,40% 5.55,45% "
                                "6.42,50% 7.36,55% 8.36,60% 9.49,65% 10.77,70% 12.25,75% 14.13,80% 16.53,85% "
                                "19.35,90% 24.35,95%"));
    }

    void cases_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("expected");

        // Rates that fall and repeat exercise all three cases and the passing over of
        // equal rates.
        QTest::newRow("falling and repeated rates")
            << QStringList{"3=23.89%", "4=30.97%", "5=37.17%", "6=42.48%", "8=51.33%", "10=58.41%", "12=63.72%",
                           "15=69.03%", "20=73.45%", "30=73.45%"}
            << "." << QStringList{"0.33,5%", "1.04,10%", "1.74,15%", "2.45,20%", "3.16,25%", "3.86,30%", "4.65,35%", "5.53,40%", "6.57,45%", "7.70,50%", "9.04,55%", "10.60,60%", "12.72,65%", "16.10,70%", "35.26,75%", "52.23,80%", "69.20,85%", "86.17,90%", "103.13,95%"};
        // From 3 to 5 mm the rate falls, so lower rates get greater depths: 40 % gives 3 + 2 ×
        // 2.86 / 4.76 = 4.20 mm and 5 % gives 18.91 mm. From 45 % on, the rising pair of 5 and 8
        // mm is used.
        QTest::newRow("first rate above the second")
            << QStringList{"3=42.86%", "5=38.10%", "5=38.10%", "8=61.90%"} << "."
            << QStringList{"18.91,5%", "16.81,10%", "14.71,15%", "12.61,20%", "10.50,25%", "8.40,30%", "6.30,35%", "4.20,40%", "5.87,45%", "6.50,50%", "7.13,55%", "7.76,60%", "8.39,65%", "9.02,70%", "9.65,75%", "10.28,80%", "10.91,85%", "11.54,90%", "12.17,95%"};
        QTest::newRow("exact rate") << QStringList{"12.3=50.00%", "20=80.00%"} << "."
                                    << QStringList{"0.75,5%", "2.03,10%", "3.32,15%", "4.60,20%", "5.88,25%", "7.17,30%", "8.45,35%", "9.73,40%", "11.02,45%", "12.30,50%", "13.58,55%", "14.87,60%", "16.15,65%", "17.43,70%", "18.72,75%", "20.00,80%", "21.28,85%", "22.57,90%", "23.85,95%"};
        QTest::newRow("exact rate, decimal comma") << QStringList{"12,3=50,00%", "20=80,00%"} << ","
                                                   << QStringList{"0,75,5%", "2,03,10%", "3,32,15%", "4,60,20%", "5,88,25%", "7,17,30%", "8,45,35%", "9,73,40%", "11,02,45%", "12,30,50%", "13,58,55%", "14,87,60%", "16,15,65%", "17,43,70%", "18,72,75%", "20,00,80%", "21,28,85%", "22,57,90%", "23,85,95%"};
        QTest::newRow("empty") << QStringList{} << "." << QStringList{};
        // A slope needs two different rates; without them the table has no rows.
        QTest::newRow("single value") << QStringList{"7=100.00%"} << "." << QStringList{};
        QTest::newRow("all equal rates") << QStringList{"7=100.00%", "7=100.00%"} << "." << QStringList{};
    }

    void cases()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, separator);
        QFETCH(QStringList, expected);
        const QChar point = separator.at(0);
        QCOMPARE(body(standardTableLines(makeStandardTable(ratedResult(entries, point)), point)), expected);
    }

    // A result without entries still gets its header line.
    void headerFollowsUnit()
    {
        QCOMPARE(standardTableLines(makeStandardTable(ratedResult({}, QLatin1Char('.'), 1)), QLatin1Char('.')),
                 QStringList{QStringLiteral("日降雨量(0.1mm),年径流总量控制率(%)")});
    }
};

QTEST_GUILESS_MAIN(TestStandardTable)
#include "tst_standardtable.moc"
