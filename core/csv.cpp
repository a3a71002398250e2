#include "csv.h"

#include "platform.h"
#include "rainunit.h"
#include "textlines.h"

namespace pluvex {

QByteArray allDataCsv(const RainfallList &data, quint8 unit)
{
    QStringList lines;
    lines.reserve(data.count() + 1);
    lines.append(csvHeader(unit));
    for (const RainfallEntry &entry : data.entries()) {
        QString line = entry.text();
        line.replace(QLatin1Char('='), QLatin1Char(','));
        lines.append(line);
    }
    return encodeAnsi(crlfLines(lines));
}

QByteArray standardCsv(const QStringList &table)
{
    return encodeAnsi(crlfLines(table));
}

} // namespace pluvex
