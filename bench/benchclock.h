#pragma once

#include <chrono>

namespace pluvex::bench {

// The clock of every benchmark: monotonic, unaffected by changes of the system time.
using Clock = std::chrono::steady_clock;

// Milliseconds from `start` to now.
inline double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace pluvex::bench
