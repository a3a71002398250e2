#include "guibench.h"

#include "benchclock.h"
#include "benchdata.h"
#include "modalanswer.h"
#include "stationbench.h"
#include "windowdriver.h"
#include "progress/progresswindow.h"
#include "windowwait.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QAbstractItemView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <time.h>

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

// The processor time of the calling thread, in milliseconds.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A timer that the event loop serves whenever it can: the longest gap between two of its ticks
// is the longest the window went without handling its events, the delay a click can meet. Each
// gap is also taken in the window thread's processor time: on a busy machine a gap can be
// mostly waiting for a core, which the program does not decide. Both are kept per phase: the
// progress line in view when the gap ended.
class EventGaps
{
public:
    struct Gap
    {
        double wall = 0;
        double busy = 0;
    };

    explicit EventGaps(std::function<QString()> lineInView) : m_lineInView(std::move(lineInView))
    {
        QObject::connect(&m_ticker, &QTimer::timeout, &m_ticker, [this] {
            const Gap gap{millisecondsSince(m_lastTick), threadMilliseconds() - m_lastBusy};
            const QString line = m_lineInView();
            const QString phase = phaseOf(line);
            auto known =
                std::find_if(m_phases.begin(), m_phases.end(), [&phase](const Phase &p) { return p.phase == phase; });
            if (known == m_phases.end())
                known = m_phases.insert(m_phases.end(), {phase, line, {}});
            known->longest.wall = std::max(known->longest.wall, gap.wall);
            known->longest.busy = std::max(known->longest.busy, gap.busy);
            mark();
        });
    }

    // Measures anew from now.
    void start()
    {
        m_phases.clear();
        mark();
        m_ticker.start(1);
    }
    // The longest gap in wall time and the longest in processor time.
    Gap longest() const
    {
        Gap longest;
        for (const Phase &phase : m_phases) {
            longest.wall = std::max(longest.wall, phase.longest.wall);
            longest.busy = std::max(longest.busy, phase.longest.busy);
        }
        return longest;
    }
    // One line per phase, in the order they came.
    void print() const
    {
        for (const Phase &phase : m_phases)
            std::printf("    longest without events %7.2f ms, on the processor %7.2f ms, before \"%s\"\n",
                        phase.longest.wall, phase.longest.busy,
                        qPrintable(phase.line.isEmpty() ? QStringLiteral("(none)") : phase.line));
    }

private:
    void mark()
    {
        m_lastTick = Clock::now();
        m_lastBusy = threadMilliseconds();
    }

    // A counting line ("…12.64%") is one phase whatever its figures.
    static QString phaseOf(QString line)
    {
        static const QRegularExpression figures(QStringLiteral("[0-9.]+%"));
        return line.remove(figures);
    }

    struct Phase
    {
        QString phase;
        QString line;
        Gap longest;
    };
    std::function<QString()> m_lineInView;
    QTimer m_ticker;
    Clock::time_point m_lastTick;
    double m_lastBusy = 0;
    QList<Phase> m_phases;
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
    if (!writeDailyRainfallFile(path, days))
        return;

    ProgressWindow progress;
    MainWindow window(progress);
    window.show();
    auto *grid = window.findChild<QAbstractItemView *>(QStringLiteral("StringGrid1"));
    auto *log = progress.findChild<QListWidget *>();
    EventGaps gaps([log] { return log && log->count() > 0 ? log->item(log->count() - 1)->text() : QString(); });

    Clock::time_point chosen;
    loadRainfallFile(window, path, 0, [&chosen, &gaps] {
        chosen = Clock::now();
        gaps.start();
    });
    grid->viewport()->repaint();
    const double loadTime = millisecondsSince(chosen);
    const EventGaps::Gap loadGap = gaps.longest();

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

    std::printf("gui load of %lld values to painted grid %9.2f ms, longest without events %7.2f ms, on the "
                "processor %7.2f ms\n",
                static_cast<long long>(window.document().series().count()), loadTime, loadGap.wall, loadGap.busy);
    const EventGaps::Gap calculateGap = gaps.longest();
    std::printf(
        "gui calculation click to painted grid of rates %9.2f ms (%lld rated), longest without events %7.2f ms, "
        "on the processor %7.2f ms\n",
        calculateTime, static_cast<long long>(window.document().result().count()), calculateGap.wall, calculateGap.busy);
    gaps.print();
    std::printf("gui load and calculation together %9.2f ms\n", loadTime + calculateTime);
}

void runStationLoadBench()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("stations"));
    QDir().mkpath(folder);
    const qint64 lines = writeStationFolder(folder);

    ProgressWindow progress;
    MainWindow window(progress);
    window.show();
    EventGaps gaps([] { return QString(); });
    Clock::time_point chosen;
    Clock::time_point listed;
    loadRainfallFile(window, folder, 0, [&] {
        onNextModal([&listed](QWidget *stations) {
            listed = Clock::now();
            onNextModal([](QWidget *quality) { qobject_cast<QMessageBox *>(quality)->button(QMessageBox::Ok)->click(); });
            static_cast<QDialog *>(stations)->accept();
        });
        chosen = Clock::now();
        gaps.start();
    });
    while (!window.document().stationData())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double loadTime = millisecondsSince(chosen);
    const EventGaps::Gap gap = gaps.longest();
    std::printf("gui station folder of %lld lines: picked to station list %9.2f ms, picked to series loaded %9.2f ms "
                "(%lld values), longest without events %7.2f ms, on the processor %7.2f ms\n",
                static_cast<long long>(lines), std::chrono::duration<double, std::milli>(listed - chosen).count(),
                loadTime, static_cast<long long>(window.document().series().count()), gap.wall, gap.busy);
}

} // namespace pluvex::bench
