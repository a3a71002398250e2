// 调蓄容积计算 driven as a person uses it: opened beside the window from the chart's menu or F6,
// following a new calculation, typing surfaces and facilities, checking a plan zone by zone,
// keeping the project in its file, asking before unsaved work is lost, saving the sheet.
#include "controls.h"
#include "modalanswer.h"
#include "windowdriver.h"
#include "windowtest.h"
#include "core/calculation.h"
#include "core/inputfile.h"
#include "core/numbers.h"
#include "core/ratecurve.h"
#include "core/volumeprojectfile.h"
#include "progress/progresswindow.h"
#include "ui/facilitytablemodel.h"
#include "ui/surfacetablemodel.h"
#include "ui/mainwindow.h"
#include "ui/volumedialog.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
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
    field->activateWindow();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Chinese text as an input method commits it.
void commitText(QLineEdit *field, const QString &text)
{
    field->activateWindow();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
}

const QByteArray tenDays("3\n4\n5\n6\n8\n10\n12\n15\n20\n30\n");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<RatePoint> tenDaysCurve()
{
    RainfallSeries raw = rawListFromBytes(tenDays);
    CalculationResult data;
    SilentListener listener;
    calculateRates(raw, data, 0, systemDecimalSeparator(), listener);
    return rateCurve(data);
}

// Answers the question about unsaved changes with the button of `name`, handing its text on.
void onChangesQuestion(const char *name, QString *question)
{
    onNextModal([name, question](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        *question = box->text();
        child<QPushButton>(*box, name)->click();
    });
}

} // namespace

