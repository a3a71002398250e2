/*
 * Builds a series in which equal texts share storage, and answers what a day or a text says. An
 * append first goes through findOrAdd, which looks the text up in a hash table and yields its
 * index, then through addDay, which records that index for the day and extends the line runs. The
 * order matters, since addDay increments a counter that findOrAdd creates. Reading goes the other
 * way: from day to text index, then to the bytes, split at the first "=" where there is one.
 */
#include "rainfallseries.h"

#include "error.h"
#include "numbers.h"

#include <QHashFunctions>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

namespace pluvex {

namespace {

// The texts of one series are addressed with 32 bits.
void checkTextSize(qsizetype size)
{
    if (size > qsizetype(std::numeric_limits<quint32>::max()))
        throw Error(QStringLiteral("The rainfall data exceed 4 GB of text"));
}

// A text of up to 8 bytes is its own key (most rainfall texts are that short); a longer one
// is keyed by its hash.
quint64 textKey(QByteArrayView text)
{
    const char *bytes = text.data();
    const qsizetype size = text.size();
    if (size > 8)
        return quint64(qHash(text));
    // The bytes are packed from loads that may overlap, each byte at its place: copying them
    // into a word byte by byte would make the word's load wait for the copies.
    if (size >= 4) {
        // For 4 to 8 bytes the two loads cover the whole text. With 6 bytes, the second load holds
        // bytes 2 to 5 and is shifted by 16 bits, so bytes 2 and 3 land on themselves and the OR
        // leaves them unchanged.
        quint32 first;
        quint32 last;
        std::memcpy(&first, bytes, sizeof first);
        std::memcpy(&last, bytes + size - 4, sizeof last);
        return quint64(qFromLittleEndian(first)) | quint64(qFromLittleEndian(last)) << (8 * (size - 4));
    }
    if (size == 0)
        return 0;
    return quint64(uchar(bytes[0])) | quint64(uchar(bytes[size / 2])) << (8 * (size / 2)) |
           quint64(uchar(bytes[size - 1])) << (8 * (size - 1));
}

std::size_t slotOf(quint64 key, quint32 length, std::size_t mask)
{
    // The mask works as a modulo because table sizes are powers of two: 1024 at first, then
    // doubled.
    return std::size_t(((key ^ length) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

// The lists of each day's text grow this many days at a time: growing day by day costs a
// call per day.
constexpr qsizetype dayBlock = 1 << 14;

template<typename T>
void setDayText(QList<T> &days, qsizetype d, T t)
{
    if (d >= days.size())
        days.resize(d + dayBlock);
    days[d] = t;
}

bool isTrimmed(char c)
{
    return uchar(c) <= ' ';
}

} // namespace

RainfallSeries::RainfallSeries(const QString &placeholder) : m_slots(1 << 10, Slot{0, 0, 0}), m_placeholder(placeholder) {}

RainfallSeries RainfallSeries::fromUtf8Lines(QByteArrayView text, const QString &placeholder)
{
    RainfallSeries series(placeholder);
    qsizetype start = 0;
    const qsizetype size = text.size();
    const char *data = text.data();
    while (start < size) {
        const void *lineEnd = std::memchr(data + start, '\n', std::size_t(size - start));
        qsizetype end = lineEnd ? static_cast<const char *>(lineEnd) - data : size;
        // A lone CR also ends a line.
        if (const void *cr = std::memchr(data + start, '\r', std::size_t(end - start)))
            end = static_cast<const char *>(cr) - data;
        // Computed before the trimming moves `end`. For "5\r\n7", `end` is 1 and `next` is 3, so
        // CR LF does not count as two endings.
        const qsizetype next = end + ((end + 1 < size && data[end] == '\r' && data[end + 1] == '\n') ? 2 : 1);
        qsizetype begin = start;
        while (begin < end && isTrimmed(data[begin]))
            ++begin;
        while (end > begin && isTrimmed(data[end - 1]))
            --end;
        if (begin < end)
            series.appendUtf8(QByteArrayView(data + begin, end - begin));
        start = next;
    }
    return series;
}

// Reinserts every used slot, since its place depends on the mask. The stored keys are reused, and
// no texts are compared because they are already distinct.
void RainfallSeries::grow()
{
    QList<Slot> table(m_slots.size() * 2, Slot{0, 0, 0});
    const std::size_t mask = std::size_t(table.size() - 1);
    for (const Slot &slot : std::as_const(m_slots)) {
        if (slot.id == 0)
            continue;
        std::size_t at = slotOf(slot.key, slot.length, mask);
        while (table.at(qsizetype(at)).id != 0)
            at = (at + 1) & mask;
        table[qsizetype(at)] = slot;
    }
    m_slots = std::move(table);
}

qsizetype RainfallSeries::findOrAdd(QByteArrayView text)
{
    const quint64 key = textKey(text);
    const quint32 length = quint32(text.size());
    const std::size_t mask = std::size_t(m_slots.size() - 1);
    std::size_t at = slotOf(key, length, mask);
    const Slot *table = m_slots.constData();
    while (table[at].id != 0) {
        const Slot &slot = table[at];
        // Up to 8 bytes, key and length identify the text by themselves; the length separates
        // texts that differ only in trailing zero bytes. Longer texts can share a hash, so their
        // bytes are compared.
        if (slot.key == key && slot.length == length && (length <= 8 || textUtf8(slot.id - 1) == text))
            return slot.id - 1;
        at = (at + 1) & mask;
    }
    // Checked before the first append, so a throw here leaves the texts, ends, counts and slots in
    // step.
    checkTextSize(m_texts.size() + text.size());
    if (!m_hasSplitText && text.contains('='))
        m_hasSplitText = true;
    m_texts.append(text.data(), text.size());
    m_textEnds.append(quint32(m_texts.size()));
    m_textDays.append(0);
    const qsizetype t = m_textEnds.size() - 1;
    m_slots[qsizetype(at)] = Slot{key, quint32(t + 1), length};
    // Probing stops only at a match or an empty slot, so at least half the slots stay empty. With
    // 1024 slots, the 513th text doubles the table.
    if (m_textEnds.size() * 2 > m_slots.size())
        grow();
    return t;
}

void RainfallSeries::addDay(qsizetype t, qsizetype sourceLine)
{
    // Index 65536 is the first that 16 bits cannot hold. From then on a non-empty m_wide marks the
    // wide form, which textOf and reserve also test.
    if (m_wide.isEmpty() && t > 0xFFFF) {
        m_wide.reserve(std::max(m_narrow.capacity(), m_count + 1));
        for (qsizetype d = 0; d < m_count; ++d)
            m_wide.append(m_narrow.at(d));
        m_narrow = QList<quint16>();
    }
    if (m_wide.isEmpty())
        setDayText(m_narrow, m_count, quint16(t));
    else
        setDayText(m_wide, m_count, quint32(t));
    ++m_textDays[t];
    // A new run starts only where the line does not follow.
    const quint32 line = quint32(std::clamp<qsizetype>(sourceLine, 0, std::numeric_limits<quint32>::max()));
    if (m_count == 0 || (m_lastLine == 0 ? 0 : m_lastLine + 1) != line)
        m_lineRuns.append({quint32(m_count), line});
    m_lastLine = line;
    ++m_count;
}

void RainfallSeries::appendUtf8(QByteArrayView text, qsizetype sourceLine)
{
    addDay(findOrAdd(text), sourceLine);
}

void RainfallSeries::append(const QString &text, qsizetype sourceLine)
{
    appendUtf8(text.toUtf8(), sourceLine);
}

void RainfallSeries::reserve(qsizetype days)
{
    if (m_wide.isEmpty())
        m_narrow.reserve(days);
    else
        m_wide.reserve(days);
}

// Parses once per distinct text, however many days share it; the value of day d is at index
// textOf(d).
std::vector<std::optional<double>> RainfallSeries::textValues(QChar separator) const
{
    std::vector<std::optional<double>> values(static_cast<std::size_t>(textCount()));
    for (qsizetype t = 0; t < textCount(); ++t)
        values[std::size_t(t)] = parseNumberUtf8(nameUtf8(t), separator);
    return values;
}

QString RainfallSeries::textValue(qsizetype t) const
{
    // For "12=5" and the placeholder "0.00" this gives "5=0.00".
    if (m_hasSplitText) {
        const QByteArrayView whole = textUtf8(t);
        const qsizetype separator = whole.indexOf('=');
        if (separator >= 0)
            return QString::fromUtf8(whole.sliced(separator + 1)) + QLatin1Char('=') + m_placeholder;
    }
    return m_placeholder;
}

qsizetype RainfallSeries::sourceLine(qsizetype d) const
{
    const auto run = std::upper_bound(m_lineRuns.cbegin(), m_lineRuns.cend(), quint32(d),
                                      [](quint32 day, const LineRun &r) { return day < r.day; });
    if (run == m_lineRuns.cbegin())
        return 0;
    const LineRun &start = *(run - 1);
    return start.line == 0 ? 0 : qsizetype(start.line) + (d - qsizetype(start.day));
}

QList<RainfallEntry> RainfallSeries::entries() const
{
    QList<RainfallEntry> result;
    result.reserve(m_count);
    for (qsizetype d = 0; d < m_count; ++d)
        result.append(at(d));
    return result;
}

QStringList RainfallSeries::names() const
{
    QStringList result;
    result.reserve(m_count);
    for (qsizetype d = 0; d < m_count; ++d)
        result.append(name(d));
    return result;
}

// operator== compares these lists, so file line numbers play no part in equality.
QStringList RainfallSeries::lines() const
{
    QStringList result;
    result.reserve(m_count);
    for (qsizetype d = 0; d < m_count; ++d)
        result.append(at(d).text());
    return result;
}

} // namespace pluvex
