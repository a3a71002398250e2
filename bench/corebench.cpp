#include "corebench.h"

#include "benchdata.h"
#include "core/calculation.h"
#include "core/csv.h"
#include "core/inputfile.h"
#include "core/rainunit.h"
#include "core/standardtable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace pluvex::bench {

void runCoreBench(int days, int rounds)
{
    const QByteArray file = dailyRainfallFile(days);
    double best = 1e300;
    qsizetype csvBytes = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const RainfallList raw = rawListFromBytes(file);
        RainfallList data;
        SilentListener listener;
        calculateRates(raw, data, RainUnitMillimetre, QLatin1Char('.'), listener);
        const QStringList table = makeStandardTable(data, RainUnitMillimetre, QLatin1Char('.'));
        csvBytes = allDataCsv(data, RainUnitMillimetre).size() + standardCsv(table).size();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    std::printf("core %8d values: decode+compute+standard+csv %9.2f ms (best of %d), csv %lld bytes\n", days, best,
                rounds, static_cast<long long>(csvBytes));
}

} // namespace pluvex::bench
