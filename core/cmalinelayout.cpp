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
quint64 eightDigits(quint64 values)
{
    values = (values * 10 + (values >> 8)) & 0x00FF00FF00FF00FF;
    values = (values * 100 + (values >> 16)) & 0x0000FFFF0000FFFF;
    return (values * 10000 + (values >> 32)) & 0xFFFFFFFF;
}

} // namespace

quint64 CmaLineLayout::lineBits(qsizetype length)
{
    return length == maxLength ? ~quint64(0) : (quint64(1) << length) - 1;
}

CmaLineLayout::ByteClasses CmaLineLayout::classify(QByteArrayView line)
{
    // Four times sixteen bytes, the later ones moved back to end with the line where it is
    // shorter than 64: no load leaves the line, which may end where the reader's buffer does.
    ByteClasses classes;
    const qsizetype lastChunk = line.size() - 16;
#if defined(__SSE2__)
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i nine = _mm_set1_epi8(9);
    const __m128i space = _mm_set1_epi8(' ');
    for (qsizetype chunk = 0; chunk < maxLength; chunk += 16) {
        const qsizetype offset = std::min(chunk, lastChunk);
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(line.data() + offset));
        const __m128i value = _mm_sub_epi8(c, zero);
        const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(value, nine), value);
        classes.digits |= quint64(quint16(_mm_movemask_epi8(digit))) << offset;
        classes.spaces |= quint64(quint16(_mm_movemask_epi8(_mm_cmpeq_epi8(c, space)))) << offset;
    }
#else
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quint8(c - '0') < 10)
            classes.digits |= quint64(1) << i;
        else if (c == ' ')
            classes.spaces |= quint64(1) << i;
    }
#endif
    classes.lastDigit = classes.digits & ~(classes.digits >> 1);
    return classes;
}

bool CmaLineLayout::learn(QByteArrayView line, const CmaFields &fields)
{
    m_length = -1;
    if (line.size() < minLength || line.size() > maxLength)
        return false;
    const ByteClasses classes = classify(line);
    if ((classes.digits | classes.spaces) != lineBits(line.size()))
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
        m_columns[n] = {quint8(std::max<qsizetype>(0, end - 8)), quint8(8 * std::max<qsizetype>(0, 8 - end)),
                        ~quint64(0) << (8 * (8 - widths[k]))};
    }
    m_stationEnd = fields.ends[0];
    m_lastDigits = classes.lastDigit;
    m_length = line.size();
    return true;
}

bool CmaLineLayout::read(QByteArrayView line, CmaFields &fields) const
{
    if (line.size() != m_length)
        return false;
    const ByteClasses classes = classify(line);
    if ((classes.digits | classes.spaces) != lineBits(m_length) || classes.lastDigit != m_lastDigits)
        return false;
    for (std::size_t n = 0; n < m_columns.size(); ++n) {
        const Column &column = m_columns[n];
        quint64 bytes;
        std::memcpy(&bytes, line.data() + column.offset, sizeof bytes);
        // A space's low four bits are zero: the spaces before a number are leading zeros.
        fields.numbers[CmaFields::recordNumbers[n]] =
            qint32(eightDigits((bytes << column.shift) & column.bytes & 0x0F0F0F0F0F0F0F0F));
    }
    // The station is the first column's digits, after its last space.
    fields.ends[0] = m_stationEnd;
    fields.stationBegin = std::bit_width(classes.spaces & ((quint64(1) << m_stationEnd) - 1));
    return true;
}

} // namespace pluvex
