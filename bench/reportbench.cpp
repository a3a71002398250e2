/*
 * Times one calculation on generated rainfall twice a round, without and with the report, and
 * prints the least time of each and their difference. Both variants go through the same function
 * and the same calculation call, which gets a null writer when no report is wanted, so the
 * difference is what the report costs. The input is built once, ahead of the timed part.
 */
#include "reportbench.h"

#include "benchclock.h"
#include "benchdata.h"
#include "core/inputfile.h"
#include "core/rainunit.h"
#include "report/calculationreport.h"
#include "report/reportedcalculation.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace pluvex::bench {

namespace {

// The calculation as the window runs it, with or without the report; returns the report's
// file size (0 without).
qint64 calculate(const RainfallSeries &raw, bool withReport)
{
    SilentListener silent;
    CalculationResult data;
    StandardTable table;
    if (!withReport) {
        runReportedCalculation(raw, RainUnitMillimetre, QLatin1Char('.'), silent, nullptr, data, table);
        return 0;
    }
    // A desktop that takes the report without opening it: the bench times the writing.
    const DocumentShell shell{[](const QString &) { return true; }, [](const QString &) { return true; }};
    // Declared before the report that is given its path, so the folder outlives the report: locals
    // are destroyed in reverse order.
    QTemporaryDir folder;
    CalculationReport report(silent, QLatin1Char('.'), shell, folder.path());
    if (!report.open()) {
        std::printf("report: cannot read the report's template\n");
        return 0;
    }
    runReportedCalculation(raw, RainUnitMillimetre, QLatin1Char('.'), silent, &report.writer(), data, table);
    report.finish();
    // The size has to be read between finish() and the removal below.
    const qint64 size = QFileInfo(report.tmpfile()).size();
    QFile::remove(report.tmpfile());
    return size;
}

} // namespace

void runReportBench(int days, int rounds)
{
    const RainfallSeries raw = rawListFromBytes(dailyRainfallFile(days));
    // Larger than any real time, so the first round always replaces it.
    double plain = 1e300;
    double reported = 1e300;
    qint64 size = 0;
    for (int round = 0; round < rounds; ++round) {
        auto start = Clock::now();
        calculate(raw, false);
        plain = std::min(plain, millisecondsSince(start));
        start = Clock::now();
        // This span also holds making and removing the temporary folder and deleting the document.
        size = calculate(raw, true);
        reported = std::min(reported, millisecondsSince(start));
    }
    // The two minimums may come from different rounds: plain times of 10 and 12 ms with reported
    // times of 15 and 14 ms print 14 - 10 = 4 ms added.
    std::printf("report %6d values: calculation %8.2f ms, with report %8.2f ms, report adds %8.2f ms "
                "(best of %d), document %lld bytes\n",
                days, plain, reported, reported - plain, rounds, static_cast<long long>(size));
}

} // namespace pluvex::bench
