#include "stationdaytable.h"

#include <iterator>
#include <limits>
#include <optional>

namespace pluvex {

namespace {

// The day's place in its year, from 0.
int dayOfYear(const StationDay &day, bool leapYear)
{
    static constexpr std::array<int, 12> before{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return before[std::size_t(day.month - 1)] + (day.month > 2 && leapYear ? 1 : 0) + day.day - 1;
}

// What a line says of its day in two bytes: 0 for no line, 1 + the kind for a kind other than
// rain, 8 + the depth in tenths of a mm for rain; nothing for a depth that does not fit.
constexpr qint32 firstDepthCode = 8;
std::optional<quint16> narrowCode(const StationDay &day)
{
    if (day.kind != DayKind::Rain)
        return quint16(1 + int(day.kind));
    if (day.depth % 100 != 0 || day.depth / 100 > 0xFFFF - firstDepthCode)
        return std::nullopt;
    return quint16(firstDepthCode + day.depth / 100);
}

// The same in four bytes: the depth for rain, minus the kind for any other kind, or noLine.
constexpr qint32 noLine = std::numeric_limits<qint32>::min();
qint32 wideCode(const StationDay &day)
{
    return day.kind == DayKind::Rain ? day.depth : -qint32(day.kind);
}

qint32 wideOfNarrow(quint16 code)
{
    if (code == 0)
        return noLine;
    return code < firstDepthCode ? -(code - 1) : (code - firstDepthCode) * 100;
}

} // namespace

void StationDayTable::Year::widen()
{
    wide = std::make_unique<std::array<qint32, 366>>();
    for (std::size_t i = 0; i < narrow.size(); ++i)
        (*wide)[i] = wideOfNarrow(narrow[i]);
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
    const auto note = [&](auto &slot, auto code, auto none) {
        if (slot == none) {
            slot = code;
            ++m_dates;
        } else if (slot == code) {
            ++year.copies;
        } else {
            year.conflicts.set(index);
        }
    };
    if (!year.wide) {
        if (const std::optional<quint16> code = narrowCode(day)) {
            note(year.narrow[index], *code, quint16(0));
            return;
        }
        year.widen();
    }
    note((*year.wide)[index], wideCode(day), noLine);
}

StationDays StationDayTable::days() const
{
    StationDays result;
    result.days.reserve(std::size_t(m_dates));
    for (std::size_t y = 0; y < m_years.size(); ++y) {
        const Year *year = m_years[y].get();
        if (!year)
            continue;
        const int number = m_firstYear + int(y);
        if (year->copies > 0)
            result.copiesPerYear[number] = year->copies;
        const bool anyConflict = year->conflicts.any();
        std::size_t index = 0;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= monthDays(number, month); ++day, ++index) {
                const qint32 code = year->wide ? (*year->wide)[index] : wideOfNarrow(year->narrow[index]);
                if (code == noLine)
                    continue;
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
