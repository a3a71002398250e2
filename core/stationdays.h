#pragma once

#include "blockarena.h"
#include "stationday.h"

#include <array>
#include <bitset>
#include <memory>
#include <utility>
#include <vector>

namespace pluvex {

// What the lines of one year of a station say, two bytes a day: see StationDays.
struct StationYear
{
    // What each day's first line said, in two bytes; `wideDays` holds the days whose two
    // bytes say that they are not held in them, with their four-byte code.
    std::array<quint16, 366> codes{};
    std::vector<std::pair<quint16, qint32>> wideDays;
    std::bitset<366> conflicts;
    std::array<qint64, dayKindCount> dates{};
    qint64 copies = 0;

    // The four-byte code of a day held in `wideDays`.
    qint32 wideDay(std::size_t index) const;
};

// The years of the stations read together.
using StationYears = BlockArena<StationYear>;

// One station's lines reduced to one day per date, the first line of the date standing for it.
// A further line of a date is counted when it says the same and marks the date when it
// disagrees. Two bytes are kept for each day of every year that has lines, and beside them the
// depths that they cannot hold (finer than tenths of a mm): memory grows with the years, not
// with the lines, and the days are in date order without sorting.
class StationDays
{
public:
    // The years are made in `years`, which stations read together share, or else in an arena
    // of their own.
    StationDays() = default;
    explicit StationDays(std::shared_ptr<StationYears> years);
    StationDays(StationDays &&) = default;
    StationDays &operator=(StationDays &&) = default;
    StationDays(const StationDays &) = delete;
    StationDays &operator=(const StationDays &) = delete;

    // The days of a station's lines in reading order.
    static StationDays ofLines(const std::vector<StationDay> &lines);

    void add(const StationDay &line);
    // Asks the processor to fetch what adding lines of the day's month touches, when the
    // station's last line was of the same year: the lines of hundreds of stations take turns,
    // and each turn would otherwise begin by waiting on memory.
    void prefetch(const StationDay &day) const;

    // What the dates of a year with lines say.
    struct YearCounts
    {
        int year = 0;
        std::array<qint64, dayKindCount> dates{}; // by the kind of their first line
        qint64 copies = 0;                        // further lines that said the same
    };
    // The years with lines, ascending.
    std::vector<YearCounts> years() const;
    // The dates (yyyymmdd) whose lines disagree, ascending.
    std::vector<qint32> conflicts() const;
    // Appends the depths of the year's used days in date order, in thousandths of a mm, trace
    // and fog, dew or frost as 0.
    void appendUsedDepths(int year, std::vector<qint32> &depths) const;
    // Tallies the depths of the year's used days in any order: a day of t tenths of a mm, t
    // below the size of `tenths` (never empty), adds one to tenths[t]; any other depth is
    // appended to `others`, in thousandths of a mm. Trace and fog, dew or frost count as 0.
    void tallyUsedDepths(int year, std::vector<quint32> &tenths, std::vector<qint32> &others) const;

private:
    StationYear &year(int year);
    const StationYear *findYear(int year) const;

    std::shared_ptr<StationYears> m_arena;
    int m_firstYear = 0;
    std::vector<StationYear *> m_years; // from m_firstYear on; null for a year without lines
    int m_lastYear = 0;
    bool m_lastLeapYear = false;
    StationYear *m_last = nullptr;
};

} // namespace pluvex
