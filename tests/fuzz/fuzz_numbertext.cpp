#include "fuzztargets.h"

#include "core/numbers.h"

#include <QString>

#include <cmath>
#include <cstdlib>

namespace pluvex::fuzz {

void numberText(const uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        const std::optional<double> value = parseNumber(text, separator);
        if (!value)
            continue;
        check(std::isfinite(*value));
        // The general form reads back to the same value within its 15 significant digits.
        const std::optional<double> again = parseNumber(formatGeneral(*value, separator), separator);
        check(again && std::fabs(*again - *value) <= std::fabs(*value) * 1e-14);
        const QString fixed = formatFixed(*value, 2, separator);
        check(fixed.size() >= 4 && fixed.at(fixed.size() - 3) == separator);
        check(formatPattern(*value, u"-计算已完成0.00%......", separator).endsWith(QLatin1Char('%')));
    }
    parseInteger(text);
}

} // namespace pluvex::fuzz

#ifdef PLUVEX_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    pluvex::fuzz::numberText(data, size);
    return 0;
}
#endif
