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

inline bool CmaLineLayout::digitsOf(QByteArrayView line, quint64 &digits, quint64 &unchanged)
{
    digits = 0;
    unchanged = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time, the later loads moved back to end with the line: none leaves
    // the line, which may end where the reader's buffer does.
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i nine = _mm_set1_epi8(9);
    const __m128i space = _mm_set1_epi8(' ');
    int others = 0;
#pragma GCC unroll 4
    for (std::size_t k = 0; k < m_chunks.size(); ++k) {
        const qsizetype offset = m_chunks[k];
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(line.data() + offset));
        auto *const previous = reinterpret_cast<__m128i *>(m_previous[k].data());
        unchanged |= quint64(quint16(_mm_movemask_epi8(_mm_cmpeq_epi8(c, _mm_load_si128(previous))))) << offset;
        _mm_store_si128(previous, c);
        const __m128i value = _mm_sub_epi8(c, zero);
        const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(value, nine), value);
        digits |= quint64(quint16(_mm_movemask_epi8(digit))) << offset;
        others |= _mm_movemask_epi8(_mm_or_si128(digit, _mm_cmpeq_epi8(c, space))) ^ 0xFFFF;
    }
    return others == 0;
#else
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        char &previous = m_previous[std::size_t(i / 16)][std::size_t(i % 16)];
        if (c == previous)
            unchanged |= quint64(1) << i;
        previous = c;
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
    if (line.size() < minLength || line.size() > maxLength)
        return false;
    for (std::size_t k = 0; k < m_chunks.size(); ++k)
        m_chunks[k] = std::min<qsizetype>(qsizetype(16 * k), line.size() - 16);
    quint64 digits = 0;
    quint64 unchanged = 0;
    if (!digitsOf(line, digits, unchanged))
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
    for (std::size_t n = 0; n < m_columns.size(); ++n) {
        const std::size_t k = CmaFields::recordNumbers[n];
        const qsizetype end = fields.ends[k];
        m_columns[n] = Column{quint8(std::max<qsizetype>(0, end - 8)), quint8(8 * std::max<qsizetype>(0, 8 - end)),
                              widths[k] <= 2, ~quint64(0) << (8 * (8 - widths[k])),
                              lowBits(end) & ~lowBits(end - widths[k])};
    }
    for (std::size_t n = 0; n < steadyNumbers; ++n)
        m_steadyNumbers[n] = fields.numbers[CmaFields::recordNumbers[n]];
    m_stationEnd = fields.ends[0];
    m_monthBytes = lowBits(fields.ends[5]);
    m_lastDigits = digits & ~(digits >> 1);
    m_length = line.size();
    return true;
}

bool CmaLineLayout::read(QByteArrayView line, CmaFields &fields)
{
    quint64 digits = 0;
    quint64 unchanged = 0;
    if (line.size() != m_length || !digitsOf(line, digits, unchanged) || (digits & ~(digits >> 1)) != m_lastDigits)
        return false;
    // A space's low four bits are zero: the spaces before a number are leading zeros.
    const auto number = [&](const Column &column) {
        quint64 bytes;
        std::memcpy(&bytes, line.data() + column.offset, sizeof bytes);
        bytes = (bytes << column.shift) & column.bytes & 0x0F0F0F0F0F0F0F0F;
        return column.narrow ? twoDigits(bytes) : eightDigits(bytes);
    };
    // Most lines continue the month of the line before, and the steady numbers are converted
    // only when their bytes change.
    fields.sameMonth = (m_monthBytes & ~unchanged) == 0;
    if (!fields.sameMonth) {
#pragma GCC unroll 4
        for (std::size_t n = 0; n < steadyNumbers; ++n) {
            if (m_columns[n].place & ~unchanged)
                m_steadyNumbers[n] = number(m_columns[n]);
        }
    }
#pragma GCC unroll 4
    for (std::size_t n = 0; n < steadyNumbers; ++n)
        fields.numbers[CmaFields::recordNumbers[n]] = m_steadyNumbers[n];
#pragma GCC unroll 4
    for (std::size_t n = steadyNumbers; n < m_columns.size(); ++n)
        fields.numbers[CmaFields::recordNumbers[n]] = number(m_columns[n]);
    // The station is the first column's digits, after its last space.
    fields.ends[0] = m_stationEnd;
    const quint64 stationBytes = lowBits(m_stationEnd);
    fields.stationBegin = std::bit_width(~digits & stationBytes);
    fields.sameStation = (stationBytes & ~unchanged) == 0;
    return true;
}

} // namespace pluvex
