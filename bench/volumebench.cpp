/*
 * Times pluvex-cli as a whole process on two extreme volume projects: a generated one with very
 * many zones, and an endless device that it is expected to refuse. Both benches write a rainfall
 * file to a temporary folder, run the program three times through the same helper and print the
 * median with the children's peak memory. A failed run makes the helper return a negative number,
 * and the figure is then left out.
 */
#include "volumebench.h"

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

namespace {

constexpr int zoneCount = 100000;

// Builds the JSON text by hand in one pass. Surface and facility i both name the zone "Z" followed
// by i, which pairs them; a comma goes before each entry but the first, so the lists have no
// trailing one.
QByteArray zonesProject()
{
    QByteArray surfaces;
    QByteArray facilities;
    for (int i = 0; i < zoneCount; ++i) {
        const QByteArray zone = "Z" + QByteArray::number(i);
        surfaces += QByteArray(i ? "," : "") + R"({"name":"绿地","zone":")" + zone + R"(","area":1000,"coefficient":0.15})";
        facilities += QByteArray(i ? "," : "") + R"({"name":"池","zone":")" + zone + R"(","volume":5})";
    }
    return R"({"format":"pluvex-volume-project","version":1,"targetRate":85,"surfaces":[)" + surfaces +
           R"(],"facilities":[)" + facilities + "]}";
}

// Runs pluvex-cli `rounds` times; the median time in ms, or a negative number when a run fails
// other than with `expectedStatus`.
double medianRun(const QStringList &arguments, int rounds, int expectedStatus)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QProcess run;
        // Results are discarded, while standard error stays readable for the failure message
        // below.
        run.setStandardOutputFile(QProcess::nullDevice());
        // Taken before the start, so the time includes launching the process.
        const Clock::time_point start = Clock::now();
        run.start(QCoreApplication::applicationDirPath() + QStringLiteral("/pluvex-cli"), arguments);
        // -1 waits without a time limit.
        if (!run.waitForFinished(-1) || run.exitCode() != expectedStatus) {
            std::printf("pluvex-cli failed: %s\n", run.readAllStandardError().left(300).constData());
            return -1;
        }
        times.push_back(millisecondsSince(start));
    }
    std::sort(times.begin(), times.end());
    // The middle of the sorted times: index 1 of three, and the upper of the two middle ones for
    // an even count. At least one round is needed.
    return times[times.size() / 2];
}

// The largest peak among all the children this process has waited for so far, not a sum; Linux
// counts it in kilobytes.
long childrenPeakMegabytes()
{
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    return children.ru_maxrss / 1024;
}

} // namespace

void runVolumeZonesBench()
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("rain.txt"));
    const QString project = dir.filePath(QStringLiteral("zones.json"));
    QFile file(project);
    const QByteArray bytes = zonesProject();
    if (!writeDailyRainfallFile(input, 10957) || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return;
    // Closing writes out what is still buffered, so the program started next reads the whole
    // project.
    file.close();
    const double median = medianRun({QStringLiteral("--volume-project"), project, input}, 3, 0);
    if (median >= 0)
        std::printf("volume-project %d zones (%.1f MB): %9.2f ms (median of 3), peak %ld MB\n", zoneCount,
                    bytes.size() / 1048576.0, median, childrenPeakMegabytes());
}

void runVolumeEndlessBench()
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("rain.txt"));
    if (!writeDailyRainfallFile(input, 10957))
        return;
    // Status 2 is the outcome wanted here: a run that ends with 0 counts as failed.
    const double median = medianRun({QStringLiteral("--volume-project"), QStringLiteral("/dev/zero"), input}, 3, 2);
    if (median >= 0)
        std::printf("volume-project /dev/zero refused: %9.2f ms (median of 3), peak %ld MB\n", median,
                    childrenPeakMegabytes());
}

} // namespace pluvex::bench
