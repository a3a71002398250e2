#include "stationdaytable.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace pluvex {

namespace {

// The day's place in its year, from 0.
int dayOfYear(const StationDay &day, bool leapYear)
{
    static constexpr std::array<int, 12> before{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return before[std::size_t(day.month - 1)] + (day.month > 2 && leapYear ? 1 : 0) + day.day - 1;
}

// What a line says of its day in a byte: 0 for no line, the kind for a kind other than rain,
// 7 + the depth in tenths of a mm for rain up to 24.7 mm, or `notInByte`.
constexpr int firstDepthCode = 7;
constexpr quint8 notInByte = 255;
quint8 narrowCode(const StationDay &day)
{
    if (day.kind != DayKind::Rain)
        return quint8(day.kind);
    if (day.depth % 100 != 0 || day.depth / 100 >= notInByte - firstDepthCode)
        return notInByte;
    return quint8(firstDepthCode + day.depth / 100);
}

// The same in four bytes: the depth for rain, minus the kind for any other kind, or noLine.
constexpr qint32 noLine = std::numeric_limits<qint32>::min();
qint32 wideCode(const StationDay &day)
{
    return day.kind == DayKind::Rain ? day.depth : -qint32(day.kind);
}

// The four bytes of a day held in a byte.
qint32 wideOfNarrow(quint8 code)
{
    return code < firstDepthCode ? -qint32(code) : (code - firstDepthCode) * 100;
}

} // namespace

qint32 StationDayTable::Year::wideDay(std::size_t index) const
{
    for (const auto &[day, code] : wideDays) {
        if (day == index)
            return code;
    }
    return noLine;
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
        m_lastLeapYear = isLeapYear(day.year);
    }
    Year &year = *m_last;
    const std::size_t index = std::size_t(dayOfYear(day, m_lastLeapYear));
    quint8 &stored = year.codes[index];
    const quint8 code = narrowCode(day);
    if (stored == 0) {
        stored = code;
        if (code == notInByte)
            year.wideDays.emplace_back(quint16(index), wideCode(day));
        ++m_dates;
        return;
    }
    // A day's kind and depth have one code: a byte, or notInByte and four bytes.
    if (stored == code && (code != notInByte || year.wideDay(index) == wideCode(day)))
        ++year.copies;
    else
        year.conflicts.set(index);
}

StationDays StationDayTable::days() const
{
    StationDays result;
    result.days.reserve(std::size_t(m_dates));
    std::vector<std::pair<quint16, qint32>> wideDays;
    for (std::size_t y = 0; y < m_years.size(); ++y) {
        const Year *year = m_years[y].get();
        if (!year)
            continue;
        const int number = m_firstYear + int(y);
        if (year->copies > 0)
            result.copiesPerYear[number] = year->copies;
        // The days not held in a byte in date order, to be taken in turn.
        wideDays = year->wideDays;
        if (!std::is_sorted(wideDays.begin(), wideDays.end()))
            std::sort(wideDays.begin(), wideDays.end());
        auto nextWide = wideDays.cbegin();
        const bool anyConflict = year->conflicts.any();
        std::size_t index = 0;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= monthDays(number, month); ++day, ++index) {
                const quint8 narrow = year->codes[index];
                if (narrow == 0)
                    continue;
                const qint32 code = narrow == notInByte ? (nextWide++)->second : wideOfNarrow(narrow);
                const DayKind kind = code >= 0 ? DayKind::Rain : DayKind(-code);
                result.days.push_back({qint16(number), quint8(month), quint8(day), kind, code >= 0 ? code : 0});
                if (anyConflict && year->conflicts.test(index))
                    result.conflicts.push_back(result.days.back().dateKey());
            }
        }
    }
    return result;
}

} // namespace pluvex
