// pluvex-bench: prints the speed and memory figures of pluvex.
// Without arguments it runs every case, each in a child process of its own, so that each
// peak-memory figure belongs to its case alone.
#include "chartbench.h"
#include "clibench.h"
#include "corebench.h"
#include "guibench.h"
#include "reportbench.h"
#include "simulationbench.h"
#include "stationbench.h"
#include "volumebench.h"
#include "yearstudybench.h"

#include <QApplication>
#include <QProcess>

#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace {

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// The number of values a case name ends in: -30y, -1m or -10m.
int caseDays(const QString &name)
{
    if (name.endsWith(QLatin1String("-10m")))
        return 10000000;
    if (name.endsWith(QLatin1String("-1m")))
        return 1000000;
    return 10957;
}

int runCase(const QString &name, pluvex::bench::Clock::time_point processStart)
{
    if (name == QLatin1String("gui-startup"))
        pluvex::bench::runStartupBench(processStart);
    else if (name == QLatin1String("gui-30y"))
        pluvex::bench::runLoadAndCalculateBench(10957);
    else if (name == QLatin1String("chart-30y"))
        pluvex::bench::runChartBench();
    else if (name == QLatin1String("core-30y"))
        pluvex::bench::runCoreBench(10957, 20);
    else if (name == QLatin1String("core-1m"))
        pluvex::bench::runCoreBench(1000000, 3);
    else if (name == QLatin1String("core-10m"))
        pluvex::bench::runCoreBench(10000000, 1);
    else if (name.startsWith(QLatin1String("cli-")) || name.startsWith(QLatin1String("minimal-")))
        pluvex::bench::runCliBench(caseDays(name), name.startsWith(QLatin1String("cli-")) ? QStringLiteral("pluvex-cli")
                                                                                         : QStringLiteral("pluvex-minimal"));
    else if (name.startsWith(QLatin1String("ratio-")))
        pluvex::bench::runCliRatioBench(caseDays(name));
    else if (name == QLatin1String("gui-10m"))
        pluvex::bench::runLoadAndCalculateBench(10000000);
    else if (name == QLatin1String("gui-station-800"))
        pluvex::bench::runStationLoadBench();
    else if (name == QLatin1String("station-800"))
        pluvex::bench::runStationBench();
    else if (name == QLatin1String("gui-years"))
        pluvex::bench::runYearStudyBench();
    else if (name == QLatin1String("sim-30y"))
        pluvex::bench::runSimulationBench(20, 20);
    else if (name == QLatin1String("volume-zones"))
        pluvex::bench::runVolumeZonesBench();
    else if (name == QLatin1String("volume-endless"))
        pluvex::bench::runVolumeEndlessBench();
    else if (name == QLatin1String("report-30y"))
        pluvex::bench::runReportBench(10957, 10);
    else
        return 2;
    std::printf("%-8s peak memory %ld MB\n", qPrintable(name), peakMegabytes());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const auto processStart = pluvex::bench::Clock::now();
    // The window cases run on the offscreen platform when there is no display.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the window cases pay for a widget application in their time and memory.
    const bool windowCase = argc > 1 && (qstrncmp(argv[1], "gui-", 4) == 0 || qstrncmp(argv[1], "chart-", 6) == 0);
    std::unique_ptr<QCoreApplication> app(windowCase ? new QApplication(argc, argv) : new QCoreApplication(argc, argv));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1)
        return runCase(arguments.at(1), processStart);

    const QStringList cases{QStringLiteral("core-30y"),     QStringLiteral("core-1m"),     QStringLiteral("core-10m"),
                            QStringLiteral("sim-30y"),
                            QStringLiteral("minimal-30y"),  QStringLiteral("cli-30y"),     QStringLiteral("minimal-1m"),
                            QStringLiteral("cli-1m"),       QStringLiteral("minimal-10m"), QStringLiteral("cli-10m"),
                            QStringLiteral("ratio-1m"),     QStringLiteral("ratio-10m"),
                            QStringLiteral("gui-startup"),  QStringLiteral("gui-30y"),     QStringLiteral("gui-10m"),
                            QStringLiteral("gui-years"),    QStringLiteral("chart-30y"),    QStringLiteral("report-30y"),
                            QStringLiteral("station-800"),  QStringLiteral("gui-station-800"), QStringLiteral("volume-zones"), QStringLiteral("volume-endless")};
    int status = 0;
    for (const QString &name : cases) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {name});
        child.waitForFinished(-1);
        status |= child.exitCode();
    }
    return status;
}
