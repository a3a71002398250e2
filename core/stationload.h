#pragma once

#include "dataformat.h"
#include "stationseries.h"

#include <QHash>
#include <QPair>
#include <QStringList>

#include <functional>
#include <optional>

namespace pluvex {

// One station's days as read from the files, in file order. Throws Error for a station that
// is not in the files; `filesRead` as for loadStationSeries.
std::vector<StationDay> loadStationDays(const QStringList &files, DataFormat format, const QString &station,
                                        const std::function<void(qsizetype done, qsizetype total)> &progress = {},
                                        bool *filesRead = nullptr);

// One station's series as the window and the command line load it: the station's days from
// the files, then the series of `years` (see makeStationSeries). Lines of a day that disagree
// are named with their files and lines. Throws Error; `filesRead`, when given, is set once
// every file was read, which tells a file that cannot be read from data that give no series.
StationSeries loadStationSeries(const QStringList &files, DataFormat format, const QString &station,
                                const std::optional<YearRange> &years,
                                const std::function<void(qsizetype done, qsizetype total)> &progress = {},
                                bool *filesRead = nullptr);

// The series of `years` from a station's days read from `files` (see makeStationSeries), with
// lines of a day that disagree named with their files and lines. Throws Error.
StationSeries makeLocatedStationSeries(const QStringList &files, DataFormat format, const QString &station,
                                       std::vector<StationDay> days, const std::optional<YearRange> &years);

// A station's day: its station name and date key (yyyymmdd).
using StationDate = QPair<QByteArray, qint32>;

// Where each of the days is in the files, as "文件"A"第3行、文件"B"第9行", read in one pass.
QHash<StationDate, QString> locateStationDays(const QStringList &files, DataFormat format,
                                              const QList<StationDate> &days);

// The message for lines of a day that disagree, with where they are.
QString conflictMessage(const ConflictingDays &conflict, const QString &places);

} // namespace pluvex
