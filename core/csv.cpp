#include "csv.h"

#include "platform.h"
#include "rainunit.h"
#include "textlines.h"

#include <algorithm>

namespace pluvex {

namespace {

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

// The bytes of one entry's line in the ANSI code page, "=" turned into ",", without the line
// end. ASCII names are copied as they are; rates and the common value are encoded once per run.
class LineEncoder
{
public:
    explicit LineEncoder(const RainfallList &data) : m_data(data) {}

    template <typename Sink>
    void write(qsizetype i, Sink &sink)
    {
        const QByteArrayView name = m_data.nameUtf8(i);
        if (isAscii(name))
            sink.append(name);
        else
            sink.append(encodeAnsi(QString::fromUtf8(name)));
        sink.append(QByteArrayView(","));
        if (!m_data.isPlain()) {
            QString value = m_data.value(i);
            value.replace(QLatin1Char('='), QLatin1Char(','));
            sink.append(encodeAnsi(value));
            return;
        }
        const qint32 code = m_data.valueCode(i);
        if (code != m_code || m_value.isNull()) {
            m_code = code;
            m_value = encodeAnsi(m_data.codeText(code));
            m_value.replace('=', ',');
        }
        sink.append(m_value);
    }

private:
    const RainfallList &m_data;
    qint32 m_code = 0;
    QByteArray m_value;
};

struct CountingSink
{
    qsizetype size = 0;
    void append(QByteArrayView bytes) { size += bytes.size(); }
};

// The size of all lines, line ends included, estimated from evenly spaced entries with a
// margin of one tenth. The entries' texts may lie anywhere in memory (a sorted list reads
// them out of order), so a sample costs little where a measure of every line would cost a
// second pass through all of them.
qsizetype estimatedLinesSize(const RainfallList &data)
{
    constexpr qsizetype sampleSize = 4096;
    const qsizetype n = data.count();
    if (n == 0)
        return 0;
    const qsizetype stride = std::max<qsizetype>(1, n / sampleSize);
    CountingSink counter;
    LineEncoder measure(data);
    qsizetype sampled = 0;
    for (qsizetype i = 0; i < n; i += stride, ++sampled)
        measure.write(i, counter);
    const double perLine = double(counter.size) / double(sampled) + 2;
    return qsizetype(perLine * double(n) * 1.1) + 64;
}

} // namespace

QByteArray allDataCsv(const RainfallList &data, quint8 unit)
{
    // One pass into a buffer reserved from a sample; should the sample fall short, the buffer grows.
    const QByteArray header = encodeAnsi(csvHeader(unit) + QStringLiteral("\r\n"));
    QByteArray bytes;
    bytes.reserve(header.size() + estimatedLinesSize(data));
    bytes += header;
    LineEncoder encoder(data);
    for (qsizetype i = 0; i < data.count(); ++i) {
        encoder.write(i, bytes);
        bytes += "\r\n";
    }
    return bytes;
}

QByteArray standardCsv(const QStringList &table)
{
    return encodeAnsi(crlfLines(table));
}

} // namespace pluvex
