#include "rainfalllist.h"

#include "error.h"
#include "numbers.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace pluvex {

namespace {

constexpr qint32 firstOtherCode = -3;

// The texts of one list are addressed with 32 bits.
void checkTextSize(qsizetype size)
{
    if (size > qsizetype(std::numeric_limits<quint32>::max()))
        throw Error(QStringLiteral("The rainfall data exceed 4 GB of text"));
}

bool isTrimmed(char c)
{
    return uchar(c) <= ' ';
}

} // namespace

RainfallList::RainfallList(const QString &commonValue) : m_commonValue(commonValue) {}

RainfallList RainfallList::fromUtf8Lines(QByteArray text, const QString &commonValue)
{
    checkTextSize(text.size());
    RainfallList list(commonValue);
    // One entry at most per CR or LF, and one more.
    qsizetype lineEnds = 1;
    for (char lineEnd : {'\n', '\r'}) {
        for (const char *at = text.constData(), *end = at + text.size();
             (at = static_cast<const char *>(std::memchr(at, lineEnd, std::size_t(end - at)))); ++at)
            ++lineEnds;
    }
    list.m_textEnds.resize(lineEnds);
    quint32 *ends = list.m_textEnds.data();
    // Each kept line moves down to where the previous one ended; the buffer only shrinks.
    char *data = text.data();
    const qsizetype size = text.size();
    qsizetype written = 0;
    qsizetype start = 0;
    while (start < size) {
        const void *lineEnd = std::memchr(data + start, '\n', std::size_t(size - start));
        qsizetype end = lineEnd ? static_cast<const char *>(lineEnd) - data : size;
        // A lone CR also ends a line.
        if (const void *cr = std::memchr(data + start, '\r', std::size_t(end - start)))
            end = static_cast<const char *>(cr) - data;
        const qsizetype next = end + ((end + 1 < size && data[end] == '\r' && data[end + 1] == '\n') ? 2 : 1);
        qsizetype begin = start;
        while (begin < end && isTrimmed(data[begin]))
            ++begin;
        while (end > begin && isTrimmed(data[end - 1]))
            --end;
        if (begin < end) {
            const qsizetype length = end - begin;
            if (!list.m_hasSplitText && std::memchr(data + begin, '=', std::size_t(length)))
                list.m_hasSplitText = true;
            std::memmove(data + written, data + begin, std::size_t(length));
            written += length;
            *ends++ = quint32(written);
        }
        start = next;
    }
    text.truncate(written);
    list.m_texts = std::move(text);
    list.m_count = ends - list.m_textEnds.constData();
    list.m_textEnds.resize(list.m_count);
    list.m_textEnds.squeeze();
    return list;
}

std::optional<double> RainfallList::number(qsizetype i, QChar separator) const
{
    return parseNumberUtf8(nameUtf8(i), separator);
}

QString RainfallList::name(qsizetype i) const
{
    return QString::fromUtf8(nameUtf8(i));
}

QString RainfallList::codeText(qint32 code) const
{
    if (code >= 0)
        return formatRateHundredths(code, m_rateSeparator);
    if (code == RawValue)
        return m_commonValue;
    if (code == NoValue)
        return QString();
    return m_otherValues.at(firstOtherCode - code);
}

QString RainfallList::value(qsizetype i) const
{
    const qint32 code = valueCode(i);
    if (m_hasSplitText) {
        const QByteArrayView whole = text(i);
        const qsizetype separator = whole.indexOf('=');
        if (separator >= 0) {
            QString value = QString::fromUtf8(whole.sliced(separator + 1));
            if (code != NoValue)
                value += QLatin1Char('=') + codeText(code);
            return value;
        }
    }
    return codeText(code);
}

qint32 RainfallList::codeFor(const QString &value)
{
    if (value == m_commonValue)
        return RawValue;
    if (value.isEmpty())
        return NoValue;
    // Runs of one value text (test data, copied lists) share one stored text.
    if (m_otherValues.isEmpty() || m_otherValues.constLast() != value)
        m_otherValues.append(value);
    return qint32(firstOtherCode - (m_otherValues.size() - 1));
}

qsizetype RainfallList::textLine(qsizetype k) const
{
    const auto run = std::upper_bound(m_lineRuns.cbegin(), m_lineRuns.cend(), quint32(k),
                                      [](quint32 text, const LineRun &r) { return text < r.text; });
    if (run == m_lineRuns.cbegin())
        return 0;
    const LineRun &start = *(run - 1);
    return start.line == 0 ? 0 : qsizetype(start.line) + (k - qsizetype(start.text));
}

void RainfallList::noteLine(qsizetype sourceLine)
{
    // Called for the text just appended: a new run starts only where the line does not follow.
    const qsizetype k = m_textEnds.size() - 1;
    const quint32 line = quint32(std::clamp<qsizetype>(sourceLine, 0, std::numeric_limits<quint32>::max()));
    if (textLine(k) != qsizetype(line))
        m_lineRuns.append({quint32(k), line});
}

