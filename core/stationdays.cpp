#include "stationdays.h"

#include <algorithm>
#include <limits>

namespace pluvex {

namespace {

// The day's place in its year, from 0.
int dayOfYear(const StationDay &day, bool leapYear)
{
    static constexpr std::array<int, 12> before{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return before[std::size_t(day.month - 1)] + (day.month > 2 && leapYear ? 1 : 0) + day.day - 1;
}

// What a line says of its day in two bytes: 0 for no line, the kind for a kind other than rain,
// 7 + the depth in tenths of a mm for rain up to 6552.7 mm, or `notNarrow`.
constexpr int firstDepthCode = 7;
constexpr quint16 notNarrow = 65535;
quint16 narrowCode(const StationDay &day)
{
    if (day.kind != DayKind::Rain)
        return quint16(day.kind);
    if (day.depth % 100 != 0 || day.depth / 100 >= notNarrow - firstDepthCode)
        return notNarrow;
    return quint16(firstDepthCode + day.depth / 100);
}

// The same in four bytes: the depth for rain, minus the kind for any other kind, or noLine.
constexpr qint32 noLine = std::numeric_limits<qint32>::min();
qint32 wideCode(const StationDay &day)
{
    return day.kind == DayKind::Rain ? day.depth : -qint32(day.kind);
}

// The four bytes of a day held in two.
qint32 wideOfNarrow(quint16 code)
{
    return code < firstDepthCode ? -qint32(code) : (code - firstDepthCode) * 100;
}

} // namespace

qint32 StationYear::wideDay(std::size_t index) const
{
    for (const auto &[day, code] : wideDays) {
        if (day == index)
            return code;
    }
    return noLine;
}

StationDays::StationDays(std::shared_ptr<StationYears> years) : m_arena(std::move(years)) {}

StationDays StationDays::ofLines(const std::vector<StationDay> &lines)
{
    StationDays days;
    for (const StationDay &line : lines)
        days.add(line);
    return days;
}

StationYear &StationDays::year(int year)
{
    if (m_years.empty())
        m_firstYear = year;
    if (year < m_firstYear) {
        m_years.insert(m_years.begin(), std::size_t(m_firstYear - year), nullptr);
        m_firstYear = year;
    }
    const std::size_t index = std::size_t(year - m_firstYear);
    if (index >= m_years.size())
        m_years.resize(index + 1);
    if (!m_years[index]) {
        if (!m_arena)
            m_arena = std::make_shared<StationYears>();
        m_years[index] = m_arena->make();
    }
    return *m_years[index];
}

const StationYear *StationDays::findYear(int year) const
{
    if (year < m_firstYear || year - m_firstYear >= int(m_years.size()))
        return nullptr;
    return m_years[std::size_t(year - m_firstYear)];
}

void StationDays::add(const StationDay &line)
{
    // Lines come grouped by station and month: most are of the year before.
    if (!m_last || line.year != m_lastYear) {
        m_last = &year(line.year);
        m_lastYear = line.year;
        m_lastLeapYear = isLeapYear(line.year);
    }
    StationYear &year = *m_last;
    const std::size_t index = std::size_t(dayOfYear(line, m_lastLeapYear));
    quint16 &stored = year.codes[index];
    const quint16 code = narrowCode(line);
    if (stored == 0) {
        stored = code;
        if (code == notNarrow) {
            // Depths finer than tenths, as the portal's may be: then most of a year's rain.
            if (year.wideDays.empty())
                year.wideDays.reserve(16);
            year.wideDays.emplace_back(quint16(index), wideCode(line));
        }
        ++year.dates[std::size_t(line.kind)];
        return;
    }
    // A day's kind and depth have one code: two bytes, or notNarrow and four bytes.
    if (stored == code && (code != notNarrow || year.wideDay(index) == wideCode(line)))
        ++year.copies;
    else
        year.conflicts.set(index);
}

void StationDays::prefetch(const StationDay &day) const
{
    if (!m_last || day.year != m_lastYear)
        return;
    const StationDay first{day.year, day.month, 1};
    const quint16 *codes = m_last->codes.data() + dayOfYear(first, m_lastLeapYear);
    __builtin_prefetch(codes);
    __builtin_prefetch(codes + 31);
    __builtin_prefetch(m_last->dates.data());
}

std::vector<StationDays::YearCounts> StationDays::years() const
{
    std::vector<YearCounts> result;
    for (std::size_t y = 0; y < m_years.size(); ++y) {
        if (const StationYear *year = m_years[y])
            result.push_back({m_firstYear + int(y), year->dates, year->copies});
    }
    return result;
}

std::vector<qint32> StationDays::conflicts() const
{
    std::vector<qint32> result;
    for (std::size_t y = 0; y < m_years.size(); ++y) {
        const StationYear *year = m_years[y];
        if (!year || year->conflicts.none())
            continue;
        const int number = m_firstYear + int(y);
        std::size_t index = 0;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= monthDays(number, month); ++day, ++index) {
                if (year->conflicts.test(index))
                    result.push_back(StationDay{qint16(number), quint8(month), quint8(day)}.dateKey());
            }
        }
    }
    return result;
}

void StationDays::appendUsedDepths(int number, std::vector<qint32> &depths) const
{
    const StationYear *year = findYear(number);
    if (!year)
        return;
    // The days not held in two bytes in date order, to be taken in turn; lines read in date order
    // leave them so.
    const std::vector<std::pair<quint16, qint32>> *wideDays = &year->wideDays;
    std::vector<std::pair<quint16, qint32>> sorted;
    if (!std::is_sorted(wideDays->begin(), wideDays->end())) {
        sorted = *wideDays;
        std::sort(sorted.begin(), sorted.end());
        wideDays = &sorted;
    }
    auto nextWide = wideDays->cbegin();
    const int days = daysInYear(number);
    for (int index = 0; index < days; ++index) {
        const quint16 narrow = year->codes[std::size_t(index)];
        if (narrow == 0)
            continue;
        const qint32 code = narrow == notNarrow ? (nextWide++)->second : wideOfNarrow(narrow);
        // Kinds other than rain have negative codes; trace and fog, dew or frost count as 0.
        if (code >= 0)
            depths.push_back(code);
        else if (isUsed(DayKind(-code)))
            depths.push_back(0);
    }
}

void StationDays::tallyUsedDepths(int number, std::vector<quint32> &tenths, std::vector<qint32> &others) const
{
    const StationYear *year = findYear(number);
    if (!year)
        return;
    const int days = daysInYear(number);
    for (int index = 0; index < days; ++index) {
        const quint16 code = year->codes[std::size_t(index)];
        // Most days are rain in tenths within the table; kinds and days without a line wrap
        // around below the first depth code.
        const quint32 depthTenths = quint32(code) - firstDepthCode;
        if (depthTenths < tenths.size())
            ++tenths[depthTenths];
        else if (code >= firstDepthCode && code != notNarrow)
            others.push_back(qint32(depthTenths) * 100);
        else if (code > 0 && code < firstDepthCode && isUsed(DayKind(code)))
            ++tenths[0];
    }
    for (const auto &[day, code] : year->wideDays) {
        if (code >= 0)
            others.push_back(code);
    }
}

} // namespace pluvex
