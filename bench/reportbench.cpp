#include "reportbench.h"

#include "benchdata.h"
#include "core/calculation.h"
#include "core/inputfile.h"
#include "core/rainunit.h"
#include "core/standardtable.h"
#include "report/calculationreport.h"
#include "report/reportinglistener.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace pluvex::bench {

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The calculation as the window runs it, with or without the report; returns the report's
// file size (0 without).
qint64 calculate(const RainfallList &raw, bool withReport)
{
    SilentListener silent;
    RainfallList data;
    if (!withReport) {
        calculateRates(raw, data, RainUnitMillimetre, QLatin1Char('.'), silent);
        makeStandardTable(data, RainUnitMillimetre, QLatin1Char('.'));
        return 0;
    }
    DocumentShell shell = desktopShell();
    shell.open = [](const QString &) { return true; };
    CalculationReport report(silent, QLatin1Char('.'), shell);
    if (!report.open()) {
        std::printf("report: cannot open the report (is there a program for .dotx files?)\n");
        return 0;
    }
    report.writer().writeRawData(raw);
    ReportingListener listener(silent, report.writer(), data);
    calculateRates(raw, data, RainUnitMillimetre, QLatin1Char('.'), listener);
    report.writer().writeStandardTable(makeStandardTable(data, RainUnitMillimetre, QLatin1Char('.')));
    report.finish();
    const qint64 size = QFileInfo(report.tmpfile()).size();
    QFile::remove(report.tmpfile());
    return size;
}

} // namespace

void runReportBench(int days, int rounds)
{
    const RainfallList raw = rawListFromBytes(dailyRainfallFile(days));
    double plain = 1e300;
    double reported = 1e300;
    qint64 size = 0;
    for (int round = 0; round < rounds; ++round) {
        auto start = Clock::now();
        calculate(raw, false);
        plain = std::min(plain, millisecondsSince(start));
        start = Clock::now();
        size = calculate(raw, true);
        reported = std::min(reported, millisecondsSince(start));
    }
    std::printf("report %6d values: calculation %8.2f ms, with report %8.2f ms, report adds %8.2f ms "
                "(best of %d), document %lld bytes\n",
                days, plain, reported, reported - plain, rounds, static_cast<long long>(size));
}

} // namespace pluvex::bench