void RainfallList::appendText(QByteArrayView utf8, qint32 code, qsizetype sourceLine)
{
    m_ascending = false;
    if (!m_order.isEmpty() || m_textEnds.size() != m_count) {
        // Entries no longer map one to one onto texts: keep the map.
        if (m_order.isEmpty()) {
            m_order.reserve(m_count + 1);
            for (qsizetype i = 0; i < m_count; ++i)
                m_order.append(quint32(i));
        }
        m_order.append(quint32(m_textEnds.size()));
    }
    if (code != RawValue || !m_codes.isEmpty()) {
        if (m_codes.isEmpty())
            m_codes.fill(RawValue, m_count);
        m_codes.append(code);
    }
    if (utf8.contains('='))
        m_hasSplitText = true;
    checkTextSize(m_texts.size() + utf8.size());
    m_texts.append(utf8.data(), utf8.size());
    m_textEnds.append(quint32(m_texts.size()));
    noteLine(sourceLine);
    ++m_count;
}

void RainfallList::append(const QString &entryText)
{
    appendText(entryText.toUtf8(), NoValue);
}

void RainfallList::append(const QString &name, const QString &value, qsizetype sourceLine)
{
    if (name.contains(QLatin1Char('=')))
        appendText((name + QLatin1Char('=') + value).toUtf8(), NoValue, sourceLine);
    else
        appendText(name.toUtf8(), codeFor(value), sourceLine);
}

void RainfallList::appendAll(const RainfallList &other)
{
    if (isEmpty())
        m_rateSeparator = other.m_rateSeparator;
    for (qsizetype i = 0; i < other.count(); ++i) {
        const qint32 code = other.valueCode(i);
        const bool keepsCode = code == NoValue || (code >= 0 && other.m_rateSeparator == m_rateSeparator);
        appendText(other.text(i), keepsCode ? code : codeFor(other.codeText(code)), other.sourceLine(i));
    }
}

void RainfallList::clear()
{
    *this = RainfallList(m_commonValue);
}

void RainfallList::reserve(qsizetype n)
{
    m_textEnds.reserve(n);
}

void RainfallList::keepNameAlone(qsizetype i)
{
    if (!m_hasSplitText || !text(i).contains('='))
        return;
    // The whole value is replaced: the entry keeps its name alone as its text.
    const QByteArray name = nameUtf8(i).toByteArray();
    const qsizetype line = sourceLine(i);
    if (m_order.isEmpty()) {
        m_order.reserve(m_count);
        for (qsizetype k = 0; k < m_count; ++k)
            m_order.append(quint32(k));
    }
    checkTextSize(m_texts.size() + name.size());
    m_texts.append(name);
    m_textEnds.append(quint32(m_texts.size()));
    noteLine(line);
    m_order[i] = quint32(m_textEnds.size() - 1);
}

void RainfallList::setValue(qsizetype i, const QString &value)
{
    m_ascending = false;
    keepNameAlone(i);
    const qint32 code = codeFor(value);
    if (m_codes.isEmpty()) {
        if (code == RawValue)
            return;
        m_codes.fill(RawValue, m_count);
    }
    m_codes[i] = code;
}

void RainfallList::setRate(qsizetype i, qint32 hundredths)
{
    keepNameAlone(i);
    if (m_codes.isEmpty())
        m_codes.fill(RawValue, m_count);
    m_codes[i] = hundredths;
}

qint32 RainfallList::rate(qsizetype i) const
{
    const qint32 code = valueCode(i);
    return code >= 0 ? code : -1;
}

RainfallList RainfallList::picked(const QList<quint32> &picks) const
{
    // The result shares this list's texts and maps its entries onto them: picking copies
    // one index per entry, however long the texts.
    RainfallList result = *this;
    result.m_ascending = false;
    result.m_count = picks.size();
    if (m_order.isEmpty()) {
        result.m_order = picks;
    } else {
        result.m_order = QList<quint32>(picks.size());
        std::transform(picks.begin(), picks.end(), result.m_order.begin(), [this](quint32 pick) { return m_order.at(pick); });
    }
    if (!m_codes.isEmpty()) {
        result.m_codes = QList<qint32>(picks.size());
        std::transform(picks.begin(), picks.end(), result.m_codes.begin(), [this](quint32 pick) { return m_codes.at(pick); });
    }
    return result;
}

QList<RainfallEntry> RainfallList::entries() const
{
    QList<RainfallEntry> result;
    result.reserve(m_count);
    for (qsizetype i = 0; i < m_count; ++i)
        result.append(at(i));
    return result;
}

QStringList RainfallList::names() const
{
    QStringList result;
    result.reserve(m_count);
    for (qsizetype i = 0; i < m_count; ++i)
        result.append(name(i));
    return result;
}

QStringList RainfallList::lines() const
{
    QStringList result;
    result.reserve(m_count);
    for (qsizetype i = 0; i < m_count; ++i)
        result.append(at(i).text());
    return result;
}

bool operator==(const RainfallList &a, const RainfallList &b)
{
    if (a.count() != b.count())
        return false;
    for (qsizetype i = 0; i < a.count(); ++i) {
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}

} // namespace pluvex
