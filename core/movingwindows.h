#pragma once

#include "stationday.h"
#include "stationsummary.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace pluvex {

// One window of consecutive calendar years and the summary's figures for them.
struct MovingWindow
{
    YearRange years;
    SummaryFigures figures;
};

// How the design rainfall moves with the chosen years: one window of `length` consecutive
// calendar years per start year, from the station's first year with data to its last, oldest
// first. A station of fewer years than `length` gets one window of all its years and a
// warning in `warnings`.
struct MovingWindows
{
    QString station;
    int length = 0;
    std::vector<MovingWindow> windows;
};

// Called after each window; returns false to stop, and the function then returns nothing.
using WindowProgress = std::function<bool(qsizetype done, qsizetype total)>;

// The moving windows of a station's days. Throws Error when the station has no used day.
std::optional<MovingWindows> movingWindows(const QString &station, const std::vector<StationDay> &days, int length,
                                           QStringList &warnings, const WindowProgress &progress = {});

// A window's row: 起始年,终止年,有效日数,缺测日数, the design rainfall at 5 % ... 95 % with two
// decimals and `separator`, the sparse years; or, where no numbers can be given, the cells it
// has (the days left empty when no series could be made) and the reason last.
QStringList movingWindowCells(const MovingWindow &window, QChar separator);

// The design rainfall of a window at any rate in percent: a standard rate's as in its row,
// any other read off the window's curve by the same rule. Nothing without numbers.
std::optional<double> windowRainfallAt(const MovingWindow &window, double rate);

// The columns of the rows: 起始年,终止年,有效日数,缺测日数,5%,…,95%,缺测超过10%的年份.
QStringList movingWindowColumns();

// The windows as CSV with the summary's columns from 起始年 on, GBK, CR LF, decimal point ".".
QByteArray movingWindowsCsv(const MovingWindows &windows);

} // namespace pluvex
