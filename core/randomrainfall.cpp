/*
 * Generates test rainfall: a seeded generator yields whole numbers, which are appended as texts to
 * a series, equal draws sharing one text.
 */
#include "randomrainfall.h"

#include "numbers.h"

#include <chrono>

namespace pluvex {

RandomSource RandomSource::fromClock()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return RandomSource(quint32(quint64(ticks)));
}

quint32 RandomSource::draw(quint32 maximum)
{
    m_state = m_state * 134775813u + 1u;
    // Scales the state to 0 up to maximum - 1: state 2^31 with maximum 2000 gives 1000. A maximum
    // of 0 gives 0.
    return quint32((quint64(m_state) * maximum) >> 32);
}

int randomDayCount(QDate today)
{
    const int year = today.year();
    return int(QDate(year - 30, 1, 1).daysTo(QDate(year - 1, 12, 31)));
}

quint32 randomMaximum(const QString &text)
{
    const std::optional<qint32> maximum = parseInteger(text);
    return maximum && *maximum > 0 ? quint32(*maximum) : 2000u;
}

// Advances the caller's generator `count` times, so a second call continues the sequence.
RainfallSeries makeRandomRainfall(quint32 maximum, int count, RandomSource &random)
{
    RainfallSeries series(QStringLiteral("0"));
    series.reserve(count);
    for (int i = 0; i < count; ++i)
        series.appendUtf8(QByteArray::number(random.draw(maximum)));
    return series;
}

} // namespace pluvex
