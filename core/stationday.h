#pragma once

#include <QtGlobal>

namespace pluvex {

// What a station's day holds once its codes are read.
enum class DayKind : quint8 {
    Rain,        // a daily total, possibly 0 (rain and snow together count as rain)
    Trace,       // 微量: counts as 0
    FogDewFrost, // 纯雾露霜: no rain, counts as 0
    Snow,        // snow only: left out, the method takes rain alone
    Missing,     // 缺测 (a missing code or quality code 8): left out
    Wrong,       // quality code 2: left out
    OtherCode,   // any other code of the portal: left out
};
inline constexpr std::size_t dayKindCount = 7;

inline bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The days of a calendar year: 365 or 366.
inline int daysInYear(int year)
{
    return isLeapYear(year) ? 366 : 365;
}

// The days of a month of the calendar, 1 to 12.
inline int monthDays(int year, int month)
{
    static constexpr int days[12]{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return days[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

// Days of these kinds enter the series; trace and fog, dew or frost as 0 mm.
inline bool isUsed(DayKind kind)
{
    return kind == DayKind::Rain || kind == DayKind::Trace || kind == DayKind::FogDewFrost;
}

// One day of one station. The depth is in thousandths of a millimetre, so the tenths of the
// national files and the decimals of the portal stay exact.
struct StationDay
{
    qint16 year = 0;
    quint8 month = 0;
    quint8 day = 0;
    DayKind kind = DayKind::Rain;
    qint32 depth = 0; // thousandths of a mm; 0 for every kind but Rain

    // Sorts by date.
    qint32 dateKey() const { return qint32(year) * 10000 + month * 100 + day; }
};

} // namespace pluvex
