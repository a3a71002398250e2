#pragma once

#include "rainfallseries.h"

#include <QDate>
#include <QString>

namespace pluvex {

// The 32-bit linear congruential generator of the random rainfall: state = state x 134775813 + 1
// (mod 2^32); a draw below m is the upper 32 bits of the 64-bit product state x m.
class RandomSource
{
public:
    explicit RandomSource(quint32 seed) : m_state(seed) {}

    // Seeded from the high-resolution clock, so every run of the program draws anew.
    static RandomSource fromClock();

    quint32 draw(quint32 maximum);
    quint32 state() const { return m_state; }

private:
    quint32 m_state;
};

// The number of days drawn for the year of `today`: the day-number difference from 1 January
// of year Y-30 to 31 December of year Y-1 (10956 in 2024, 10957 in 2025 and 2026).
int randomDayCount(QDate today);

// The maximum typed into the dialog of "生成测试数据", or 2000 when the text is no whole number or
// no positive one.
quint32 randomMaximum(const QString &text);

// `count` days, each text a whole number drawn below `maximum`, shown with the value "0".
RainfallSeries makeRandomRainfall(quint32 maximum, int count, RandomSource &random);

} // namespace pluvex
