#include "csv.h"

#include "platform.h"
#include "rainunit.h"

namespace pluvex {

namespace {

const QLatin1String lineEnd("\r\n");

} // namespace

QByteArray allDataCsv(const RainfallList &data, quint8 unit)
{
    QString text = csvHeader(unit) + lineEnd;
    text.reserve(text.size() + data.count() * 16);
    for (const RainfallEntry &entry : data.entries()) {
        QString line = entry.text();
        line.replace(QLatin1Char('='), QLatin1Char(','));
        text += line;
        text += lineEnd;
    }
    return encodeAnsi(text);
}

QByteArray standardCsv(const QStringList &table)
{
    QString text;
    for (const QString &line : table) {
        text += line;
        text += lineEnd;
    }
    return encodeAnsi(text);
}

} // namespace pluvex
