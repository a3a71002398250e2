// A run stopped at several moments, with and without a complete result of the same data
// before it: the chart, the read-off, the demo, the volume dialog and the exports all follow
// one rule. The last complete result is kept only when it belongs to the same data;
// otherwise there is none.
#include "controls.h"
#include "modalanswer.h"
#include "windowdriver.h"
#include "windowtest.h"
#include "chart/curvechart.h"
#include "progress/progresswindow.h"
#include "ui/calculationjob.h"
#include "ui/mainwindow.h"
#include "ui/rainfalldocument.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace pluvex;

namespace {

enum class Moment { Filtered, Sorted, Rating };

// Asks the next run to stop from its worker thread, so that the stop lands at `moment`
// however fast the window follows: at the filter's list, at the sorted list, or at the
// fifth step of the rates.
void stopNextRunAt(MainWindow &window, Moment moment)
{
    auto *document = &const_cast<RainfallDocument &>(window.document());
    QObject::connect(
        document, &RainfallDocument::calculationStateChanged, document,
        [&window, document, moment] {
            if (document->calculationState() != RainfallDocument::CalculationState::Running)
                return;
            auto *job = window.findChild<CalculationJob *>();
            QVERIFY(job);
            auto stop = [job] { job->requestStop(); };
            if (moment == Moment::Filtered) {
                QObject::connect(job, &CalculationJob::filtered, job, stop, Qt::DirectConnection);
            } else if (moment == Moment::Sorted) {
                QObject::connect(job, &CalculationJob::sorted, job, stop, Qt::DirectConnection);
            } else {
                auto steps = std::make_shared<int>(0);
                QObject::connect(job, &CalculationJob::sorted, job, [steps] { *steps = 1; }, Qt::DirectConnection);
                QObject::connect(
                    job, &CalculationJob::stepped, job,
                    [steps, job] {
                        if (*steps > 0 && ++*steps > 5)
                            job->requestStop();
                    },
                    Qt::DirectConnection);
            }
        },
        Qt::SingleShotConnection);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString readOff(MainWindow &window, const QString &rate)
{
    child<QLineEdit>(window, "EditReadOff")->setText(rate);
    child<QPushButton>(window, "ButtonReadOff")->click();
    return child<QLabel>(window, "LabelReadOff")->text();
}

} // namespace

class TstStoppedRun : public WindowTest
{
    Q_OBJECT

private slots:
    void init() { forgetSettings(); }

    void oneStateAfterAStop_data()
    {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<bool>("completedBefore");
        for (const bool before : {false, true}) {
            const char *kept = before ? ", complete result before" : "";
            QTest::addRow("at the filtered list%s", kept) << Moment::Filtered << before;
            QTest::addRow("at the sorted list%s", kept) << Moment::Sorted << before;
            QTest::addRow("during the rates%s", kept) << Moment::Rating << before;
        }
    }

    void oneStateAfterAStop()
    {
        QFETCH(Moment, moment);
        QFETCH(bool, completedBefore);
        QTemporaryDir files;
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        auto *chart = child<CurveChart>(window, "Chart1");
        const RainfallDocument &document = window.document();

        // An earlier run on other data never counts: its result goes with its data.
        generate(window, "2000");
        calculate(window);
        generate(window, "2000");
        QList<QPointF> points;
        QString answer;
        QString depth;
        QByteArray exported;
        if (completedBefore) {
            calculate(window);
            QVERIFY(document.isComplete());
            points = chart->points();
            answer = readOff(window, "85");
            child<QAction>(window, "MenuVolume")->trigger();
            auto *volume = child<QWidget>(window, "FormVolume");
            depth = child<QLabel>(*volume, "LabelRainfall")->text();
            volume->close();
            exportTo(window, "ButtonOutputAllData", files.filePath("before.csv"));
            exported = readAll(files.filePath("before.csv"));
        }

        stopNextRunAt(window, moment);
        calculate(window);
        QCOMPARE(document.calculationState(), RainfallDocument::CalculationState::Stopped);
        auto *log = progress.window()->findChild<QListWidget *>("ListBox1");
        QCOMPARE(log->item(log->count() - 1)->text(), QString("×计算已终止"));
        QCOMPARE(child<QLabel>(window, "LabelReadOff")->text(),
                 completedBefore ? QString("计算已终止，显示的是上次完整计算的结果") : QString("计算已终止，没有完整的计算结果"));
        // The grid keeps the list of the stage the run reached, never rated.
        QVERIFY(!cell(window, 1, 1).endsWith('%'));

        QCOMPARE(document.isComplete(), completedBefore);
        QCOMPARE(chart->points(), points);
        QCOMPARE(child<QLineEdit>(window, "EditReadOff")->isEnabled(), completedBefore);
        QCOMPARE(child<QPushButton>(window, "ButtonDemo")->isEnabled(), completedBefore);
        for (const char *button : {"ButtonOutputAllData", "ButtonOutputStandData"})
            QCOMPARE(child<QPushButton>(window, button)->isEnabled(), completedBefore);
        if (!completedBefore) {
            child<QAction>(window, "MenuVolume")->trigger();
            auto *volume = child<QWidget>(window, "FormVolume");
            QCOMPARE(child<QLabel>(*volume, "LabelMessage")->text(),
                     QString("还没有控制率曲线：请先载入数据并计算，或选择表F2-1中的城市"));
            volume->close();
            return;
        }
        QCOMPARE(readOff(window, "85"), answer);
        child<QAction>(window, "MenuVolume")->trigger();
        auto *volume = child<QWidget>(window, "FormVolume");
        QCOMPARE(child<QLabel>(*volume, "LabelRainfall")->text(), depth);
        volume->close();
        exportTo(window, "ButtonOutputAllData", files.filePath("after.csv"));
        QCOMPARE(readAll(files.filePath("after.csv")), exported);
        // The demo walks the kept curve.
        child<QPushButton>(window, "ButtonDemo")->click();
        QVERIFY(!window.demoStopSign());
        QVERIFY(chart->hoverIndex() >= 0);
        child<QPushButton>(window, "ButtonDemo")->click();
    }
};

QTEST_MAIN(TstStoppedRun)
#include "tst_stoppedrun.moc"
