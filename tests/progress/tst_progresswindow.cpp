#include "progress/progresswindow.h"

#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace pluvex;

class TstProgressWindow : public QObject
{
    Q_OBJECT

private:
    ProgressWindow *progress = nullptr;

    QListWidget *log() const { return progress->findChild<QListWidget *>("ListBox1"); }
    QProgressBar *bar() const { return progress->findChild<QProgressBar *>("ProgressBar1"); }

private slots:
    void initTestCase()
    {
        progress = new ProgressWindow;
        QVERIFY(!progress->isVisible());
    }

    void cleanupTestCase()
    {
        delete progress;
    }

    void layout()
    {
        QWidget *window = progress;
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
        progress->start(200);
        progress->log("-正在排序......", false);
        progress->step();
        QVERIFY(progress->isVisible());
        QVERIFY(!progress->isModal());
        QSignalSpy stops(progress, &ProgressWindow::stopRequested);
        if (closeBox)
            QVERIFY(!progress->close());
        else
            progress->findChild<QPushButton *>("ButtonStop")->click();
        QVERIFY(!progress->isVisible());
        QVERIFY(progress->wasStopped());
        QCOMPARE(stops.count(), 1);

        // A hidden window stays hidden; lines logged after the stop still go into the log.
        progress->hide();
        progress->log("√排序完成", false);
        QVERIFY(!progress->isVisible());
        QCOMPARE(log()->count(), 2);

        progress->start(100);
        QVERIFY(progress->isVisible());
        QVERIFY(!progress->wasStopped());
        QCOMPARE(log()->count(), 0);
        QCOMPARE(bar()->value(), 0);
        QCOMPARE(bar()->maximum(), 100);
        progress->hide();
    }

    void overwriteReplacesOnlyTheLastLine()
    {
        progress->start(200);
        progress->log("-开始逐日计算年径流总量控制率......", false);
        progress->log("-计算已完成0.00%", false);
        for (const char *line : {"-逐日计算已经完成44.44%", "-逐日计算已经完成88.89%", "-逐日计算已经完成100.00%"})
            progress->log(line, true);
        QCOMPARE(log()->count(), 2);
        QCOMPARE(log()->item(0)->text(), QString("-开始逐日计算年径流总量控制率......"));
        QCOMPARE(log()->item(1)->text(), QString("-逐日计算已经完成100.00%"));
        progress->hide();
    }

    void longLogKeepsLastLineSelectedAndInView()
    {
        progress->start(200);
        for (int i = 0; i < 40; ++i)
            progress->log(QString("√第%1行").arg(i), false);
        QListWidget *list = log();
        QCOMPARE(list->currentRow(), 39);
        QVERIFY(list->item(39)->isSelected());
        const QRect last = list->visualItemRect(list->item(39));
        QCOMPARE(last.height(), 18);
        QVERIFY(list->viewport()->rect().contains(last));
        progress->hide();
    }

    void stepStopsAtTheMaximumAndMaxFills()
    {
        progress->start(200);
        progress->setStepCount(2);
        progress->step();
        progress->step();
        QCOMPARE(bar()->value(), 2);
        progress->step();
        QCOMPARE(bar()->value(), 2);
        progress->start(3);
        progress->fill();
        QCOMPARE(bar()->value(), 3);
        progress->hide();
    }
};

QTEST_MAIN(TstProgressWindow)
#include "tst_progresswindow.moc"
