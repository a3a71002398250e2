/*
 * Holds the steps the window tests share: reading the grid, running a calculation to its end,
 * holding a worker at a chosen stage, generating data and exporting. The waiting helpers create
 * their signal spy before the action, so an end signalled during the action itself is still
 * counted. Dialog answers are likewise registered before the button is pressed.
 */
#include "windowtest.h"

#include "controls.h"
#include "modalanswer.h"
#include "windowdriver.h"
#include "ui/calculationjob.h"
#include "ui/rainfalldocument.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QAbstractItemView>
#include <QTest>

using namespace std::chrono_literals;

pluvex::DocumentShell FakeDesktop::shell()
{
    // Both functions keep a pointer to this object, so it must outlive the shell. A later change
    // of hasPrograms takes effect at the next query.
    return {[this](const QString &) { return hasPrograms; },
            [this](const QString &path) {
                opened.append(path);
                return true;
            }};
}

TestWindow::TestWindow(pluvex::ProgressWindow &progress) : MainWindow(progress)
{
    setFinalPause(0ms);
}

QString cell(QWidget &window, int row, int column)
{
    return child<QAbstractItemView>(window, "StringGrid1")->model()->index(row, column).data().toString();
}

int gridRows(QWidget &window)
{
    return child<QAbstractItemView>(window, "StringGrid1")->model()->rowCount();
}

void calculate(pluvex::MainWindow &window)
{
    QSignalSpy ended(&window, &pluvex::MainWindow::calculationEnded);
    child<QPushButton>(window, "ButtonStartCalc")->click();
    // A declined question starts no calculation.
    if (ended.isEmpty() && window.calculating())
        QVERIFY(ended.wait(60000));
}

void waitForCalculation(pluvex::MainWindow &window, const std::function<void()> &action)
{
    QSignalSpy ended(&window, &pluvex::MainWindow::calculationEnded);
    action();
    // The run may already have ended inside the action; waiting for another signal would then time
    // out.
    QVERIFY(!ended.isEmpty() || ended.wait(60000));
}

// Only installs the hook and returns, so the action is copied into each lambda. The next state
// change of the document must be the start of a run, because the connection serves once and checks
// for Running.
void atFirstStageOfNextRun(pluvex::MainWindow &window, const std::function<void()> &action)
{
    const pluvex::RainfallDocument *document = &window.document();
    QObject::connect(
        document, &pluvex::RainfallDocument::calculationStateChanged, &window,
        [&window, document, action] {
            auto *job = window.findChild<pluvex::CalculationJob *>();
            QVERIFY(job);
            QVERIFY(document->calculationState() == pluvex::RainfallDocument::CalculationState::Running);
            // The direct connection runs this on the worker's thread, which is what allows it to
            // hold the worker.
            QObject::connect(
                job, &pluvex::CalculationJob::filtered, job,
                [&window, action] {
                    // Lives on the worker's stack and is captured by reference; acquire() keeps it
                    // alive until the window's thread has released it.
                    QSemaphore done;
                    QMetaObject::invokeMethod(
                        &window,
                        [action, &done] {
                            action();
                            done.release();
                        },
                        Qt::QueuedConnection);
                    // The window's thread must be running its event loop, or the queued action
                    // never starts and the worker stays here.
                    done.acquire();
                },
                Qt::DirectConnection);
        },
        Qt::SingleShotConnection);
}

void waitForWalk(pluvex::MainWindow &window)
{
    QTRY_VERIFY_WITH_TIMEOUT(window.demoStopSign(), 20000);
}

void generate(QWidget &window, const QString &maximum)
{
    onNextModal([maximum](QWidget *input) {
        // Only a null string cancels; an empty one that is not null is entered as typed text.
        if (maximum.isNull()) {
            child<QPushButton>(*input, "ButtonCancle")->click();
            return;
        }
        child<QLineEdit>(*input, "EditInput")->setText(maximum);
        child<QPushButton>(*input, "ButtonOK")->click();
    });
    child<QPushButton>(window, "ButtonMakeRandomData")->click();
}

void exportTo(QWidget &window, const char *button, const QString &path)
{
    onNextModal([path](QWidget *chooser) { acceptFile(chooser, path); });
    child<QPushButton>(window, button)->click();
}
