#include "progress/unitprogress.h"

#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace pluvex;

class TstUnitProgress : public QObject
{
    Q_OBJECT

private:
    TMyProgress *progress = nullptr;

    QListWidget *log() const { return progress->window()->findChild<QListWidget *>("ListBox1"); }
    QProgressBar *bar() const { return progress->window()->findChild<QProgressBar *>("ProgressBar1"); }

private slots:
    void initTestCase()
    {
        progress = new TMyProgress;
        QVERIFY(!progress->window()->isVisible());
    }

    void cleanupTestCase()
    {
        delete progress;
    }

    void layout()
    {
        QWidget *window = progress->window();
        QCOMPARE(window->windowTitle(), QString("进度"));
        QCOMPARE(window->size(), QSize(344, 209));
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(window->findChild<QPushButton *>("ButtonStop")->geometry(), QRect(261, 5, 75, 25));
        QCOMPARE(log()->geometry(), QRect(8, 33, 328, 171));
        QCOMPARE(bar()->geometry(), QRect(46, 9, 205, 17));
    }

    void stopButtonAndCloseBoxHideAndFlag_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("终止") << false;
        QTest::newRow("close box") << true;
    }

    void stopButtonAndCloseBoxHideAndFlag()
    {
        QFETCH(bool, closeBox);
        progress->InitProcess(200);
        progress->AddProgressLog("-正在排序......", false);
        progress->Stepit();
        QVERIFY(progress->window()->isVisible());
        QVERIFY(!progress->window()->isModal());
        if (closeBox)
            QVERIFY(!progress->window()->close());
        else
            progress->window()->findChild<QPushButton *>("ButtonStop")->click();
        QVERIFY(!progress->window()->isVisible());
        QVERIFY(progress->BoolUserCancle);

        // A hidden window stays hidden; lines logged after the stop still go into the log.
        progress->CloseProgress();
        progress->AddProgressLog("√排序完成", false);
        QVERIFY(!progress->window()->isVisible());
        QCOMPARE(log()->count(), 2);

        progress->InitProcess(100);
        QVERIFY(progress->window()->isVisible());
        QVERIFY(!progress->BoolUserCancle);
        QCOMPARE(log()->count(), 0);
        QCOMPARE(bar()->value(), 0);
        QCOMPARE(bar()->maximum(), 100);
        progress->CloseProgress();
    }

    void overwriteReplacesOnlyTheLastLine()
    {
        progress->InitProcess(200);
        progress->AddProgressLog("-开始逐日计算年径流总量控制率......", false);
        progress->AddProgressLog("-计算已完成0.00%", false);
        for (const char *line : {"-逐日计算已经完成44.44%", "-逐日计算已经完成88.89%", "-逐日计算已经完成100.00%"})
            progress->AddProgressLog(line, true);
        QCOMPARE(log()->count(), 2);
        QCOMPARE(log()->item(0)->text(), QString("-开始逐日计算年径流总量控制率......"));
        QCOMPARE(log()->item(1)->text(), QString("-逐日计算已经完成100.00%"));
        progress->CloseProgress();
    }

    void longLogKeepsLastLineSelectedAndInView()
    {
        progress->InitProcess(200);
        for (int i = 0; i < 40; ++i)
            progress->AddProgressLog(QString("√第%1行").arg(i), false);
        QListWidget *list = log();
        QCOMPARE(list->currentRow(), 39);
        QVERIFY(list->item(39)->isSelected());
        const QRect last = list->visualItemRect(list->item(39));
        QCOMPARE(last.height(), 18);
        QVERIFY(list->viewport()->rect().contains(last));
        progress->CloseProgress();
    }

    void logAndStepProcessPendingMessages()
    {
        // The first call of an operation serves pending messages, and so does any call a frame
        // after the last time they were served.
        progress->InitProcess(200);
        int fired = 0;
        QTimer::singleShot(0, this, [&fired] { ++fired; });
        progress->AddProgressLog("-x", false);
        QCOMPARE(fired, 1);
        QTimer::singleShot(0, this, [&fired] { ++fired; });
        QTest::qSleep(20);
        progress->Stepit();
        QCOMPARE(fired, 2);
        QTimer::singleShot(0, this, [&fired] { ++fired; });
        QTest::qSleep(20);
        progress->AddProgressLog("-y", true);
        QCOMPARE(fired, 3);
        progress->CloseProgress();
    }

    void stepStopsAtTheMaximumAndMaxFills()
    {
        progress->InitProcess(200);
        progress->setStepCount(2);
        progress->Stepit();
        progress->Stepit();
        QCOMPARE(bar()->value(), 2);
        progress->Stepit();
        QCOMPARE(bar()->value(), 2);
        progress->InitProcess(3);
        progress->Maxit();
        QCOMPARE(bar()->value(), 3);
        progress->CloseProgress();
    }
};

QTEST_MAIN(TstUnitProgress)
#include "tst_unitprogress.moc"
