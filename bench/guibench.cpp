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

// A timer that the event loop serves whenever it can: the longest gap between two of its ticks
// is the longest the window went without handling its events, the delay a click can meet.
class EventGaps
{
public:
    // `lineInView` names where a gap ended: the progress line in view then.
    explicit EventGaps(std::function<QString()> lineInView) : m_lineInView(std::move(lineInView))
    {
        QObject::connect(&m_ticker, &QTimer::timeout, &m_ticker, [this] {
            const double gap = millisecondsSince(m_lastTick);
            if (gap > m_longest) {
                m_longest = gap;
                m_longestEnd = m_lineInView();
            }
            m_lastTick = Clock::now();
        });
    }

    // Measures anew from now.
    void start()
    {
        m_longest = 0;
        m_longestEnd.clear();
        m_lastTick = Clock::now();
        m_ticker.start(1);
    }
    double longest() const { return m_longest; }
    const QString &longestEnd() const { return m_longestEnd; }

private:
    std::function<QString()> m_lineInView;
    QTimer m_ticker;
    Clock::time_point m_lastTick;
    double m_longest = 0;
    QString m_longestEnd;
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
    auto *log = progress.findChild<QListWidget *>();
    EventGaps gaps([log] { return log && log->count() > 0 ? log->item(log->count() - 1)->text() : QString(); });

    Clock::time_point chosen;
    loadRainfallFile(window, path, 0, [&chosen, &gaps] {
        chosen = Clock::now();
        gaps.start();
    });
    grid->viewport()->repaint();
    const double loadTime = millisecondsSince(chosen);
    const double loadGap = gaps.longest();

    // The grid's last fill of the run is the one with the rates; the closing pause follows it.
    Clock::time_point lastFilled;
    QObject::connect(grid->model(), &QAbstractItemModel::modelReset, grid, [grid, &lastFilled] {
        grid->viewport()->repaint();
        lastFilled = Clock::now();
    });
    const Clock::time_point clicked = Clock::now();
    gaps.start();
    calculateAndWait(window);
    const double calculateTime = std::chrono::duration<double, std::milli>(lastFilled - clicked).count();

    std::printf("gui load of %lld values to painted grid %9.2f ms, longest without events %7.2f ms\n",
                static_cast<long long>(window.rawData().count()), loadTime, loadGap);
    std::printf("gui calculation click to painted grid of rates %9.2f ms (%lld rated), longest without events %7.2f ms "
                "(ending at \"%s\")\n",
                calculateTime, static_cast<long long>(window.resultData().count()), gaps.longest(),
                qPrintable(gaps.longestEnd()));
    std::printf("gui load and calculation together %9.2f ms\n", loadTime + calculateTime);
}

} // namespace pluvex::bench
