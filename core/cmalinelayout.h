#pragma once

#include <QByteArrayView>

#include <array>

namespace pluvex {

// The 13 integers of a national file's line and where each lies in the line.
struct CmaFields
{
    static constexpr std::size_t count = 13;
    // The numbers that a day's record is made of: latitude, longitude, year, month, day, the
    // 20-20 h value and its quality code. The rest are only checked to be numbers.
    static constexpr std::array<std::size_t, 7> recordNumbers{1, 2, 4, 5, 6, 9, 12};

    // Left unset until read: a line is read millions of times.
    std::array<qint32, count> numbers;
    std::array<qsizetype, count> ends; // one past each field's last byte
    qsizetype stationBegin;            // the first field's first byte
    bool sameStation;                  // the first field is written as on the line before
    // The station, position, year and month are written as on the line before, byte for byte.
    bool sameMonth;
};

// The columns of a national file: the files write every line with the same widths, each
// number right-aligned in its column. A line of the same length whose bytes are spaces and
// digits alone, with its runs of digits ending exactly where a line read in full had them,
// holds its 13 numbers in the same columns, each of digits that fit, and is read from them
// without any further check.
class CmaLineLayout
{
public:
    // Takes the columns of a line read in full; false, and no columns, when the line is
    // shorter than 16 bytes or longer than 64, has a byte that is neither a digit nor a space
    // (a minus, a tab), or has a column with room for more than eight digits.
    bool learn(QByteArrayView line, const CmaFields &fields);

    // Reads the record's numbers, the first field's place and whether it and the month are the
    // last line's into `fields`, for a line that fits the learnt columns, leaving the other
    // numbers and places unset; false for any other line.
    bool read(QByteArrayView line, CmaFields &fields);

private:
    static constexpr qsizetype minLength = 16;
    static constexpr qsizetype maxLength = 64;
    // Of the record's numbers, the position, the year and the month repeat from line to line.
    static constexpr std::size_t steadyNumbers = 4;

    // Which bytes of the line are digits and which are as in the line before, which the line
    // then replaces; false when any is neither a digit nor a space.
    bool digitsOf(QByteArrayView line, quint64 &digits, quint64 &unchanged);

    // Where the eight bytes that end with a column's last digit are found in the line: loaded
    // at `offset`, shifted left by `shift` bits when the column ends within the first eight
    // bytes, and masked to the column's own bytes.
    struct Column
    {
        quint8 offset = 0;
        quint8 shift = 0;
        bool narrow = false; // room for two digits at most
        quint64 bytes = 0;
        quint64 place = 0; // bit i: byte i of the line is in the column
    };

    qsizetype m_length = -1;                          // none learnt
    std::array<qsizetype, maxLength / 16> m_chunks{}; // where the line's sixteen-byte loads begin
    quint64 m_lastDigits = 0;                         // bit i: byte i is a number's last digit
    quint64 m_monthBytes = 0;                         // the bytes from the station to the month
    // The last line's bytes, as loaded for each of the sixteen-byte loads: loads that overlap
    // the line would overlap here too, and a load from two earlier stores stalls.
    alignas(16) std::array<std::array<char, 16>, maxLength / 16> m_previous{};
    qsizetype m_stationEnd = 0;
    std::array<Column, CmaFields::recordNumbers.size()> m_columns{}; // of the record's numbers
    std::array<qint32, steadyNumbers> m_steadyNumbers{}; // the last line's
};

} // namespace pluvex
