#include "cmalinelayout.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pluvex {

namespace {

// Eight bytes that each hold a digit's value as their number, the first byte the highest digit.
qint32 eightDigits(quint64 values)
{
    values = (values * 10 + (values >> 8)) & 0x00FF00FF00FF00FF;
    values = (values * 100 + (values >> 16)) & 0x0000FFFF0000FFFF;
    return qint32((values * 10000 + (values >> 32)) & 0xFFFFFFFF);
}

// The same for a number of at most two digits, in the last two bytes.
qint32 twoDigits(quint64 values)
{
    return qint32((values >> 48 & 0xFF) * 10 + (values >> 56));
}

// The first `count` bits.
quint64 lowBits(qsizetype count)
{
    return count >= 64 ? ~quint64(0) : (quint64(1) << count) - 1;
}

} // namespace

inline bool CmaLineLayout::digitsOf(QByteArrayView line, quint64 &digits) const
{
    digits = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time, the later loads moved back to end with the line: none leaves
    // the line, which may end where the reader's buffer does.
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i nine = _mm_set1_epi8(9);
    const __m128i space = _mm_set1_epi8(' ');
    int others = 0;
#pragma GCC unroll 4
    for (const qsizetype offset : m_chunks) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(line.data() + offset));
        const __m128i value = _mm_sub_epi8(c, zero);
        const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(value, nine), value);
        digits |= quint64(quint16(_mm_movemask_epi8(digit))) << offset;
        others |= _mm_movemask_epi8(_mm_or_si128(digit, _mm_cmpeq_epi8(c, space))) ^ 0xFFFF;
    }
    return others == 0;
#else
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quint8(c - '0') < 10)
            digits |= quint64(1) << i;
        else if (c != ' ')
            return false;
    }
    return true;
#endif
}

bool CmaLineLayout::learn(QByteArrayView line, const CmaFields &fields)
{
    m_length = -1;
    m_stationBytes = 0; // no station's bytes
    if (line.size() < minLength || line.size() > maxLength)
        return false;
    for (std::size_t k = 0; k < m_chunks.size(); ++k)
        m_chunks[k] = std::min<qsizetype>(qsizetype(16 * k), line.size() - 16);
    quint64 digits = 0;
    if (!digitsOf(line, digits))
        return false;
    std::array<qsizetype, CmaFields::count> widths;
    qsizetype columnBegin = 0;
    for (std::size_t k = 0; k < CmaFields::count; ++k) {
        // A column holds its field's digits and, but for the first, the space before them.
        widths[k] = fields.ends[k] - columnBegin - (k > 0 ? 1 : 0);
        if (widths[k] > 8)
            return false;
        columnBegin = fields.ends[k];
    }
    const auto column = [&](std::size_t k) {
        const qsizetype end = fields.ends[k];
        return Column{quint8(std::max<qsizetype>(0, end - 8)), quint8(8 * std::max<qsizetype>(0, 8 - end)),
                      widths[k] <= 2, ~quint64(0) << (8 * (8 - widths[k]))};
    };
    for (std::size_t n = 0; n < m_columns.size(); ++n)
        m_columns[n] = column(CmaFields::recordNumbers[n]);
    m_station = column(0);
    // No bytes are the number 0.
    m_steadyBytes.fill(0);
    m_steadyNumbers.fill(0);
    m_stationEnd = fields.ends[0];
    m_lastDigits = digits & ~(digits >> 1);
    m_length = line.size();
    return true;
}

bool CmaLineLayout::read(QByteArrayView line, CmaFields &fields)
{
    quint64 digits = 0;
    if (line.size() != m_length || !digitsOf(line, digits) || (digits & ~(digits >> 1)) != m_lastDigits)
        return false;
    const auto bytesOf = [&](const Column &column) {
        quint64 bytes;
        std::memcpy(&bytes, line.data() + column.offset, sizeof bytes);
        return (bytes << column.shift) & column.bytes;
    };
    // A space's low four bits are zero: the spaces before a number are leading zeros.
    const auto columnBytes = [&](std::size_t n) { return bytesOf(m_columns[n]) & 0x0F0F0F0F0F0F0F0F; };
#pragma GCC unroll 4
    for (std::size_t n = 0; n < steadyNumbers; ++n) {
        const quint64 bytes = columnBytes(n);
        if (bytes != m_steadyBytes[n]) {
            m_steadyBytes[n] = bytes;
            m_steadyNumbers[n] = eightDigits(bytes);
        }
        fields.numbers[CmaFields::recordNumbers[n]] = m_steadyNumbers[n];
    }
#pragma GCC unroll 4
    for (std::size_t n = steadyNumbers; n < m_columns.size(); ++n) {
        const quint64 bytes = columnBytes(n);
        fields.numbers[CmaFields::recordNumbers[n]] = m_columns[n].narrow ? twoDigits(bytes) : eightDigits(bytes);
    }
    // The station is the first column's digits, after its last space.
    fields.ends[0] = m_stationEnd;
    fields.stationBegin = std::bit_width(~digits & lowBits(m_stationEnd));
    const quint64 station = bytesOf(m_station);
    fields.sameStation = station == m_stationBytes;
    m_stationBytes = station;
    return true;
}

} // namespace pluvex
