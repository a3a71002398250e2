#include "corebench.h"

#include "benchclock.h"
#include "benchdata.h"
#include "core/csv.h"
#include "core/inputfile.h"
#include "core/rainunit.h"
#include "core/runcalculation.h"

#include <algorithm>
#include <cstdio>

namespace pluvex::bench {

void runCoreBench(int days, int rounds)
{
    const QByteArray file = dailyRainfallFile(days);
    double best = 1e300;
    qsizetype csvBytes = 0;
    for (int round = 0; round < rounds; ++round) {
        const Clock::time_point start = Clock::now();
        const RainfallSeries raw = rawListFromBytes(file);
        CalculationResult data;
        StandardTable table;
        SilentListener listener;
        runCalculation(raw, RainUnitMillimetre, QLatin1Char('.'), listener, data, table);
        csvBytes = allDataCsv(data, QLatin1Char('.')).size() + standardCsv(table, QLatin1Char('.')).size();
        best = std::min(best, millisecondsSince(start));
    }
    std::printf("core %8d values: decode+compute+standard+csv %9.2f ms (best of %d), csv %lld bytes\n", days, best,
                rounds, static_cast<long long>(csvBytes));
}

} // namespace pluvex::bench
