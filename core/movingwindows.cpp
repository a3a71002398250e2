/*
 * Slides a window of consecutive years over a station's days and computes the summary figures for
 * each position. The result then serves the table rows, the CSV and the lookup of a single rate,
 * which all read the stored figures and compute no window again.
 */
#include "movingwindows.h"

#include "csv.h"
#include "csvrecord.h"
#include "error.h"
#include "stationseries.h"
#include "stationtexts.h"

namespace pluvex {

std::optional<MovingWindows> movingWindows(const QString &station, const std::vector<StationDay> &days, int length,
                                           QStringList &warnings, const WindowProgress &progress)
{
    // Zero stands for "no used day seen yet", which the minimum below and the check after the loop
    // rely on.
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

    const StationDays unique = StationDays::ofLines(days);
    MovingWindows result{station, length, {}};
    // Years 1981 to 2013 with a length of 30 give starts 1981 to 1984. With fewer years than the
    // length, the maximum keeps one start, so `windows` is never empty when its front is read
    // below.
    const int lastStart = std::max(first, last - length + 1);
    for (int start = first; start <= lastStart; ++start) {
        const YearRange years{start, std::min(last, start + length - 1)};
        result.windows.push_back({years, summaryFigures(station, unique, years)});
        // Also asked after the last window, so a false there still discards the whole result.
        if (progress && !progress(start - first + 1, lastStart - first + 1))
            return std::nullopt;
    }
    // One window of all the years: the usual warning when they are fewer than the method asks.
    const SummaryFigures &only = result.windows.front().figures;
    if (last - first + 1 < length && only.quality && only.quality->yearCount < guidelineYears)
        warnings.append(stationtexts::fewerYears.arg(station).arg(only.quality->yearCount));
    return result;
}

QStringList movingWindowCells(const MovingWindow &window, QChar separator)
{
    QStringList cells{QString::number(window.years.first), QString::number(window.years.last)};
    const QStringList figures = summaryCells(window.figures, separator);
    if (figures.isEmpty())
        cells << QString() << QString();
    else
        cells << figures.mid(2);
    if (!window.figures.reason.isEmpty())
        cells << window.figures.reason;
    return cells;
}

std::optional<double> windowRainfallAt(const MovingWindow &window, double rate)
{
    for (int k = 0; k < standardRateCount; ++k) {
        // The exact comparison is intended: a standard rate returns the stored figure, so it
        // agrees with the row, and any other rate goes to the curve.
        if (rate == standardRate(k))
            return window.figures.rainfalls[std::size_t(k)];
    }
    return designRainfallAt(window.figures.curve, rate);
}

QStringList movingWindowColumns()
{
    return (stationtexts::windowsHeader + summaryRateColumns()).split(QLatin1Char(','));
}

QByteArray movingWindowsCsv(const MovingWindows &windows)
{
    QStringList lines{movingWindowColumns().join(QLatin1Char(','))};
    for (const MovingWindow &window : windows.windows) {
        QStringList cells = movingWindowCells(window, QLatin1Char('.'));
        if (!window.figures.reason.isEmpty())
            cells.last() = csvField(cells.last());
        lines.append(cells.join(QLatin1Char(',')));
    }
    return csvLines(lines);
}

} // namespace pluvex
