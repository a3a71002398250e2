// The user guide's screenshots: the program's windows as a designer sees them in the guide's
// walk through the day, each grabbed from the real window and written as PNG into the folder
// named by PLUVEX_GUIDE_SHOTS.
#include "controls.h"
#include "modalanswer.h"
#include "stationfiles.h"
#include "ui/mainwindow.h"
#include "ui/usersettings.h"
#include "ui/yearstudydialog.h"
#include "windowdriver.h"
#include "windowtest.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

using namespace pluvex;

namespace {

QString shotFolder()
{
    return QString::fromLocal8Bit(qgetenv("PLUVEX_GUIDE_SHOTS"));
}

void saveShot(QWidget &window, const char *name)
{
    const QString path = QDir(shotFolder()).filePath(QLatin1String(name));
    QVERIFY2(window.grab().save(path), qPrintable(path));
}

// A site of two zones on the thirty years of the end-to-end test, as the guide describes it.
const char siteProject[] = R"({
  "format": "pluvex-volume-project", "version": 1,
  "project": {"name": "某小区", "location": "某市某区", "landArea": "4.8 hm²", "organisation": "某设计院",
              "designer": "", "checker": "", "reviewer": "", "date": "", "targetSource": "规划条件：不低于75%"},
  "targetRate": 75,
  "surfaces": [{"name": "硬屋面、未铺石子的平屋面、沥青屋面", "zone": "北区", "area": 12000, "coefficient": 0.85},
               {"name": "绿地", "zone": "北区", "area": 13000, "coefficient": 0.15},
               {"name": "混凝土或沥青路面及广场", "zone": "南区", "area": 18000, "coefficient": 0.85},
               {"name": "透水铺装地面", "zone": "南区", "area": 5000, "coefficient": 0.3}],
  "facilities": [{"name": "下沉式绿地", "zone": "北区", "area": 2200, "depth": 0.1},
                 {"name": "蓄水池", "zone": "南区", "volume": 300}]
})";

} // namespace

class GuideShots : public WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!shotFolder().isEmpty(), "PLUVEX_GUIDE_SHOTS names no folder");
        QVERIFY(dir.isValid());
        forgetSettings();
    }

    void plainFile()
    {
        TestWindow window(progress);
        window.resize(774, 472);
        QVERIFY(showAndWait(window));
        onNextModal([](QWidget *chooser) {
            onNextModal([](QWidget *options) {
                options->findChildren<QRadioButton *>().at(0)->click();
                saveShot(*options, "unit-dialog.png");
                child<QPushButton>(*options, "Button1")->click();
            });
            acceptFile(chooser, QStringLiteral(PLUVEX_RAIN_30Y));
        });
        auto *load = child<QPushButton>(window, "buttonLoadData");
        load->click();
        QTRY_VERIFY_WITH_TIMEOUT(load->isEnabled(), 60000);
        calculate(window);
        auto *readOff = child<QLineEdit>(window, "EditReadOff");
        readOff->setText("85");
        child<QPushButton>(window, "ButtonReadOff")->click();
        QTest::qWait(50);
        saveShot(window, "main-window.png");

        usersettings::setLastVolumeProject(writeTestFile(dir, "site.json", siteProject));
        child<QAction>(window, "MenuVolume")->trigger();
        auto *volume = child<QDialog>(window, "FormVolume");
        QVERIFY(QTest::qWaitForWindowExposed(volume));
        child<QTabWidget>(*volume, "TabsVolume")->setCurrentIndex(1);
        QTest::qWait(50);
        saveShot(*volume, "volume-dialog.png");
        volume->close();
    }

    void stationData()
    {
        const QString stations = dir.filePath("stations");
        QDir().mkpath(stations);
        writeBytes(stations + "/SURF_CLI_CHN_MUL_DAY-PRE-13011-198101.TXT",
                   generatedStationYears("54511", 1971, 2020, 5) + generatedStationYears("58362", 1981, 2020, 7));
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, stations, 0, [] {
            onNextModal([](QWidget *modal) {
                onNextModal([](QWidget *quality) {
                    saveShot(*quality, "station-quality.png");
                    qobject_cast<QMessageBox *>(quality)->button(QMessageBox::Ok)->click();
                });
                saveShot(*modal, "station-dialog.png");
                static_cast<QDialog *>(modal)->accept();
            });
        });
        QTRY_VERIFY(window.document().stationData());
        calculate(window);
        child<QAction>(window, "MenuYears")->trigger();
        YearStudyDialog *years = window.yearStudy();
        QVERIFY(years);
        QVERIFY(QTest::qWaitForWindowExposed(years));
        child<QPushButton>(*years, "ButtonWindows")->click();
        QTRY_VERIFY_WITH_TIMEOUT(child<QTableWidget>(*years, "TableWindows")->rowCount() > 0, 30000);
        saveShot(*years, "years-dialog.png");
        child<QTabWidget>(*years, "TabsYears")->setCurrentIndex(1);
        child<QPushButton>(*years, "ButtonBand")->click();
        QTRY_VERIFY_WITH_TIMEOUT(years->band(), 30000);
        QTest::qWait(50);
        saveShot(*years, "years-band.png");
        years->close();
    }
};

QTEST_MAIN(GuideShots)
#include "guideshots.moc"
