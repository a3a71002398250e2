// 调蓄容积计算 driven as a person uses it: from the chart's menu after a calculation, typing
// surfaces into the table, checking a plan, saving and loading the surfaces and saving the sheet.
#include "controls.h"
#include "modalanswer.h"
#include "windowdriver.h"
#include "windowtest.h"
#include "core/calculation.h"
#include "core/inputfile.h"
#include "core/numbers.h"
#include "core/ratecurve.h"
#include "core/surfacesfile.h"
#include "progress/progresswindow.h"
#include "ui/surfacetablemodel.h"
#include "ui/mainwindow.h"
#include "ui/volumedialog.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace pluvex;

namespace {

// A number text with the decimal separator the program reads and writes.
QString local(QString text)
{
    return text.replace('.', systemDecimalSeparator());
}

QString labelText(QWidget &dialog, const char *name)
{
    return child<QLabel>(dialog, name)->text();
}

// Types into the focused widget and moves on with Tab, as a person fills a table's cells: the
// first key opens the cell's editor, which takes the focus and the rest.
void typeCell(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void typeField(QLineEdit *field, const QString &text)
{
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    field->selectAll();
    QTest::keyClicks(field, text);
}

const QByteArray tenDays("3\n4\n5\n6\n8\n10\n12\n15\n20\n30\n");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestVolumeDialog : public WindowTest
{
    Q_OBJECT


private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
    }

    void init() { forgetSettings(); }

    void noCurveYet()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        QString error;
        onErrorBox(&error);
        child<QAction>(window, "MenuVolume")->trigger();
        QCOMPARE(error, QString("还没有控制率曲线：请先载入数据并计算"));
    }

    // The chart's menu opens it on the current curve, with the read-off bar's typed rate as target.
    void opensFromChartMenu()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "ten.txt", tenDays));
        calculate(window);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        typeField(child<QLineEdit>(window, "EditReadOff"), "78");
        bool answered = false;
        onNextModal([&](QWidget *modal) {
            QCOMPARE(child<QLineEdit>(*modal, "EditTargetRate")->text(), QString("78"));
            QCOMPARE(labelText(*modal, "LabelRainfall"), local("13.38 mm"));
            answered = true;
            child<QPushButton>(*modal, "ButtonClose")->click();
        });
        child<QAction>(window, "MenuVolume")->trigger();
        QVERIFY(answered);
    }

    // Ten days, 3 to 30 mm: 85 % reads 16.53 mm; F = 15000 m², φ = 0.6 need 148.77 m³.
    void volumeAndPlanCheck()
    {
        RainfallSeries raw = rawListFromBytes(tenDays);
        CalculationResult data;
        SilentListener listener;
        calculateRates(raw, data, 0, systemDecimalSeparator(), listener);
        VolumeDialog dialog(nullptr, rateCurve(data), "ten.txt", 85, dir.path(),
                            systemDecimalSeparator());
        QAbstractItemModelTester tester(dialog.surfaces());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(child<QLineEdit>(dialog, "EditTargetRate")->text(), QString("85"));
        QCOMPARE(labelText(dialog, "LabelRainfall"), local("16.53 mm"));
        QCOMPARE(labelText(dialog, "LabelVolume"), QString("—"));

        auto *table = child<QTableView>(dialog, "GridSurfaces");
        child<QPushButton>(dialog, "ButtonAddSurface")->click();
        QTRY_VERIFY(table->hasFocus());
        typeCell("15000");
        // The roof's preset 0.85 is replaced by the designer's value.
        QCOMPARE(dialog.surfaces()->index(0, 2).data().toString(), local("0.85"));
        typeCell(local("0.6"));
        QCOMPARE(labelText(dialog, "LabelArea"), local("15000.00 m²"));
        QCOMPARE(labelText(dialog, "LabelCoefficient"), local("0.600"));
        QCOMPARE(labelText(dialog, "LabelVolume"), local("148.77 m³"));

        auto *storage = child<QLineEdit>(dialog, "EditStorage");
        typeField(storage, local("148.77"));
        QCOMPARE(labelText(dialog, "LabelAchievedRainfall"), local("16.53 mm"));
        QCOMPARE(labelText(dialog, "LabelAchievedRate"), local("85.01%"));
        QCOMPARE(labelText(dialog, "LabelVerdict"), QString("达标"));
        typeField(storage, "100");
        QCOMPARE(labelText(dialog, "LabelAchievedRainfall"), local("11.11 mm"));
        QCOMPARE(labelText(dialog, "LabelVerdict"), QString("未达标"));

        // A coefficient beyond 1 is refused in words, with no result to save.
        QVERIFY(dialog.surfaces()->setData(dialog.surfaces()->index(0, 2), local("1.5")));
        QCOMPARE(labelText(dialog, "LabelMessage"),
                 "第1行：下垫面“硬屋面、未铺石子的平屋面、沥青屋面”的雨量径流系数须在0到1之间：" + local("1.5"));
        QCOMPARE(labelText(dialog, "LabelVolume"), QString("—"));
        QVERIFY(!child<QPushButton>(dialog, "ButtonSaveSheet")->isEnabled());
        QVERIFY(dialog.surfaces()->setData(dialog.surfaces()->index(0, 2), local("0.6")));
        QVERIFY(labelText(dialog, "LabelMessage").isEmpty());

        const QString csvPath = dir.filePath("surfaces.csv");
        onNextModal([&](QWidget *chooser) { acceptFile(chooser, csvPath); });
        child<QPushButton>(dialog, "ButtonSaveSurfaces")->click();
        QCOMPARE(readAll(csvPath), surfacesCsv({{"硬屋面、未铺石子的平屋面、沥青屋面", 15000, 0.6}}));

        const QString sheetPath = dir.filePath("sheet.docx");
        onNextModal([&](QWidget *chooser) { acceptFile(chooser, sheetPath); });
        child<QPushButton>(dialog, "ButtonSaveSheet")->click();
        QVERIFY(readAll(sheetPath).startsWith("PK"));

        // φ = (8000 × 0.15 + 2000 × 1) / 10000 = 0.32; V = 16.53 × 0.32 × 10 = 52.90.
        const QString loadPath = writeTestFile(
            dir, "load.csv", QStringLiteral("下垫面,面积(平方米),雨量径流系数\r\n绿地,8000,\r\n水面,2000,\r\n").toUtf8());
        onNextModal([&](QWidget *chooser) { acceptFile(chooser, loadPath); });
        child<QPushButton>(dialog, "ButtonLoadSurfaces")->click();
        QCOMPARE(dialog.surfaces()->rowCount(), 2);
        QCOMPARE(labelText(dialog, "LabelCoefficient"), local("0.320"));
        QCOMPARE(labelText(dialog, "LabelVolume"), local("52.90 m³"));
    }
};

QTEST_MAIN(TestVolumeDialog)
#include "tst_volumedialog.moc"
