/*
 * Writes a folder of monthly station files and one plain file with as many values, then runs
 * pluvex-cli on them as a child process and compares the costs. Each run is measured on its own
 * through fork, exec and wait4, giving wall time, processor time and peak memory. Three command
 * lines take turns for several rounds, and the run with the least processor time stands for each.
 * The fixture must be complete before the first run, and its temporary folder lives until the
 * function returns.
 */
#include "stationbench.h"

#include "benchdata.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace pluvex::bench {

namespace {

constexpr int stationCount = 800;
constexpr int firstYear = 1991;
constexpr int yearCount = 30;

struct Measure
{
    double seconds = 0;
    double cpuSeconds = 0; // user and system: the figure that shared machines disturb least
    long peakMegabytes = 0;
    // -1 stands for no run yet, and also for a child that did not exit normally, such as one ended
    // by a signal.
    int exitCode = -1;
};

// Runs a program, its output discarded, and waits for it: its wall and processor time and its
// own peak memory.
Measure runMeasured(const QString &program, const QStringList &arguments)
{
    // Owns the bytes that argv points into. It is filled completely before any pointer is taken,
    // since a growing vector may move its elements, and it must live until the exec.
    std::vector<QByteArray> texts{program.toLocal8Bit()};
    for (const QString &argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // Only the child runs this block: its standard output and error go to the null device, so
        // the cost of a terminal or pipe stays out of the figures.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit leaves without flushing the stdio buffers copied
        // from the parent, which would print their text twice; 127 is the shell's customary status
        // for a command that cannot be run.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, where getrusage would mix in the children that
    // ran before it.
    wait4(child, &status, 0, &usage);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const auto seconds = [](const timeval &time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    // Linux gives ru_maxrss in kilobytes, hence the division.
    return {elapsed.count(), seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss / 1024,
            WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// One month of every station, with the codes and flags of real files: about two days in
// three dry, some trace, fog and snow days, a few missing or wrong values.
QByteArray monthFile(int year, int month, std::mt19937 &random)
{
    const int days = QDate(year, month, 1).daysInMonth();
    QByteArray bytes;
    // A line comes to 59 characters with the widths below, so 72 for each leaves room and the
    // array need not grow.
    bytes.reserve(qsizetype(stationCount) * days * 72);
    std::uniform_real_distribution<double> uniform(0, 1);
    // The parameter is the rate, so the mean depth is 80.
    std::exponential_distribution<double> depth(1 / 80.0);
    char line[128];
    for (int s = 0; s < stationCount; ++s) {
        // Station numbers go up in steps of 11, from 50000 to 58789, and keep five digits.
        const int station = 50000 + s * 11;
        for (int day = 1; day <= days; ++day) {
            // The bounds below are cumulative, so each branch's share is its bound less the one
            // before: 0.60 to 0.65 gives 5 % of the days the value 32700, and a draw of 0.662
            // gives a value from 30000 to 30999. What remains above 0.672, about 33 %, is ordinary
            // rain of at least 1.
            const double draw = uniform(random);
            int value = 0;
            int quality = 0;
            if (draw < 0.60)
                value = 0;
            else if (draw < 0.65)
                value = 32700;
            else if (draw < 0.66)
                value = 32100;
            else if (draw < 0.665)
                value = 30000 + int(depth(random)) % 1000;
            else if (draw < 0.67)
                value = 32766, quality = 8;
            else if (draw < 0.672)
                quality = 2, value = int(depth(random));
            else
                value = 1 + int(depth(random));
            // Values from 30000 up are codes and appear only in the tenth column, with 0 in the
            // ninth: 32700 is written as 0 and 32700, a depth of 45 as 45 and 45.
            const int length = std::snprintf(line, sizeof line, "%5d %4d %5d %6d %4d %2d %2d %5d %5d %5d %d %d %d\n",
                                             station, 3000 + s % 2000, 10000 + s * 3, 100 + s, year, month, day, 0,
                                             value < 30000 ? value : 0, value, 0, 0, quality);
            bytes.append(line, length);
        }
    }
    return bytes;
}

} // namespace

qint64 writeStationFolder(const QString &folder)
{
    // A fixed seed, and one generator carried through all the months in order, so repeated runs of
    // the same build write the same data.
    std::mt19937 random(20261215);
    qint64 lines = 0;
    for (int year = firstYear; year < firstYear + yearCount; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const QString name = QStringLiteral("SURF_CLI_CHN_MUL_DAY-PRE-13011-%1%2.TXT")
                                     .arg(year)
                                     .arg(month, 2, 10, QLatin1Char('0'));
            QFile file(QDir(folder).filePath(name));
            const QByteArray bytes = monthFile(year, month, random);
            // A short write counts as a failure too; qFatal ends the program, so no figure is ever
            // taken from an incomplete folder.
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                qFatal("cannot write the station bench files");
            lines += bytes.count('\n');
        }
    }
    return lines;
}

namespace {

void print(const char *what, const Measure &measure)
{
    std::printf("station %-30s %7.2f s wall, %6.2f s processor, peak memory %5ld MB%s\n", what, measure.seconds,
                measure.cpuSeconds, measure.peakMegabytes, measure.exitCode == 0 ? "" : "  (FAILED)");
}

} // namespace

void runStationBench()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("stations"));
    QDir().mkpath(folder);
    const auto start = std::chrono::steady_clock::now();
    const qint64 lines = writeStationFolder(folder);
    std::fflush(stdout);
    const QString plain = dir.filePath(QStringLiteral("plain.txt"));
    // The count fits an int: 800 stations × 10958 days from 1991 to 2020 are 8766400 lines.
    if (!writeDailyRainfallFile(plain, int(lines)))
        qFatal("cannot write the plain bench file");
    const std::chrono::duration<double> written = std::chrono::steady_clock::now() - start;
    std::printf("station fixture: %d stations x %d years, %lld lines in %d files, written in %.1f s\n", stationCount,
                yearCount, static_cast<long long>(lines), yearCount * 12, written.count());

    // The program is expected in the same directory as the bench's own executable.
    const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/pluvex-cli");
    const QStringList standardRun{QStringLiteral("--decimal-separator"), QStringLiteral("."), QStringLiteral("--standard"),
                                  dir.filePath(QStringLiteral("std.csv")), plain};
    const QStringList summaryRun{QStringLiteral("--summary"), dir.filePath(QStringLiteral("summary.csv")), folder};
    // 54400 is one of the generated numbers, 50000 + 400 × 11; another choice must also be a
    // multiple of 11 above 50000.
    const QStringList oneRun{QStringLiteral("--station"), QStringLiteral("54400"), folder};
    // Shared machines slow single runs by tens of percent: the runs alternate, and each
    // program's least processor time counts.
    constexpr int rounds = 5;
    Measure standard, summary, one;
    // The whole measure is replaced, so wall time and memory belong to the run with the least
    // processor time and need not be the least themselves. The initial -1 lets the first run in.
    const auto keepLeast = [](Measure &best, const Measure &run) {
        if (best.exitCode == -1 || run.cpuSeconds < best.cpuSeconds)
            best = run;
    };
    for (int round = 0; round < rounds; ++round) {
        keepLeast(standard, runMeasured(cli, standardRun));
        keepLeast(summary, runMeasured(cli, summaryRun));
        keepLeast(one, runMeasured(cli, oneRun));
    }
    std::printf("station runs: the least processor time of %d alternate runs each\n", rounds);
    print("plain file, --standard", standard);
    print("--summary of every station", summary);
    print("--station, one station", one);
    std::printf("station summary / plain --standard: %.2f x wall, %.2f x processor\n", summary.seconds / standard.seconds,
                summary.cpuSeconds / standard.cpuSeconds);
}

} // namespace pluvex::bench
