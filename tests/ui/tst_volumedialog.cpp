// 调蓄容积计算 driven as a person uses it: opened beside the window from the chart's menu or F6,
// following a new calculation, typing surfaces and facilities, checking a plan zone by zone and
// day by day, keeping the project in its file, asking before unsaved work is lost, saving the
// sheet and the capture curves.
#include "controls.h"
#include "modalanswer.h"
#include "windowdriver.h"
#include "windowtest.h"
#include "chart/capturecurveschart.h"
#include "core/calculation.h"
#include "core/dailyrecord.h"
#include "core/facilitykind.h"
#include "core/inputfile.h"
#include "core/numbers.h"
#include "core/platform.h"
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
#include <QChart>
#include <QAbstractSeries>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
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

std::vector<RatePoint> curveOf(const QByteArray &days)
{
    RainfallSeries raw = rawListFromBytes(days);
    CalculationResult data;
    SilentListener listener;
    calculateRates(raw, data, 0, systemDecimalSeparator(), listener);
    return rateCurve(data);
}

std::vector<RatePoint> tenDaysCurve()
{
    return curveOf(tenDays);
}

DailyRecord recordOf(const QByteArray &days)
{
    return dailyRecordOf(rawListFromBytes(days), RainUnitMillimetre, systemDecimalSeparator());
}

// Two years of days, a storm every third day and now and then on the day after one: enough
// wet spells that storage emptying in three days is often still partly full.
QByteArray twoYears()
{
    QByteArray days;
    for (int day = 0; day < 730; ++day) {
        int depth = 0;
        if (day % 3 == 0)
            depth = day * 7 % 37 + 3;
        else if (day % 10 == 1)
            depth = 15;
        days += QByteArray::number(depth) + '\n';
    }
    return days;
}

