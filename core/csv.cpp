#include "csv.h"

#include "platform.h"
#include "rainunit.h"
#include "textlines.h"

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

} // namespace

QByteArray allDataCsv(const RainfallList &data, quint8 unit)
{
    // Measured first, then written into one buffer of the exact size.
    const QByteArray header = encodeAnsi(csvHeader(unit) + QStringLiteral("\r\n"));
    CountingSink counter;
    LineEncoder measure(data);
    for (qsizetype i = 0; i < data.count(); ++i)
        measure.write(i, counter);
    QByteArray bytes;
    bytes.reserve(header.size() + counter.size + 2 * data.count());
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
