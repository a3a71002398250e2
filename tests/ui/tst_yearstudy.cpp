// 年份的影响 driven as a person uses it: from the chart's menu once station data are loaded and
// calculated, the moving windows and the band computed, compared with the core and saved as
// the command line saves them.
#include "clirunner.h"
#include "controls.h"
#include "modalanswer.h"
#include "stationfiles.h"
#include "windowdriver.h"
#include "windowtest.h"
#include "chart/windowschart.h"
#include "core/dataformat.h"
#include "core/inputfile.h"
#include "core/movingwindows.h"
#include "core/numbers.h"
#include "core/resamplingband.h"
#include "core/stationload.h"
#include "core/stationreader.h"
#include "packagereader.h"
#include "ui/mainwindow.h"
#include "ui/surfacetablemodel.h"
#include "ui/volumedialog.h"
#include "ui/yearstudydialog.h"

#include <QAction>
#include <QChart>
#include <QLineSeries>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

using namespace pluvex;

namespace {

// 载入数据 of the station folder: the station dialog's preset (the latest 30 years) accepted
// and the quality summary answered.
void loadStation(MainWindow &window, const QString &folder)
{
    loadRainfallFile(window, folder, 0, [] {
        onNextModal([](QWidget *modal) {
            onNextModal([](QWidget *quality) {
                auto *box = qobject_cast<QMessageBox *>(quality);
                QVERIFY(box);
                box->button(QMessageBox::Ok)->click();
            });
            static_cast<QDialog *>(modal)->accept();
        });
    });
}

QStringList tableRow(QTableWidget *table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
        if (const QTableWidgetItem *item = table->item(row, column))
            cells.append(item->text());
    }
    return cells;
}

// Presses a save button of the dialog and saves to `path` in the file dialog it opens.
void saveFrom(QWidget &dialog, const char *button, const QString &path)
{
    onNextModal([path](QWidget *chooser) { acceptFile(chooser, path); });
    child<QPushButton>(dialog, button)->click();
}

} // namespace

class TestYearStudy : public WindowTest
{
    Q_OBJECT