// The dialog on `days` at 85 %, shown, with one surface of 15 000 m² at φ 0.6.
void openOn(VolumeDialog &dialog, const QByteArray &days)
{
    dialog.setCurve(curveOf(days), {"days.txt", 10, 10, {}}, std::nullopt, recordOf(days));
    dialog.proposeTargetRate(85);
    dialog.surfaces()->setSurfaces({{"场地", 15000, 0.6}});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

QString cell(const QAbstractItemModel *model, int row, int column)
{
    return model->index(row, column).data().toString();
}

// The number of a figure shown with its unit or as a rate.
double shownNumber(QString text)
{
    return text.remove(" m³").remove('%').replace(systemDecimalSeparator(), '.').toDouble();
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

    // Without a curve the dialog opens and says what it needs; a city of 表F2-1 stands in (北京:
    // 85 % 33.6 mm, 75 % 22.8 mm, only the table's five rates). Each facility shows its kind's SS
    // range and takes its low end; a surface of one's own kind is given its class; the targets
    // are checked in the 规划条件指标 page. The project keeps them all.
    void cityWithoutCurveAndIndicators()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        child<QAction>(window, "MenuVolume")->trigger();
        auto *dialog = qobject_cast<VolumeDialog *>(child<QWidget>(window, "FormVolume"));
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(labelText(*dialog, "LabelMessage"),
                 QString("还没有控制率曲线：请先载入数据并计算，或选择表F2-1中的城市"));

        auto *city = child<QComboBox>(*dialog, "ComboCity");
        city->setCurrentIndex(city->findText("北京"));
        Q_EMIT city->activated(city->currentIndex());
        QCOMPARE(labelText(*dialog, "LabelRainfall"), local("33.60 mm（表F2-1，北京）"));
        auto *target = child<QLineEdit>(*dialog, "EditTargetRate");
        typeField(target, "77");
        QCOMPARE(labelText(*dialog, "LabelMessage"),
                 QString("表F2-1只有年径流总量控制率60%、70%、75%、80%、85%的设计降雨量，没有77%"));
        typeField(target, "75");
        QCOMPARE(labelText(*dialog, "LabelRainfall"), local("22.80 mm（表F2-1，北京）"));

        // 绿地 1000 m² and a roof garden of 200 m², its class 绿色屋顶; a 蓄水池 of 50 m³.
        dialog->surfaces()->setSurfaces({{"绿地", 1000, 0.15}, {"屋顶花园", 200, 0.3}});
        SurfaceTableModel *surfaces = dialog->surfaces();
        QVERIFY(!(surfaces->flags(surfaces->index(0, SurfaceTableModel::ClassColumn)) & Qt::ItemIsEditable));
        QCOMPARE(surfaces->index(0, SurfaceTableModel::ClassColumn).data().toString(), QString("绿地"));
        QVERIFY(surfaces->setData(surfaces->index(1, SurfaceTableModel::ClassColumn), "绿色屋顶"));
        FacilityTableModel *facilities = dialog->facilities();
        child<QPushButton>(*dialog, "ButtonAddFacility")->click();
        const QModelIndex ss = facilities->index(0, FacilityTableModel::SsRemovalColumn);
        // The first kind, 下沉式绿地, has no value in 表4-1: the rate is asked for.
        QCOMPARE(ss.data().toString(), QString());
        QVERIFY(ss.data(Qt::ToolTipRole).toString().contains("请填写"));
        QVERIFY(facilities->setData(facilities->index(0, FacilityTableModel::NameColumn), "蓄水池"));
        QCOMPARE(ss.data().toString(), QString("80"));
        QCOMPARE(ss.data(Qt::ToolTipRole).toString(),
                 QString("《指南》表4-1：SS去除率80～90%，预设取下限80%（偏于安全）"));
        QVERIFY(facilities->setData(facilities->index(0, FacilityTableModel::VolumeColumn), "50"));
        // Left empty, the rate counts as the low end, shown in grey.
        QVERIFY(facilities->setData(ss, QString()));
        QCOMPARE(ss.data().toString(), QString("80"));
        QCOMPARE(ss.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::gray));
        QVERIFY(!facilities->facilities().at(0).ssRemoval);
        QVERIFY(facilities->setData(ss, "80"));

        // V = 22.80 × 0.175 × 1200 / 1000 = 4.79 m³, well held by 50 m³: 85 % (the table's top)
        // × 80 % = 68 %. 绿色屋顶率 = 200 / 200 = 100 %; 50 m³ on 0.12 hm² = 416.67 m³/hm².
        child<QTabWidget>(*dialog, "TabsVolume")->setCurrentIndex(3);
        typeField(child<QLineEdit>(*dialog, "EditTargetSs"), "70");
        typeField(child<QLineEdit>(*dialog, "EditTargetGreenRoof"), "30");
        const QString rates = labelText(*dialog, "LabelIndicators");
        QVERIFY2(rates.contains("年SS总量去除率 " + local("68.00") + "%（未达标）"), qPrintable(rates));
        QVERIFY2(rates.contains("绿色屋顶率 " + local("100.00") + "%（达标）"), qPrintable(rates));
        QVERIFY2(rates.contains("单位面积控制容积(m³/hm²) " + local("416.67")), qPrintable(rates));
        QVERIFY2(rates.contains("下沉式绿地率 " + local("0.00") + "%"), qPrintable(rates));

        // The project file keeps the class, the rate, the targets and the city.
        const QString path = dir.filePath("city.json");
        onNextModal([&](QWidget *chooser) { acceptFile(chooser, path); });
        child<QPushButton>(*dialog, "ButtonSaveProjectAs")->click();
        const VolumeProject saved = readVolumeProjectFile(path);
        QCOMPARE(saved.city, QString("北京"));
        QCOMPARE(saved.targets.ssRemoval, std::optional<double>(70));
        QCOMPARE(saved.targets.greenRoof, std::optional<double>(30));
        QCOMPARE(saved.surfaces.at(1).surfaceClass, std::optional<SurfaceClass>(SurfaceClass::GreenRoof));
        QCOMPARE(saved.facilities.at(0).ssRemoval, std::optional<double>(80));
        dialog->close();
    }

    // F6 opens it beside the window, not modal, at the read-off bar's rate as the bar reads it;
    // a new calculation moves it onto the new curve.
    void opensBesideTheWindowAndFollows()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "ten.txt", tenDays));
        calculate(window);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The rate as the read-off bar reads it, percent sign taken.
        typeField(child<QLineEdit>(window, "EditReadOff"), "78%");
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
        dialog.setCurve(tenDaysCurve(), {"ten.txt", 10, 10, {}}, std::nullopt, recordOf(tenDays));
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

    // Each kind counts as the guideline says: the list names what each contributes, a row shows
    // its counted Vs, its Wp and its emptying time, and what is not counted or too slow is
    // warned of in the guideline's words.
    void facilitiesCountAsTheGuidelineSays()
    {
        VolumeDialog dialog(nullptr, dir.path(), systemDecimalSeparator());
        CHECKED(openOn(dialog, tenDays));
        QAbstractItemModelTester tester(dialog.facilities());
        QCOMPARE(labelText(dialog, "LabelVolume"), local("148.77 m³"));

        // 透水铺装 picked from the list counts nothing, and says why.
        child<QTabWidget>(dialog, "TabsVolume")->setCurrentIndex(1);
        auto *table = child<QTableView>(dialog, "GridFacilities");
        child<QPushButton>(dialog, "ButtonAddFacility")->click();
        QTRY_VERIFY(table->hasFocus());
        table->setCurrentIndex(dialog.facilities()->index(0, FacilityTableModel::NameColumn));
        QTest::keyClick(table, Qt::Key_F2);
        auto *kinds = qobject_cast<QComboBox *>(QApplication::focusWidget());
        QVERIFY(kinds);
        QStringList shown;
        for (int i = 0; i < kinds->count(); ++i)
            shown.append(kinds->itemText(i));
        for (const char *kind : {"下沉式绿地（计入总调蓄容积）", "渗管/渠（渗透量计入总调蓄容积，调蓄容积不计入）",
                                 "调节塘（不计入总调蓄容积）", "透水铺装（不计入总调蓄容积）",
                                 "自定义设施（按输入的调蓄容积计入，可改为设施名称）"})
            QVERIFY2(shown.contains(kind), kind);
        QCOMPARE(shown.size(), 21);
        kinds->setCurrentIndex(kinds->findData("透水铺装"));
        QTest::keyClick(kinds, Qt::Key_Tab);
        QCOMPARE(cell(dialog.facilities(), 0, FacilityTableModel::NameColumn), QString("透水铺装"));
        QVERIFY(dialog.facilities()->setData(dialog.facilities()->index(0, FacilityTableModel::VolumeColumn), "300"));
        QCOMPARE(cell(dialog.facilities(), 0, FacilityTableModel::CountedColumn), QString("不计入"));
        QCOMPARE(child<QLineEdit>(dialog, "EditStorage")->text(), local("0.00"));
        QCOMPARE(labelText(dialog, "LabelVerdict"), QString("未达标"));
        QVERIFY(
            labelText(dialog, "LabelWarning")
                .startsWith("注意：设施第1行：设施“透水铺装”（透水铺装）不计入总调蓄容积：「透水铺装和绿色屋顶仅参与"));

        // Name, volume (or area × depth), K, As, release rate, emptying time; then what the row
        // shows: Vs, Wp, emptying time. 500 × 0.2 = 100 m³ with K·As = 0.002 m³/s: Wp = 0.002 ×
        // 7200 = 14.40 m³, emptied in 100 / 7.2 = 13.89 h; 60 m³ used at 20 m³/d lasts 72 h.
        struct Row
        {
            Facility facility;
            QStringList shown;
        };
        const auto facility = [](const char *name, double area, double depth, std::optional<double> volume) {
            Facility facility;
            facility.name = name;
            facility.area = area;
            facility.depth = depth;
            facility.volume = volume;
            return facility;
        };
        std::vector<Row> rows{{facility("复杂型生物滞留设施", 500, 0.2, std::nullopt), {"100.00", "14.40", "13.89"}},
                              {facility("蓄水池", 0, 0, 60.0), {"60.00", "", "72.00"}},
                              {facility("渗管/渠", 0, 0, 30.0), {"不计入", "3.60", "—"}},
                              {facility("下沉式绿地", 300, 0.1, std::nullopt), {"30.00", "", "一天内"}},
                              {facility("调节池", 0, 0, 200.0), {"不计入", "不计入", "—"}},
                              {facility("1号调蓄池", 0, 0, 10.0), {"10.00", "", "30.00"}},
                              {facility("渗井", 0, 0, 5.0), {"5.00", "0.01", "694.44"}}};
        rows[0].facility.permeability = 1e-5;
        rows[0].facility.infiltrationArea = 200;
        rows[1].facility.releaseRate = 20;
        rows[2].facility.permeability = 5e-6;
        rows[2].facility.infiltrationArea = 100;
        rows[5].facility.emptyingHours = 30;
        rows[6].facility.permeability = 2e-7;
        rows[6].facility.infiltrationArea = 10;
        QList<Facility> facilities;
        for (Row &row : rows) {
            row.facility.kind = facilityKindNamed(row.facility.name).value_or(FacilityKind::Own);
            facilities.append(row.facility);
        }
        dialog.facilities()->setFacilities(facilities);
        QCOMPARE(dialog.facilities()->facilities(), facilities);
        for (int r = 0; r < int(rows.size()); ++r) {
            const QStringList shownRow{cell(dialog.facilities(), r, FacilityTableModel::CountedColumn),
                                       cell(dialog.facilities(), r, FacilityTableModel::InfiltrationColumn),
                                       cell(dialog.facilities(), r, FacilityTableModel::EmptyingTimeColumn)};
            QStringList expected;
            for (const QString &text : rows[std::size_t(r)].shown)
                expected.append(local(text));
            QCOMPARE(shownRow, expected);
        }
        // Vs 100 + 60 + 30 + 10 + 5 and Wp 14.40 + 3.60 + 0.01.
        QCOMPARE(child<QLineEdit>(dialog, "EditStorage")->text(), local("223.01"));
        QCOMPARE(labelText(dialog, "LabelVerdict"), QString("达标"));
        const QStringList warnings = labelText(dialog, "LabelWarning").split('\n');
        for (const QString &warning :
             {QString(
                  "注意：设施第2行：排空时间超过24 "
                  "h：控制率曲线假定设施一天内排空，以连续模拟校核为准；「渗透塘排空时间不应大于 24 h」（第36–37页）"),
              QString("注意：设施第2行：排空时间超过36 "
                      "h：生物滞留设施、下沉式绿地、渗透塘、渗井「当调蓄空间雨水的排空时间超过 36 h "
                      "时」，应置换覆盖层、种植土或填料（第58页）"),
              QString("注意：设施第7行：设施“渗井”的渗透系数K=2E-7 m/s不在10⁻⁶～10⁻³ "
                      "m/s之间：《建筑与小区雨水控制及利用工程技术规范》GB "
                      "50400-2016第4.1.3条要求渗透系统的土壤渗透系数在此范围内")})
            QVERIFY2(warnings.contains(warning), qPrintable(warning));
        QVERIFY(warnings.contains(QString(
            "注意：设施第6行：排空时间超过24 "
            "h：控制率曲线假定设施一天内排空，以连续模拟校核为准；「渗透塘排空时间不应大于 24 h」（第36–37页）")));
        QVERIFY(!warnings.join('\n').contains("设施第6行：排空时间超过36 h"));
        QVERIFY(warnings.join('\n').contains("注意：设施第5行：设施“调节池”（调节池）不计入总调蓄容积"));
        QVERIFY(!warnings.join('\n').contains("设施第1行"));

        // K and a release rate together are one way of emptying too many.
        QVERIFY(
            dialog.facilities()->setData(dialog.facilities()->index(0, FacilityTableModel::ReleaseRateColumn), "5"));
        QCOMPARE(
            labelText(dialog, "LabelMessage"),
            QString("设施第1行：设施“复杂型生物滞留设施”的排空只能给出一种：渗透（K、As）、排放或回用流量、排空时间"));
        QCOMPARE(cell(dialog.facilities(), 0, FacilityTableModel::CountedColumn), QString());
        QString question;
        onChangesQuestion("ButtonDiscardChanges", &question);
        dialog.close();
    }

    // The day-by-day check stands beside the volume method: a cistern of exactly V that empties
    // in 72 h meets the target by volume and falls short day by day, needing more storage;
    // emptied within the day, both agree. The capture curves mark the target and save as CSV.
    void dailyCheckBesideTheVolumeMethod()
    {
        VolumeDialog dialog(nullptr, dir.path(), systemDecimalSeparator());
        const QByteArray days = twoYears();
        CHECKED(openOn(dialog, days));
        const double required = shownNumber(labelText(dialog, "LabelVolume"));
        Facility cistern;
        cistern.name = "蓄水池";
        cistern.volume = required;
        cistern.kind = FacilityKind::Cistern;
        cistern.emptyingHours = 72;
        dialog.facilities()->setFacilities({cistern});
        QCOMPARE(labelText(dialog, "LabelVerdict"), QString("达标"));
        const QString volumeRate = labelText(dialog, "LabelAchievedRate");
        const QString simulated = labelText(dialog, "LabelSimulatedRate");
        QVERIFY2(simulated.endsWith("，未达标"), qPrintable(simulated));

        auto *grid = child<QTableWidget>(dialog, "GridDailyCheck");
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->item(0, 0)->text(), QString("全场地"));
        QCOMPARE(grid->item(0, 1)->text(), volumeRate);
        QVERIFY(shownNumber(grid->item(0, 2)->text()) < 85);
        QCOMPARE(simulated, grid->item(0, 2)->text() + "，未达标");
        // Controlled over runoff is the rate shown.
        QCOMPARE(formatRate(shownNumber(grid->item(0, 4)->text()) * 100 / shownNumber(grid->item(0, 3)->text()),
                            systemDecimalSeparator()),
                 grid->item(0, 2)->text());
        QVERIFY(grid->item(0, 5)->text().startsWith("第"));
        QVERIFY(shownNumber(grid->item(0, 7)->text()) > required);
        QCOMPARE(grid->item(0, 8)->text(), QString("未达标"));
        auto *years = child<QTableWidget>(dialog, "GridDailyYears");
        QCOMPARE(years->rowCount(), 2);
        QCOMPARE(years->item(1, 0)->text(), QString("第2年"));

        auto *chart = child<CaptureCurvesChart>(dialog, "ChartCapture");
        QStringList names;
        for (const QAbstractSeries *series : chart->chart()->series())
            names.append(series->name());
        QCOMPARE(names.mid(0, 4), QStringList({"排空24 h（即控制率曲线）", "排空48 h", "排空72 h", "目标85.00%"}));

        // Emptied within the day, the record's rate is the curve's at the storage's depth.
        dialog.facilities()->setData(dialog.facilities()->index(0, FacilityTableModel::EmptyingHoursColumn), QString());
        QVERIFY(qAbs(shownNumber(labelText(dialog, "LabelSimulatedRate").section("，", 0, 0)) -
                     shownNumber(labelText(dialog, "LabelAchievedRate"))) <= 0.015);

        const QString path = dir.filePath("curves.csv");
        onNextModal([&](QWidget *chooser) { acceptFile(chooser, path); });
        child<QPushButton>(dialog, "ButtonSaveCaptureCurves")->click();
        const QList<QByteArray> lines = readAll(path).split('\n');
        QCOMPARE(decodeGbk(lines.first()), QString("设计降雨量(mm),排空24h,排空48h,排空72h\r"));
        QVERIFY(lines.at(1).startsWith("1,"));
        QString question;
        onChangesQuestion("ButtonDiscardChanges", &question);
        dialog.close();
    }

    // A project of the version before, with facilities that now count differently, opens with a
    // message naming them; none is lost, and 植草沟 reads as 转输型 until its kind is chosen.
    void oldProjectSaysWhatChanged()
    {
        const QString path = writeTestFile(dir, "old.json", R"({"format":"pluvex-volume-project","version":1,
            "targetRate":85,"surfaces":[{"name":"场地","area":15000,"coefficient":0.6}],
            "facilities":[{"name":"下沉式绿地","area":1000,"depth":0.1},{"name":"透水铺装","area":2000,"depth":0.05},
                          {"name":"绿色屋顶","volume":40},{"name":"植草沟","area":100,"depth":0.2}]})");
        VolumeDialog dialog(nullptr, dir.path(), systemDecimalSeparator());
        dialog.setCurve(tenDaysCurve(), {"ten.txt", 10, 10, {}}, std::nullopt, recordOf(tenDays));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QString message;
        onNextModal([&](QWidget *chooser) {
            onNextModal([&](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY(box);
                message = box->text();
                box->button(QMessageBox::Ok)->click();
            });
            acceptFile(chooser, path);
        });
        child<QPushButton>(dialog, "ButtonOpenProject")->click();
        for (const char *part : {"透水铺装", "绿色屋顶", "设施“植草沟”读作转输型植草沟", "文件中的数据均已保留。"})
            QVERIFY2(message.contains(part), qPrintable(message));
        QVERIFY(!message.contains("下沉式绿地"));
        QCOMPARE(dialog.facilities()->rowCount(), 4);
        QCOMPARE(cell(dialog.facilities(), 3, FacilityTableModel::NameColumn), QString("转输型植草沟"));
        for (int row = 1; row < 4; ++row)
            QCOMPARE(cell(dialog.facilities(), row, FacilityTableModel::CountedColumn), QString("不计入"));
        QCOMPARE(child<QLineEdit>(dialog, "EditStorage")->text(), local("100.00"));
        QVERIFY(!dialog.isModified());
    }

    // A project of two zones typed in, saved, reopened after a new run, and protected from loss.
    void twoZoneProjectRoundTrip()
    {
        const QString path = dir.filePath("project.json");
        {
            VolumeDialog dialog(nullptr, dir.path(), systemDecimalSeparator());
            dialog.setCurve(tenDaysCurve(), {"ten.txt", 10, 10, {}}, std::nullopt, recordOf(tenDays));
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
        dialog.setCurve(tenDaysCurve(), {"ten.txt", 10, 10, {}}, std::nullopt, recordOf(tenDays));
        dialog.openLastProject();
        QCOMPARE(child<QLineEdit>(dialog, "EditProjectName")->text(), QString("东区地块"));
        QCOMPARE(dialog.surfaces()->surfaces(), saved.surfaces);
        QCOMPARE(dialog.facilities()->facilities(), saved.facilities);
        QVERIFY(!dialog.isModified());
        QVERIFY(dialog.windowTitle().endsWith("project.json"));
    }

    // The sheet never replaces the open project, even through a link: the refusal comes before
    // the question about replacing, the file dialog stays open, and the project keeps its bytes.
    void sheetNeverReplacesTheProject()
    {
        VolumeProject project;
        project.targetRate = 85;
        project.surfaces = {{"绿地", 10000, 0.15}};
        project.providedVolume = 30;
        const QByteArray bytes = volumeProjectJson(project);
        const QString path = writeTestFile(dir, "p.json", bytes);
        const QString link = dir.filePath("plink.pdf");
        QVERIFY(QFile::link(path, link));

        VolumeDialog dialog(nullptr, dir.path(), systemDecimalSeparator());
        dialog.setCurve(tenDaysCurve(), {"ten.txt", 10, 10, {}}, std::nullopt, recordOf(tenDays));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        onNextModal([&](QWidget *chooser) { acceptFile(chooser, path); });
        child<QPushButton>(dialog, "ButtonOpenProject")->click();
        QVERIFY(dialog.windowTitle().endsWith("p.json"));

        QString error;
        bool stayedOpen = false;
        // The name is accepted once this answer has returned, so that the error box it opens
        // is answered as any other dialog.
        onNextModal([&](QWidget *chooser) {
            onErrorBox(&error);
            QTimer::singleShot(0, chooser, [&, chooser] {
                acceptFile(chooser, link);
                stayedOpen = chooser->isVisible();
                static_cast<QDialog *>(chooser)->reject();
            });
        });
        child<QPushButton>(dialog, "ButtonSaveSheet")->click();
        QCOMPARE(error, "不能保存到“" + link + "”：它就是正在使用的文件“" + path + "”，保存会把它替换掉。请另选文件名。");
        QVERIFY(stayedOpen);
        QCOMPARE(readAll(path), bytes);
        QVERIFY(QFileInfo(link).isSymLink());
    }

    // A remembered project that no longer reads is named in a message, and forgotten.
    void unreadableLastProjectIsNamed()
    {
        VolumeProject project;
        project.surfaces = {{"绿地", 10000, 0.15}};
        const QString path = writeTestFile(dir, "last.json", volumeProjectJson(project));
        {
            VolumeDialog dialog(nullptr, dir.path(), systemDecimalSeparator());
            dialog.setCurve(tenDaysCurve(), {"ten.txt", 10, 10, {}}, std::nullopt, recordOf(tenDays));
            onNextModal([&](QWidget *chooser) { acceptFile(chooser, path); });
            child<QPushButton>(dialog, "ButtonOpenProject")->click();
            QCOMPARE(dialog.surfaces()->rowCount(), 1);
        }
        writeTestFile(dir, "last.json", R"({"format":"pluvex-volume-project","version":7})");
        VolumeDialog dialog(nullptr, dir.path(), systemDecimalSeparator());
        QString error;
        onErrorBox(&error);
        dialog.openLastProject();
        QCOMPARE(error, "上次打开的调蓄容积项目“" + path + "”无法读取，已不再打开：" + path +
                            "：项目文件的版本7比本程序新，请升级本程序");
        QCOMPARE(dialog.surfaces()->rowCount(), 0);
        // Forgotten: the next start says nothing.
        dialog.openLastProject();
    }
};

QTEST_MAIN(TestVolumeDialog)
#include "tst_volumedialog.moc"
