#include "fuzztargets.h"

#include "core/calculation.h"
#include "core/csv.h"
#include "core/error.h"
#include "core/inputfile.h"
#include "core/rainfallreader.h"
#include "core/standardtable.h"

#include <QByteArray>

#include <cmath>
#include <cstdlib>

namespace pluvex::fuzz {

void rainfallFile(const uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    RainfallSeries raw;
    try {
        raw = rawListFromBytes(bytes);
    } catch (const Error &) {
        return;
    }
    // Every entry is a line of the file, in order, trimmed and held to a bounded length.
    qsizetype previousLine = 0;
    for (const RainfallEntry &entry : raw.entries()) {
        check(entry.sourceLine > previousLine);
        previousLine = entry.sourceLine;
        check(!entry.name.isEmpty() || !entry.value.isEmpty());
        check(entry.name.size() + entry.value.size() <= MaxKeptLineUnits + 6);
    }
    for (quint8 unit : {quint8(0), quint8(1)}) {
        for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
            CalculationResult rated;
            SilentListener listener;
            try {
                calculateRates(raw, rated, unit, separator, listener);
            } catch (const Error &error) {
                // A message quotes at most 100 characters, each escaped in at most 10.
                check(error.message().size() < 1100);
                continue;
            }
            // Every rate is a finite percentage written with two decimals, rising with the value.
            double previousRate = -1;
            for (qsizetype row = 0; row < rated.count(); ++row) {
                QString value = valueText(rated, row, separator);
                check(value.endsWith(QLatin1Char('%')));
                check(!value.contains(QLatin1String("nan")) && !value.contains(QLatin1String("inf")));
                const double rate = value.chopped(1).replace(separator, QLatin1Char('.')).toDouble();
                check(rate >= 0 && rate <= 100.0001);
                check(rate >= previousRate - 0.011);
                previousRate = rate;
            }
            const StandardTable table = makeStandardTable(rated);
            const QStringList lines = standardTableLines(table, separator);
            check(!lines.isEmpty() && lines.size() <= 20);
            allDataCsv(rated, separator);
            standardCsv(table, separator);
        }
    }
}

} // namespace pluvex::fuzz

#ifdef PLUVEX_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    pluvex::fuzz::rainfallFile(data, size);
    return 0;
}
#endif
