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
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 1);

        RainfallList list;
        list.append("12=5=0.00");
        list.append("=");
        list.append("3.5=78.46%");
        model.setList(list, "日降雨量(mm)", "年径流总量控制率(%)");
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.index(0, 0).data().toString(), QString("日降雨量(mm)"));
        QCOMPARE(model.index(0, 1).data().toString(), QString("年径流总量控制率(%)"));
        QCOMPARE(model.index(1, 0).data().toString(), QString("12"));
        QCOMPARE(model.index(1, 1).data().toString(), QString("5=0.00"));
        QCOMPARE(model.index(2, 0).data().toString(), QString());
        QCOMPARE(model.index(3, 1).data().toString(), QString("78.46%"));
        QVERIFY(!(model.flags(model.index(1, 1)) & Qt::ItemIsEditable));

        // The model shows its own copy: a later change of the list does not reach it.
        list.clear();
        QCOMPARE(model.rowCount(), 4);
        model.setList(list, "日降雨量(0.1mm)", "年径流总量控制率(%)");
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 0).data().toString(), QString("日降雨量(0.1mm)"));
    }
};

QTEST_GUILESS_MAIN(TstRainfallTableModel)
#include "tst_rainfalltablemodel.moc"