class TestVolumeDialog : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir.isValid()); }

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

    // F6 opens it beside the window, not modal, at the read-off bar's rate; a new calculation
    // moves it onto the new curve.
    void opensBesideTheWindowAndFollows()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "ten.txt", tenDays));
        calculate(window);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        typeField(child<QLineEdit>(window, "EditReadOff"), "78");
        QTest::keyClick(&window, Qt::Key_F6);
        auto *dialog = child<VolumeDialog>(window, "FormVolume");
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(child<QLineEdit>(*dialog, "EditTargetRate")->text(), QString("78"));
        QCOMPARE(labelText(*dialog, "LabelRainfall"), local("13.38 mm"));
        // The hint, not an error, before anything is entered.
        QVERIFY(labelText(*dialog, "LabelMessage").startsWith("在“下垫面”中添加"));

        // Every day doubled: 78 % now reads twice the rainfall.
        loadRainfallFile(window, writeTestFile(dir, "double.txt", "6\n8\n10\n12\n16\n20\n24\n30\n40\n60\n"));
        calculate(window);
        QCOMPARE(labelText(*dialog, "LabelRainfall"), local("26.76 mm"));
        QVERIFY(dialog->isVisible());
        child<QPushButton>(*dialog, "ButtonClose")->click();
        QVERIFY(!dialog->isVisible());
    }

    // Ten days, 3 to 30 mm: 85 % reads 16.53 mm; F = 15000 m², φ = 0.6 need 148.77 m³.
    void volumeAndPlanCheck()
    {
        VolumeDialog dialog(nullptr, dir.path(), systemDecimalSeparator());
        dialog.setCurve(tenDaysCurve(), {"ten.txt", 10, 10, {}}, std::nullopt);
        dialog.proposeTargetRate(85);
        QAbstractItemModelTester surfacesTester(dialog.surfaces());
        QAbstractItemModelTester facilitiesTester(dialog.facilities());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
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
        // 0.6 is below the roof's 0.80～0.90: accepted, with a warning naming the range.
        QCOMPARE(labelText(dialog, "LabelWarning"),
                 "注意：下垫面第1行“硬屋面、未铺石子的平屋面、沥青屋面”的雨量径流系数" + local("0.6") +
                     "不在表4-3的取值范围" + local("0.80～0.90") + "内");

        auto *storage = child<QLineEdit>(dialog, "EditStorage");
        typeField(storage, local("148.77"));
        QCOMPARE(labelText(dialog, "LabelAchievedRainfall"), local("16.53 mm"));
        QCOMPARE(labelText(dialog, "LabelAchievedRate"), local("85.01%"));
        QCOMPARE(labelText(dialog, "LabelVerdict"), QString("达标"));
        typeField(storage, "100");
        QCOMPARE(labelText(dialog, "LabelAchievedRainfall"), local("11.11 mm"));
        QCOMPARE(labelText(dialog, "LabelVerdict"), QString("未达标"));

        // Letters as a volume are named in the program's words, and block the sheet.
        typeField(storage, "lots");
        QCOMPARE(labelText(dialog, "LabelMessage"), QString("调蓄容积须为数字：lots"));
        QString error;
        onErrorBox(&error);
        child<QPushButton>(dialog, "ButtonSaveSheet")->click();
        QCOMPARE(error, QString("调蓄容积须为数字：lots"));
        typeField(storage, local("148.77"));

        // A coefficient beyond 1 is refused in words, with no result.
        QVERIFY(dialog.surfaces()->setData(dialog.surfaces()->index(0, 2), local("1.5")));
        QCOMPARE(labelText(dialog, "LabelMessage"),
                 "下垫面第1行：下垫面“硬屋面、未铺石子的平屋面、沥青屋面”的雨量径流系数须在0到1之间：" + local("1.5"));
        QCOMPARE(labelText(dialog, "LabelVolume"), QString("—"));
        // φ = 0 says why there is no volume.
        QVERIFY(dialog.surfaces()->setData(dialog.surfaces()->index(0, 2), "0"));
        QCOMPARE(labelText(dialog, "LabelMessage"), QString("综合雨量径流系数为0：下垫面不产生径流，无需调蓄容积"));
        QCOMPARE(labelText(dialog, "LabelVolume"), QString("—"));
        QVERIFY(dialog.surfaces()->setData(dialog.surfaces()->index(0, 2), local("0.6")));
        QVERIFY(labelText(dialog, "LabelMessage").isEmpty());

        for (const QString name : {"sheet.docx", "sheet.pdf"}) {
            const QString sheetPath = dir.filePath(name);
            onNextModal([&](QWidget *chooser) { acceptFile(chooser, sheetPath); });
            child<QPushButton>(dialog, "ButtonSaveSheet")->click();
            QVERIFY2(readAll(sheetPath).startsWith(name.endsWith("pdf") ? "%PDF" : "PK"), qPrintable(name));
        }
        // Closing with changes asks; 不保存 drops them.
        QString question;
        onChangesQuestion("ButtonDiscardChanges", &question);
        child<QPushButton>(dialog, "ButtonClose")->click();
        QCOMPARE(question, QString("调蓄容积项目“未命名项目”有未保存的修改。是否保存？"));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.surfaces()->rowCount(), 0);
    }

    // A project of two zones typed in, saved, reopened after a new run, and protected from loss.
    void twoZoneProjectRoundTrip()
    {
        const QString path = dir.filePath("project.json");
        {
            VolumeDialog dialog(nullptr, dir.path(), systemDecimalSeparator());
            dialog.setCurve(tenDaysCurve(), {"ten.txt", 10, 10, {}}, std::nullopt);
            dialog.proposeTargetRate(85);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            commitText(child<QLineEdit>(dialog, "EditProjectName"), "东区地块");
            dialog.surfaces()->setSurfaces({{"硬屋面、未铺石子的平屋面、沥青屋面", 6000, 0.85, "A"},
                                            {"绿地", 4000, 0.15, "A"},
                                            {"混凝土或沥青路面及广场", 5000, 0.85, "B"}});
            dialog.facilities()->setFacilities({{"下沉式绿地", "A", 1000, 0.15, std::nullopt},
                                                {"蓄水池", "B", 0, 0, 100.0}});
            QVERIFY(dialog.isModified());
            auto *zones = child<QTableWidget>(dialog, "GridZones");
            QVERIFY(zones->isVisible());
            QCOMPARE(zones->rowCount(), 3);
            QCOMPARE(zones->item(2, 0)->text(), QString("全场地"));
            QCOMPARE(child<QLineEdit>(dialog, "EditStorage")->text(), local("250.00"));

            // Opening another project asks first; 取消 keeps everything.
            QString question;
            onChangesQuestion("ButtonCancelClose", &question);
            child<QPushButton>(dialog, "ButtonOpenProject")->click();
            QVERIFY(question.contains("打开或新建项目将丢弃这些修改"));
            QCOMPARE(dialog.surfaces()->rowCount(), 3);

            // Closing asks; 保存 saves into the file chosen.
            onChangesQuestion("ButtonSaveChanges", &question);
            onNextModal([&](QWidget *chooser) { acceptFile(chooser, path); });
            child<QPushButton>(dialog, "ButtonClose")->click();
            QVERIFY(!dialog.isVisible());
            QVERIFY(!dialog.isModified());
        }
        const VolumeProject saved = readVolumeProjectFile(path);
        QCOMPARE(saved.info.name, QString("东区地块"));
        QVERIFY(saved.targetRate);
        QCOMPARE(*saved.targetRate, 85.0);
        QCOMPARE(saved.surfaces.size(), 3);
        Facility tank{"蓄水池", "B", 0, 0, 100.0};
        tank.kind = FacilityKind::Cistern;
        QCOMPARE(saved.facilities.at(1), tank);

        // A new dialog, as after a restart, opens the project remembered.
        VolumeDialog dialog(nullptr, dir.path(), systemDecimalSeparator());
        dialog.setCurve(tenDaysCurve(), {"ten.txt", 10, 10, {}}, std::nullopt);
        dialog.openLastProject();
        QCOMPARE(child<QLineEdit>(dialog, "EditProjectName")->text(), QString("东区地块"));
        QCOMPARE(dialog.surfaces()->surfaces(), saved.surfaces);
        QCOMPARE(dialog.facilities()->facilities(), saved.facilities);
        QVERIFY(!dialog.isModified());
        QVERIFY(dialog.windowTitle().endsWith("project.json"));
    }
};

QTEST_MAIN(TestVolumeDialog)
#include "tst_volumedialog.moc"
