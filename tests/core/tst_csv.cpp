/*
 * Checks the exact bytes of the CSV exports and the path they are saved under. The tests build
 * small results by hand and compare the output with GBK headers written as byte escapes, CR LF
 * line ends and a point as decimal separator. No state is shared, and the extension test runs once
 * for each row of its data function.
 */
#include "core/csv.h"
#include "core/savefile.h"

#include <QTest>

using namespace pluvex;

class TestCsv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void allDataInGbk()
    {
        // A rated day and one not yet rated, whose text holds "=".
        RainfallSeries series;
        series.append(QStringLiteral("12.3"));
        series.append(QStringLiteral("12=5"));
        // The fourth field is the rate in hundredths of a percent, so 7846 prints as 78.46%. With
        // -1 there is no rate, and the line kept as "12=5=0.00" comes out with commas for its
        // equals signs.
        RainfallGroup rated{12.3, 0, 1, 7846, 0};
        RainfallGroup unrated{12, 1, 1, -1, 1};
        const CalculationResult data = CalculationResult::sorted(series, 0, {rated, unrated}, {});
        const QByteArray bytes = allDataCsv(data, QLatin1Char('.'));
        QCOMPARE(bytes, QByteArray("\xC8\xD5\xBD\xB5\xD3\xEA\xC1\xBF(mm),\xC4\xEA\xBE\xB6\xC1\xF7\xD7\xDC\xC1\xBF\xBF\xD8\xD6\xC6\xC2\xCA(%)\r\n"
                                   "12.3,78.46%\r\n12,5,0.00\r\n"));
        QVERIFY(allDataCsv(CalculationResult::sorted(RainfallSeries(), 1, {}, {}), QLatin1Char('.')).startsWith("\xC8\xD5\xBD\xB5\xD3\xEA\xC1\xBF(0.1mm),"));
    }

    void standard()
    {
        QCOMPARE(standardCsv(StandardTable(), QLatin1Char('.')), QByteArray());
        StandardTable table;
        // Only a built table gives rows, and rainfalls left unset give none: 0.333 at index 0
        // prints as 0.33 beside 5%.
        table.built = true;
        table.rainfalls[0] = 0.333;
        QCOMPARE(standardCsv(table, QLatin1Char('.')),
                 QByteArray("\xC8\xD5\xBD\xB5\xD3\xEA\xC1\xBF(mm),\xC4\xEA\xBE\xB6\xC1\xF7\xD7\xDC\xC1\xBF\xBF\xD8\xD6\xC6\xC2\xCA(%)\r\n"
                            "0.33,5%\r\n"));
        QCOMPARE(csvLines({QStringLiteral("a"), QStringLiteral("0.33,5%")}), QByteArray("a\r\n0.33,5%\r\n"));
    }

    void extension_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("target");
        QTest::newRow("none") << "/tmp/result" << "/tmp/result.csv";
        QTest::newRow("txt") << "/tmp/result.txt" << "/tmp/result.csv";
        // The text after the last dot of the file name is replaced, even a number.
        QTest::newRow("number") << "/tmp/rain.2020" << "/tmp/rain.csv";
        QTest::newRow("same") << "/tmp/result.csv" << "/tmp/result.csv";
        QTest::newRow("dot in folder") << "/tmp/data.old/result" << "/tmp/data.old/result.csv";
    }

    void extension()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, target);
        QCOMPARE(withExtension(chosen, QStringLiteral(".csv")), target);
    }
};

QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
