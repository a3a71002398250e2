/*
 * Runs pluvex-cli on the record of each of five cities and compares the depths it prints with that
 * city's row from cityNamed(). The rates come from cityTableRates() and are passed in that order,
 * so line i of the output, rate i and figure i of the row belong together.
 */
#include "clirunner.h"

#include "core/citydesignrainfall.h"

#include <QTest>

#include <cmath>

using namespace pluvex;

// The guideline's table of cities (表F2-1) against the program: the real records that the table
// was computed from give its figures.
class TestGuidelineCities : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordsGiveTheTable_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("city");
        QTest::newRow("北京") << QStringLiteral("BEIJING") << QStringLiteral("北京");
        QTest::newRow("哈尔滨") << QStringLiteral("HARBIN") << QStringLiteral("哈尔滨");
        QTest::newRow("武汉") << QStringLiteral("WUHAN") << QStringLiteral("武汉");
        QTest::newRow("广州") << QStringLiteral("GUANGZHOU") << QStringLiteral("广州");
        QTest::newRow("郑州") << QStringLiteral("ZHENGZHOU") << QStringLiteral("郑州");
    }

    void recordsGiveTheTable()
    {
        QFETCH(QString, file);
        QFETCH(QString, city);

        QStringList arguments{QStringLiteral("--decimal-separator"), QStringLiteral(".")};
        for (double rate : cityTableRates())
            arguments << QStringLiteral("--rate") << QString::number(rate);
        arguments << QStringLiteral(PLUVEX_CITIES "/%1-1983-2012.txt").arg(file);
        const Run run = runCli(arguments);
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const CityDesignRainfall *row = cityNamed(city);
        QVERIFY(row);
        // This also guards the loop, which uses one index for both lists.
        QCOMPARE(lines.size(), qsizetype(row->rainfall.size()));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const double computed = lines.at(i).toDouble();
            // Half a step of 0.1 is allowed: against 19.4 in the table, 19.44 passes and 19.46
            // fails. The 1e-9 absorbs binary rounding when the difference is exactly 0.05.
            QVERIFY2(std::abs(computed - row->rainfall.at(i)) <= 0.05 + 1e-9,
                     qPrintable(QStringLiteral("%1 %2%: %3 against the table's %4")
                                    .arg(city)
                                    .arg(cityTableRates().at(i))
                                    .arg(lines.at(i))
                                    .arg(row->rainfall.at(i))));
        }
    }
};

QTEST_GUILESS_MAIN(TestGuidelineCities)
#include "tst_guidelinecities.moc"
