/*
 * Takes one table model from empty through loaded days and a calculated result back to an empty
 * series, checking after each step the header row, the cell texts and the numbers behind them.
 */
#include "ui/rainfalltablemodel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using namespace pluvex;

class TstRainfallTableModel : public QObject
{
    Q_OBJECT

private slots:
    void headerRowThenEntries()
    {
        RainfallTableModel model;
        // Watches the model through every change below and reports a breach of Qt's model rules as
        // a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 1);

        // The loaded days, one of them holding "=", then a result with a rated row.
        RainfallSeries raw;
        raw.append("12=5");
        raw.append("=");
        raw.append("3.5");
        model.setSeries(raw, '.', "日降雨量(mm)", "年径流总量控制率(%)");
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.index(0, 0).data().toString(), QString("日降雨量(mm)"));
        QCOMPARE(model.index(0, 1).data().toString(), QString("年径流总量控制率(%)"));
        QCOMPARE(model.index(1, 0).data().toString(), QString("12"));
        // The first "=" divides the columns: "12=5" gives "12" and "5=0.00", and a lone "=" gives
        // an empty first cell.
        QCOMPARE(model.index(1, 1).data().toString(), QString("5=0.00"));
        QCOMPARE(model.index(2, 0).data().toString(), QString());
        QCOMPARE(model.index(3, 1).data().toString(), QString("0.00"));
        QVERIFY(!(model.flags(model.index(1, 1)) & Qt::ItemIsEditable));
        // gridRow() counts the header as row 0, so 3 is the third entry; a rate is absent until
        // there is a result.
        QCOMPARE(model.gridRow(3).rainfall, 3.5);
        QVERIFY(!model.gridRow(3).rate);
        QVERIFY(!model.gridRow(2).rainfall);

        // 7846 with 2 decimals is 78.46; the decimal comma changes only the text, not the number.
        RainfallGroup rated{3.5, 0, 1, 7846, 2};
        model.setResult(CalculationResult::sorted(raw, 0, {rated}, {}), ',', "日降雨量(mm)", "年径流总量控制率(%)");
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(1, 0).data().toString(), QString("3.5"));
        QCOMPARE(model.index(1, 1).data().toString(), QString("78,46%"));
        QCOMPARE(model.gridRow(1).rate, 78.46);
        QCOMPARE(model.gridRow(1).rateText, QString("78,46%"));

        // The model shows its own copy: a later change of the series does not reach it.
        raw = RainfallSeries();
        QCOMPARE(model.rowCount(), 2);
        model.setSeries(raw, '.', "日降雨量(0.1mm)", "年径流总量控制率(%)");
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 0).data().toString(), QString("日降雨量(0.1mm)"));
    }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstRainfallTableModel)
#include "tst_rainfalltablemodel.moc"
