#include "guibench.h"

#include "benchclock.h"
#include "benchdata.h"
#include "windowdriver.h"
#include "progress/progresswindow.h"
#include "windowwait.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace pluvex::bench {

namespace {

// Notes when the first paint of any widget has been completed.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(std::function<void()> done) : m_done(std::move(done)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The rest of the window is painted in the same pass; the timer runs after it.
            QTimer::singleShot(0, this, m_done);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_done;
    bool m_seen = false;
};

} // namespace

void runStartupBench(Clock::time_point processStart)
{
    ProgressWindow progress;
    double elapsed = 0;
    FirstPaint firstPaint([&elapsed, processStart] {
        elapsed = millisecondsSince(processStart);
        QCoreApplication::quit();
    });
    qApp->installEventFilter(&firstPaint);
    MainWindow window(progress);
    window.show();
    QCoreApplication::exec();
    std::printf("gui start-up to first painted window %9.2f ms\n", elapsed);
}

void runLoadAndCalculateBench(int days)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rain.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(dailyRainfallFile(days)) < 0)
        return;
    file.close();

    ProgressWindow progress;
    MainWindow window(progress);
    window.show();
    auto *grid = window.findChild<QTableView *>(QStringLiteral("StringGrid1"));

    Clock::time_point chosen;
    loadRainfallFile(window, path, 0, [&chosen] { chosen = Clock::now(); });
    grid->viewport()->repaint();
    const double loadTime = millisecondsSince(chosen);

    // The grid's last fill of the run is the one with the rates; the closing pause follows it.
    Clock::time_point lastFilled;
    QObject::connect(grid->model(), &QAbstractItemModel::modelReset, grid, [grid, &lastFilled] {
        grid->viewport()->repaint();
        lastFilled = Clock::now();
    });
    // A timer that the event loop serves whenever the run lets it: the longest gap between
    // two of its ticks is the longest the window was deaf.
    QTimer ticker;
    Clock::time_point lastTick = Clock::now();
    double longestGap = 0;
    QString gapEnd; // the progress line in view when the longest gap ended
    auto *log = progress.window()->findChild<QListWidget *>();
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
        const double gap = millisecondsSince(lastTick);
        if (gap > longestGap) {
            longestGap = gap;
            gapEnd = log && log->count() > 0 ? log->item(log->count() - 1)->text() : QString();
        }
        lastTick = Clock::now();
    });
    const Clock::time_point clicked = Clock::now();
    QTimer::singleShot(0, &ticker, [&] {
        lastTick = Clock::now();
        ticker.start(1);
    });
    calculateAndWait(window);
    const double calculateTime = std::chrono::duration<double, std::milli>(lastFilled - clicked).count();

    std::printf("gui load of %lld values to painted grid %9.2f ms\n",
                static_cast<long long>(window.rawData().count()), loadTime);
    std::printf("gui calculation click to painted grid of rates %9.2f ms (%lld rated), longest without events %7.2f ms "
                "(ending at \"%s\")\n",
                calculateTime, static_cast<long long>(window.resultData().count()), longestGap, qPrintable(gapEnd));
}

} // namespace pluvex::bench
