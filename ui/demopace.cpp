#include "demopace.h"

#include <algorithm>

namespace pluvex {

int demoStepMilliseconds(qsizetype points)
{
    constexpr qint64 walkMilliseconds = 6000;
    constexpr qint64 fastest = 5;
    constexpr qint64 slowest = 500;
    return int(std::clamp(walkMilliseconds / std::max<qint64>(points, 1), fastest, slowest));
}

} // namespace pluvex
