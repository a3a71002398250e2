#include "stationdaytable.h"

#include <iterator>
#include <limits>

namespace pluvex {

namespace {

constexpr qint32 noLine = std::numeric_limits<qint32>::min();

// The day's place in its year, from 0.
int dayOfYear(const StationDay &day)
{
    static constexpr std::array<int, 12> before{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return before[std::size_t(day.month - 1)] + (day.month > 2 && isLeapYear(day.year) ? 1 : 0) + day.day - 1;
}

// What a line says of its day in one number: kinds other than rain have no depth.
qint32 slotOf(const StationDay &day)
{
    return day.kind == DayKind::Rain ? day.depth : -qint32(day.kind);
}

} // namespace

StationDayTable::Year::Year()
{
    said.fill(noLine);
}

StationDayTable::Year &StationDayTable::year(int year)
{
    if (m_years.empty())
        m_firstYear = year;
    if (year < m_firstYear) {
        std::vector<std::unique_ptr<Year>> years(std::size_t(m_firstYear - year));
        years.insert(years.end(), std::make_move_iterator(m_years.begin()), std::make_move_iterator(m_years.end()));
        m_years = std::move(years);
        m_firstYear = year;
    }
    const std::size_t index = std::size_t(year - m_firstYear);
    if (index >= m_years.size())
        m_years.resize(index + 1);
    if (!m_years[index])
        m_years[index] = std::make_unique<Year>();
    return *m_years[index];
}

void StationDayTable::add(const StationDay &day)
{
    // Lines come grouped by station and month: most are of the year before.
    if (!m_last || day.year != m_lastYear) {
        m_last = &year(day.year);
        m_lastYear = day.year;
    }
    const std::size_t index = std::size_t(dayOfYear(day));
    qint32 &slot = m_last->said[index];
    const qint32 said = slotOf(day);
    if (slot == noLine)
        slot = said;
    else if (slot == said)
        ++m_last->copies;
    else
        m_last->conflicts.set(index);
}

StationDays StationDayTable::days() const
{
    StationDays result;
    for (std::size_t y = 0; y < m_years.size(); ++y) {
        const Year *year = m_years[y].get();
        if (!year)
            continue;
        const int number = m_firstYear + int(y);
        if (year->copies > 0)
            result.copiesPerYear[number] = year->copies;
        std::size_t index = 0;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= monthDays(number, month); ++day, ++index) {
                const qint32 slot = year->said[index];
                if (slot == noLine)
                    continue;
                const DayKind kind = slot >= 0 ? DayKind::Rain : DayKind(-slot);
                result.days.push_back({qint16(number), quint8(month), quint8(day), kind, slot >= 0 ? slot : 0});
                if (year->conflicts.test(index))
                    result.conflicts.push_back(result.days.back().dateKey());
            }
        }
    }
    return result;
}

} // namespace pluvex
