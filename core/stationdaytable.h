#pragma once

#include "stationseries.h"

#include <array>
#include <bitset>
#include <memory>
#include <vector>

namespace pluvex {

// One station's lines by date, as they are read: two bytes for each day of every year that
// has lines (four for a year with a depth finer than tenths of a mm), holding what the date's
// first line said. A further line of a date is counted when it says the same and marks the
// date when it disagrees. Memory grows with the years, not with the lines, and the days come
// out in date order without sorting.
class StationDayTable
{
public:
    void add(const StationDay &day);
    StationDays days() const;

private:
    struct Year
    {
        // What each day's first line said: see narrowCode and wideCode.
        std::array<quint16, 366> narrow{};
        std::unique_ptr<std::array<qint32, 366>> wide; // in place of `narrow` once a depth needs it
        std::bitset<366> conflicts;
        qint64 copies = 0;

        void widen();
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
