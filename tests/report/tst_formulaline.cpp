/*
 * Checks how the terms of one rate calculation are written out as a single line of text. Each data
 * row feeds format(), which packs the numbers into RateTerms and compares the finished line with
 * the expected one.
 */
#include "report/formulaline.h"

#include "core/calculation.h"

#include <QTest>

class TestFormulaLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void format_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("below");
        QTest::addColumn<double>("above");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("line");

        // The rate is passed in beside the terms and agrees with them: (1234.5 + 5250) / 20000 =
        // 0.324225, given as 32.4225 and shown with two decimals.
        QTest::newRow("worked example") << 10.5 << 1234.5 << 5250.0 << 20000.0 << 32.4225 << QChar('.')
                                        << "10.5:(1234.5+5250)/20000×100%=32.42%";
        QTest::newRow("2.50 reads 2.5, first value") << 2.5 << 0.0 << 27.5 << 115.5 << 23.80952380952381 << QChar('.')
                                                     << "2.5:(0+27.5)/115.5×100%=23.81%";
        // The separator applies to the terms as well as the rate, and 0.30000000000000004 has to
        // lose its floating-point tail.
        QTest::newRow("decimal comma") << 0.1 << 0.30000000000000004 << 2.2 << 3.0 << 83.33333 << QChar(',')
                                       << "0,1:(0,3+2,2)/3×100%=83,33%";
        // Only the rate keeps trailing zeros: 100.00 stands beside a plain 30.
        QTest::newRow("largest value") << 30.0 << 85.5 << 30.0 << 115.5 << 100.0 << QChar('.')
                                       << "30:(85.5+30)/115.5×100%=100.00%";
    }

    void format()
    {
        QFETCH(double, value);
        QFETCH(double, below);
        QFETCH(double, above);
        QFETCH(double, total);
        QFETCH(double, rate);
        QFETCH(QChar, separator);
        QFETCH(QString, line);
        pluvex::RateTerms terms;
        terms.value = value;
        terms.below = below;
        terms.above = above;
        terms.total = total;
        terms.rate = rate;
        QCOMPARE(pluvex::formulaLine(terms, separator), line);
    }
};

QTEST_GUILESS_MAIN(TestFormulaLine)
#include "tst_formulaline.moc"
