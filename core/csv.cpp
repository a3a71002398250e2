#include "csv.h"

#include "numbers.h"
#include "platform.h"
#include "rainunit.h"
#include "textlines.h"

#include <cstring>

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

QByteArray ansi(QByteArrayView utf8)
{
    return isAscii(utf8) ? utf8.toByteArray() : encodeAnsi(QString::fromUtf8(utf8));
}

// The line of text t in group `group`, CR LF included: its rainfall text and its rate, or its
// whole text and its value part before it is rated.
QByteArray lineOf(const CalculationResult &result, qsizetype t, qint32 rate, const QByteArray &rateText)
{
    const RainfallSeries &series = result.series();
    QByteArray line;
    if (rate >= 0) {
        line = ansi(series.nameUtf8(t));
        line += ',';
        line += rateText;
    } else {
        line = ansi(series.nameUtf8(t));
        line += ',';
        QString value = series.textValue(t);
        value.replace(QLatin1Char('='), QLatin1Char(','));
        line += encodeAnsi(value);
    }
    line += "\r\n";
    return line;
}

// The lines of a sorted result: each text's line is made once per group, then copied to the
// group's rows.
void appendSortedLines(const CalculationResult &result, QChar separator, QByteArray &bytes)
{
    const std::vector<RainfallGroup> &groups = result.groups();
    QList<QByteArray> lines(result.series().textCount());
    qsizetype size = bytes.size();
    // A first pass makes the lines and the file's size; the second writes them.
    for (const RainfallGroup &group : groups) {
        const QByteArray rateText = group.rate >= 0 ? encodeAnsi(formatRateHundredths(group.rate, separator)) : QByteArray();
        if (group.text >= 0) {
            QByteArray &line = lines[group.text];
            line = lineOf(result, group.text, group.rate, rateText);
            size += line.size() * group.days;
            continue;
        }
        for (qsizetype k = 0; k < group.days; ++k) {
            QByteArray &line = lines[result.groupText(group, k)];
            if (line.isNull())
                line = lineOf(result, result.groupText(group, k), group.rate, rateText);
            size += line.size();
        }
    }
    const qsizetype start = bytes.size();
    bytes.resize(size);
    char *out = bytes.data() + start;
    for (const RainfallGroup &group : groups) {
        if (group.text >= 0) {
            const QByteArray &line = lines.at(group.text);
            const std::size_t length = std::size_t(line.size());
            for (qsizetype k = 0; k < group.days; ++k, out += length)
                std::memcpy(out, line.constData(), length);
            continue;
        }
        for (qsizetype k = 0; k < group.days; ++k) {
            const QByteArray &line = lines.at(result.groupText(group, k));
            std::memcpy(out, line.constData(), std::size_t(line.size()));
            out += line.size();
        }
    }
}

} // namespace

QByteArray allDataCsv(const CalculationResult &result, QChar separator)
{
    QByteArray bytes = encodeAnsi(csvHeader(result.unit()) + QStringLiteral("\r\n"));
    if (result.stage() == CalculationResult::Stage::Sorted) {
        appendSortedLines(result, separator, bytes);
        return bytes;
    }
    for (qsizetype row = 0; row < result.count(); ++row)
        bytes += lineOf(result, result.text(row), -1, QByteArray());
    return bytes;
}

QByteArray standardCsv(const StandardTable &table, QChar separator)
{
    return csvLines(standardTableLines(table, separator));
}

QByteArray csvLines(const QStringList &lines)
{
    return encodeAnsi(crlfLines(lines));
}

} // namespace pluvex
