#pragma once

#include "stationseries.h"

#include <array>
#include <bitset>
#include <memory>
#include <vector>

namespace pluvex {

// One station's lines by date, as they are read: a byte for each day of every year that has
// lines, holding what the date's first line said, and beside it the few depths that a byte
// cannot hold. A further line of a date is counted when it says the same and marks the date
// when it disagrees. Memory grows with the years, not with the lines, and the days come out in
// date order without sorting.
class StationDayTable
{
public:
    void add(const StationDay &day);
    StationDays days() const;

private:
    struct Year
    {
        // What each day's first line said: see narrowCode; `wideDays` holds the days marked
        // as not held in a byte, with their wideCode.
        std::array<quint8, 366> codes{};
        std::vector<std::pair<quint16, qint32>> wideDays;
        std::bitset<366> conflicts;
        qint64 copies = 0;

        // The four-byte code of a day held in `wideDays`.
        qint32 wideDay(std::size_t index) const;
    };
    Year &year(int year);

    int m_firstYear = 0;
    std::vector<std::unique_ptr<Year>> m_years; // from m_firstYear on; none for a year without lines
    int m_lastYear = 0;
    bool m_lastLeapYear = false;
    Year *m_last = nullptr;
    qsizetype m_dates = 0; // with lines
};

} // namespace pluvex