    QString stations;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        stations = dir.filePath("stations");
        QDir().mkpath(stations);
        writeBytes(stations + "/SURF_CLI_CHN_MUL_DAY-PRE-13011-198101.TXT",
                   generatedStationYears("54511", 1981, 2015, 5));
    }

    void init() { forgetSettings(); }

    // A plain file has no years, and station data are calculated first.
    void saysWhyItCannotOpen()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "plain.txt", "3\n5\n8\n12\n"));
        calculate(window);
        QString error;
        onErrorBox(&error);
        child<QAction>(window, "MenuYears")->trigger();
        QVERIFY2(error.contains("单列数据文件和生成的测试数据没有年份"), qPrintable(error));

        loadStation(window, stations);
        QTRY_VERIFY(window.document().stationData());
        onErrorBox(&error);
        child<QAction>(window, "MenuYears")->trigger();
        QCOMPARE(error, QString("请先计算这个站点的数据"));
        QVERIFY(!window.yearStudy());
    }

    void windowsAndBandAgreeWithTheCoreAndTheCommandLine()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadStation(window, stations);
        QTRY_VERIFY(window.document().stationData());
        calculate(window);
        auto *readOff = child<QLineEdit>(window, "EditReadOff");
        readOff->setText("83");
        child<QPushButton>(window, "ButtonReadOff")->click();
        child<QAction>(window, "MenuYears")->trigger();
        YearStudyDialog *dialog = window.yearStudy();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());

        const QChar separator = systemDecimalSeparator();
        const std::vector<StationDay> days = loadStationDays(stationDataFiles({stations}), DataFormat::Auto, "54511");
        QStringList warnings;
        const MovingWindows expected = *movingWindows("54511", days, 30, warnings);
        QCOMPARE(expected.windows.size(), std::size_t(6));

        child<QPushButton>(*dialog, "ButtonWindows")->click();
        QTRY_VERIFY(dialog->windows());
        QCOMPARE(child<QProgressBar>(*child<QWidget>(*dialog, "PageWindows"), "ProgressStudy")->value(), 100);
        auto *table = child<QTableWidget>(*dialog, "TableWindows");
        QCOMPARE(table->rowCount(), 6);
        for (int row = 0; row < 6; ++row)
            QCOMPARE(tableRow(table, row), movingWindowCells(expected.windows[std::size_t(row)], separator));
        // The chart's lines: the five rates and the read-off's, at each window's last year.
        const QList<ChartLine> &lines = child<WindowsChart>(*dialog, "ChartWindows")->lines();
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines.at(5).name, QString("83%"));
        for (std::size_t k = 0; k < expected.windows.size(); ++k) {
            const MovingWindow &row = expected.windows[k];
            QCOMPARE(lines.at(4).points.at(qsizetype(k)), QPointF(row.years.last, *row.figures.rainfalls[16]));
            QCOMPARE(lines.at(5).points.at(qsizetype(k)).y(), *windowRainfallAt(row, 83));
        }

        // The read-off's line is dashed, in a colour none of the five others has.
        const QList<QAbstractSeries *> drawn = child<WindowsChart>(*dialog, "ChartWindows")->chart()->series();
        QCOMPARE(drawn.size(), 6);
        const QPen readOffPen = static_cast<QLineSeries *>(drawn.at(5))->pen();
        QCOMPARE(readOffPen.style(), Qt::DashLine);
        for (int k = 0; k < 5; ++k) {
            const QPen pen = static_cast<QLineSeries *>(drawn.at(k))->pen();
            QCOMPARE(pen.style(), Qt::SolidLine);
            QVERIFY(pen.color() != readOffPen.color());
        }

        const QString windowsCsv = dir.filePath("windows.csv");
        const QString cliWindows = dir.filePath("cli-windows.csv");
        saveFrom(*dialog, "ButtonSaveWindowsCsv", windowsCsv);
        QCOMPARE(runCli({"--station", "54511", "--windows", cliWindows, stations}).exitCode, 0);
        QCOMPARE(readAll(windowsCsv), readAll(cliWindows));

        // The volume method's dialog, open before any band, takes the read-off's rate as target.
        child<QAction>(window, "MenuVolume")->trigger();
        auto *volume = child<VolumeDialog>(window, "FormVolume");
        auto *target = child<QLineEdit>(*volume, "EditTargetRate");
        QCOMPARE(target->text(), QString("83"));
        child<QPushButton>(*volume, "ButtonAddSurface")->click();
        QVERIFY(volume->surfaces()->setData(volume->surfaces()->index(0, 1), "1000"));
        const auto sheetText = [&](const QString &name) {
            const QString sheet = dir.filePath(name);
            saveFrom(*volume, "ButtonSaveSheet", sheet);
            return QString::fromUtf8(readPackagePart(readAll(sheet), "word/document.xml"));
        };
        QVERIFY(!sheetText("no-band.docx").contains("次重抽样"));

        // The band of the years loaded, at the read-off's rate.
        QCOMPARE(child<QLineEdit>(*dialog, "EditBandRate")->text(), QString("83"));
        child<QPushButton>(*dialog, "ButtonBand")->click();
        QTRY_VERIFY(dialog->band());
        const StationSeries series = makeStationSeries("54511", days, YearRange{1986, 2015});
        const ResamplingBand band = *resamplingBand(series, 1000, 1, 83.0, {});
        const QString line = child<QLabel>(*dialog, "LabelBand")->text();
        QCOMPARE(line, bandLine(83, band.chosen, 1000, separator));
        QVERIFY2(QRegularExpression("^83%：\\d+.\\d\\d mm（90%区间 \\d+.\\d\\d–\\d+.\\d\\d mm，1000次重抽样）$")
                     .match(line)
                     .hasMatch(),
                 qPrintable(line));
        QVERIFY(window.document().band());
        QCOMPARE(window.document().band()->chosen.upper, band.chosen.upper);

        // The open volume dialog follows the band: its sheet prints the line of its target rate,
        // also for a rate the band was not asked for, as the band dialog gives it for that rate.
        QVERIFY(sheetText("sheet-83.docx").contains(line));
        target->setText("77");
        const QString sheet77 = sheetText("sheet-77.docx");
        child<QLineEdit>(*dialog, "EditBandRate")->setText("77");
        child<QPushButton>(*dialog, "ButtonBand")->click();
        QTRY_COMPARE(dialog->band()->chosenRate, std::optional<double>(77));
        const QString line77 = child<QLabel>(*dialog, "LabelBand")->text();
        QVERIFY2(line77.startsWith("77%："), qPrintable(line77));
        QVERIFY2(sheet77.contains(line77), qPrintable(line77));
        QVERIFY(!sheet77.contains(line));

        const QString bandCsv = dir.filePath("band.csv");
        const QString cliBand = dir.filePath("cli-band.csv");
        saveFrom(*dialog, "ButtonSaveBandCsv", bandCsv);
        QCOMPARE(runCli({"--station", "54511", "--band", cliBand, "--years", "1986-2015", stations}).exitCode, 0);
        QCOMPARE(readAll(bandCsv), readAll(cliBand));

        // A picture through the chart menu's writers, PNG preset.
        saveFrom(*dialog, "ButtonSaveBandPicture", dir.filePath("band"));
        const QImage picture(dir.filePath("band.png"));
        QCOMPARE(picture.size(), child<QWidget>(*dialog, "ChartBand")->size());

        // A stop keeps the band computed before.
        child<QSpinBox>(*dialog, "SpinRuns")->setValue(100000);
        child<QPushButton>(*dialog, "ButtonBand")->click();
        QVERIFY(!child<QPushButton>(*dialog, "ButtonBand")->isEnabled());
        // Each page has its own progress bar and stop button; the windows' page is untouched.
        auto *bandPage = child<QWidget>(*dialog, "PageBand");
        auto *windowsPage = child<QWidget>(*dialog, "PageWindows");
        QCOMPARE(child<QProgressBar>(*windowsPage, "ProgressStudy")->value(), 100);
        QVERIFY(!child<QPushButton>(*windowsPage, "ButtonStop")->isEnabled());
        child<QPushButton>(*bandPage, "ButtonStop")->click();
        QTRY_COMPARE(child<QLabel>(*dialog, "LabelMessage")->text(), QString("已停止"));
        QCOMPARE(dialog->band()->runs, 1000);
        QVERIFY(child<QPushButton>(*dialog, "ButtonBand")->isEnabled());

        // Closed and opened again, the dialog still shows what it computed; Enter runs the
        // study of the page in view.
        dialog->close();
        child<QAction>(window, "MenuYears")->trigger();
        QCOMPARE(window.yearStudy(), dialog);
        QVERIFY(dialog->windows());
        QCOMPARE(dialog->band()->runs, 1000);
        QCOMPARE(child<QTableWidget>(*dialog, "TableWindows")->rowCount(), 6);
        child<QTabWidget>(*dialog, "TabsYears")->setCurrentWidget(bandPage);
        auto *runs = child<QSpinBox>(*dialog, "SpinRuns");
        runs->setValue(200);
        runs->setFocus();
        QTRY_VERIFY(runs->hasFocus());
        QTest::keyClick(runs, Qt::Key_Return);
        QTRY_COMPARE(dialog->band()->runs, 200);

        // New data close the study of the old ones and forget their band.
        generate(window, "500");
        QTRY_VERIFY(!window.yearStudy());
        QVERIFY(!window.document().band());
    }
};

QTEST_MAIN(TestYearStudy)
#include "tst_yearstudy.moc"
