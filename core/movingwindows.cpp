#include "movingwindows.h"

#include "csv.h"
#include "csvrecord.h"
#include "error.h"
#include "stationseries.h"
#include "stationsummary.h"
#include "stationtexts.h"

namespace pluvex {

QByteArray movingWindowsCsv(const QString &station, const std::vector<StationDay> &days, int length,
                            QStringList &warnings)
{
    int first = 0;
    int last = 0;
    for (const StationDay &day : days) {
        if (!isUsed(day.kind))
            continue;
        first = first == 0 ? day.year : std::min<int>(first, day.year);
        last = std::max<int>(last, day.year);
    }
    if (first == 0)
        throw Error(stationtexts::noUsableDays.arg(station));

    QStringList lines{stationtexts::windowsHeader + summaryRateColumns()};
    QStringList fewYears;
    int yearCount = 0;
    const int lastStart = std::max(first, last - length + 1);
    for (int start = first; start <= lastStart; ++start) {
        const YearRange years{start, std::min(last, start + length - 1)};
        const SummaryRow row = summaryRow(station, days, years, fewYears);
        yearCount = row.yearCount;
        QStringList cells{QString::number(years.first), QString::number(years.last)};
        if (row.cells.isEmpty())
            cells << QString() << QString();
        else
            cells << row.cells.mid(2);
        if (!row.reason.isEmpty())
            cells << csvField(row.reason);
        lines.append(cells.join(QLatin1Char(',')));
    }
    // One window of all the years: the usual warning when they are fewer than the method asks.
    if (last - first + 1 < length && !fewYears.isEmpty())
        warnings.append(stationtexts::fewerYears.arg(station).arg(yearCount));
    return csvLines(lines);
}

} // namespace pluvex
