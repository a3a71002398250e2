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
    if (!writeDailyRainfallFile(input, days))
        return;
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

void runCliRatioBench(int days)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("rain.txt"));
    if (!writeDailyRainfallFile(input, days))
        return;
    const auto path = [&dir](const char *name) { return dir.filePath(QLatin1String(name)); };
    struct Program
    {
        QString name;
        QStringList arguments;
        QString output;
        std::vector<double> times;
    };
    Program programs[] = {
        {QStringLiteral("pluvex-minimal"), {input, path("m-all.csv"), path("m-std.csv")}, path("m-out.txt"), {}},
        {QStringLiteral("pluvex-cli"),
         {QStringLiteral("--unit"), QStringLiteral("mm"), QStringLiteral("--decimal-separator"), QStringLiteral("."),
          QStringLiteral("--all"), path("c-all.csv"), QStringLiteral("--standard"), path("c-std.csv"), input},
         path("c-out.txt"),
         {}},
    };
    for (int round = 0; round < 5; ++round) {
        for (Program &program : programs) {
            QProcess run;
            run.setStandardOutputFile(program.output);
            const Clock::time_point start = Clock::now();
            run.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program.name, program.arguments);
            if (!run.waitForFinished(-1) || run.exitCode() != 0) {
                std::printf("%s failed: %s\n", qPrintable(program.name), run.readAllStandardError().constData());
                return;
            }
            program.times.push_back(millisecondsSince(start));
        }
    }
    const auto contents = [](const QString &name) {
        QFile read(name);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray("<missing>");
    };
    const bool same = contents(path("m-all.csv")) == contents(path("c-all.csv")) &&
                      contents(path("m-std.csv")) == contents(path("c-std.csv")) &&
                      contents(path("m-out.txt")) == contents(path("c-out.txt"));
    for (Program &program : programs)
        std::sort(program.times.begin(), program.times.end());
    const double reference = programs[0].times[2];
    const double cli = programs[1].times[2];
    std::printf("ratio %8d values: pluvex-cli %9.2f ms, pluvex-minimal %9.2f ms (medians of 5, alternate), "
                "ratio %.2f, output %s\n",
                days, cli, reference, cli / reference, same ? "identical" : "DIFFERENT");
}

} // namespace pluvex::bench
