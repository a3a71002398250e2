#include "chartbench.h"

#include "benchclock.h"
#include "benchdata.h"
#include "windowdriver.h"
#include "progress/progresswindow.h"
#include "windowwait.h"
#include "chart/curvechart.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace pluvex::bench {

namespace {

// 30 years of days: the usual series, with one day for every whole millimetre from 3 to 202,
// so that the curve has at least 200 points.
QByteArray curveFile()
{
    QByteArray bytes = dailyRainfallFile(10957 - 200);
    for (int mm = 3; mm < 203; ++mm)
        bytes += QByteArray::number(mm) + ".5\n";
    return bytes;
}

void loadAndCalculate(MainWindow &window, const QString &path)
{
    loadRainfallFile(window, path);
    calculateAndWait(window);
}

} // namespace

void runChartBench()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rain-30y.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(curveFile()) < 0)
        return;
    file.close();

    ProgressWindow progress;
    MainWindow window(progress);
    window.show();
    loadAndCalculate(window, path);
    auto *chart = window.findChild<CurveChart *>(QStringLiteral("Chart1"));
    const qsizetype points = chart->points().size();

    const Clock::time_point walkStart = Clock::now();
    window.findChild<QPushButton *>(QStringLiteral("ButtonDemo"))->click();
    waitForWalk(window);
    const double walkTime = millisecondsSince(walkStart);

    // The pointer goes from point to point along the curve, with a stop in empty space between,
    // so that every move reads out or hides the panel and repaints.
    constexpr int moves = 2000;
    const Clock::time_point moveStart = Clock::now();
    for (int move = 0; move < moves; ++move) {
        const QPointF at = move % 2 ? QPointF(chart->width() - 3, 3) : QPointF(chart->pointPosition(move / 2 % points));
        QMouseEvent event(QEvent::MouseMove, at, chart->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(chart->viewport(), &event);
        QCoreApplication::processEvents();
    }
    const double moveTime = millisecondsSince(moveStart);

    std::printf("chart demo walk over %lld points %9.2f ms (%.3f ms a point)\n", static_cast<long long>(points),
                walkTime, walkTime / double(points));
    std::printf("chart mouse moves read out and painted %9.0f per second (%.3f ms a move)\n",
                moves / (moveTime / 1000), moveTime / moves);
}

} // namespace pluvex::bench
