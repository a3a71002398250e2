#include "cmalinelayout.h"

#include <algorithm>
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
    // Sixteen bytes at a time, the last sixteen overlapping the ones before: no load leaves the
    // line, which may end where the reader's buffer does.
    ByteClasses classes;
    const qsizetype length = line.size();
#if defined(__SSE2__)
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i nine = _mm_set1_epi8(9);
    const auto classifyAt = [&](qsizetype offset) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(line.data() + offset));
        const __m128i value = _mm_sub_epi8(c, zero);
        const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(value, nine), value);
        const __m128i space = _mm_cmpeq_epi8(c, _mm_set1_epi8(' '));
        classes.digits |= quint64(quint16(_mm_movemask_epi8(digit))) << offset;
        classes.spaces |= quint64(quint16(_mm_movemask_epi8(space))) << offset;
    };
    qsizetype offset = 0;
    for (; offset + 16 <= length; offset += 16)
        classifyAt(offset);
    if (offset < length)
        classifyAt(length - 16);
#else
    for (qsizetype i = 0; i < length; ++i) {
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
    qsizetype columnBegin = 0;
    for (std::size_t k = 0; k < CmaFields::count; ++k) {
        // A column holds its field's digits and, but for the first, the blank before them.
        const qsizetype end = fields.ends[k];
        const qsizetype width = end - columnBegin - (k > 0 ? 1 : 0);
        if (width > 8)
            return false;
        Column &column = m_columns[k];
        column.offset = quint8(std::max<qsizetype>(0, end - 8));
        column.shift = quint8(8 * std::max<qsizetype>(0, 8 - end));
        column.end = quint8(end);
        column.bytes = ~quint64(0) << (8 * (8 - width));
        columnBegin = end;
    }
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
    for (const std::size_t k : CmaFields::recordNumbers) {
        const Column &column = m_columns[k];
        quint64 bytes;
        std::memcpy(&bytes, line.data() + column.offset, sizeof bytes);
        // A space's low four bits are zero: the spaces before a number are leading zeros.
        fields.numbers[k] = qint32(eightDigits((bytes << column.shift) & column.bytes & 0x0F0F0F0F0F0F0F0F));
    }
    // The station is the first column's digits.
    qsizetype first = m_columns[0].end;
    fields.ends[0] = first;
    while (first > 0 && quint8(line[first - 1] - '0') < 10)
        --first;
    fields.stationBegin = first;
    return true;
}

} // namespace pluvex
