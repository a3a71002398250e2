#include "clibench.h"

#include "benchclock.h"
#include "benchdata.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace pluvex::bench {

void runCliBench(int days, const QString &program)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("rain.txt"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(dailyRainfallFile(days)) < 0)
        return;
    file.close();
    const QString all = dir.filePath(QStringLiteral("all.csv"));
    const QString standard = dir.filePath(QStringLiteral("std.csv"));
    const QStringList arguments = program == QLatin1String("pluvex-minimal")
        ? QStringList{input, all, standard}
        : QStringList{QStringLiteral("--all"), all, QStringLiteral("--standard"), standard, input};

    std::vector<double> times;
    for (int round = 0; round < 5; ++round) {
        QProcess run;
        run.setStandardOutputFile(QProcess::nullDevice());
        const Clock::time_point start = Clock::now();
        run.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program, arguments);
        if (!run.waitForFinished(-1) || run.exitCode() != 0) {
            std::printf("%s failed: %s\n", qPrintable(program), run.readAllStandardError().constData());
            return;
        }
        times.push_back(millisecondsSince(start));
    }
    std::sort(times.begin(), times.end());
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    std::printf("cli %-14s %8d values: %9.2f ms (median of 5), peak %6ld MB, %5.1f bytes per value\n",
                qPrintable(program), days, times[2], children.ru_maxrss / 1024, children.ru_maxrss * 1024.0 / days);
}

} // namespace pluvex::bench
