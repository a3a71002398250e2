/*
 * Loads one station's days from the files, turns them into a series, and says where lines that
 * disagree about a day stand. Loading reads the files once through a collector that keeps the
 * wanted station's days. Only when building the series throws ConflictingDays are the files read a
 * second time, by a visitor that notes file and line, so input without conflicts pays for one
 * pass.
 */
#include "stationload.h"

#include "stationcollectors.h"
#include "stationreader.h"
#include "stationtexts.h"

#include <QDir>
#include <QSet>

namespace pluvex {

namespace {

// Notes the file and line of every line of the given days.
class DayLocator : public StationVisitor
{
public:
    explicit DayLocator(const QList<StationDate> &days)
    {
        for (const StationDate &day : days)
            m_wanted.insert(day);
    }

    void visit(const StationRecord &record) override
    {
        // The record's station is a view of text that the reader reuses, so the key takes its own
        // copy of the bytes.
        const StationDate key(record.station.toByteArray(), record.day.dateKey());
        if (m_wanted.contains(key))
            m_places[key].append({record.file, record.line});
    }

    QHash<StationDate, QList<QPair<qsizetype, qint64>>> places() const { return m_places; }

private:
    QSet<StationDate> m_wanted;
    QHash<StationDate, QList<QPair<qsizetype, qint64>>> m_places;
};

} // namespace

std::vector<StationDay> loadStationDays(const QStringList &files, DataFormat format, const QString &station,
                                        const std::function<void(qsizetype, qsizetype)> &progress, bool *filesRead)
{
    StationDaysCollector collector(station);
    readStationFiles(files, format, collector, progress);
    // Set before the station is looked for, so an unknown station still reports the files as read.
    // It is never set to false here: the caller must do that beforehand.
    if (filesRead)
        *filesRead = true;
    if (!collector.found())
        throw Error(stationtexts::unknownStation.arg(station));
    return collector.takeDays();
}

StationSeries loadStationSeries(const QStringList &files, DataFormat format, const QString &station,
                                const std::optional<YearRange> &years,
                                const std::function<void(qsizetype, qsizetype)> &progress, bool *filesRead)
{
    return makeLocatedStationSeries(files, format, station,
                                    loadStationDays(files, format, station, progress, filesRead), years);
}

StationSeries makeLocatedStationSeries(const QStringList &files, DataFormat format, const QString &station,
                                       std::vector<StationDay> days, const std::optional<YearRange> &years)
{
    try {
        return makeStationSeries(station, std::move(days), years);
    } catch (const ConflictingDays &conflict) {
        // The key must equal the one DayLocator builds from a record: the station's bytes and the
        // yyyymmdd date, such as 20200131 for 31 January 2020.
        const StationDate day(station.toUtf8(), conflict.dateKey());
        throw Error(conflictMessage(conflict, locateStationDays(files, format, {day}).value(day)));
    }
}

QHash<StationDate, QString> locateStationDays(const QStringList &files, DataFormat format,
                                              const QList<StationDate> &days)
{
    DayLocator locator(days);
    readStationFiles(files, format, locator);
    QHash<StationDate, QString> result;
    const auto places = locator.places();
    // A day that no line matched has no entry in the result; a found day's places stand in reading
    // order.
    for (auto it = places.cbegin(); it != places.cend(); ++it) {
        QStringList texts;
        for (const auto &[file, line] : it.value())
            texts.append(stationtexts::linePlace.arg(QDir::toNativeSeparators(files.at(file))).arg(line));
        result.insert(it.key(), texts.join(stationtexts::listSeparator));
    }
    return result;
}

QString conflictMessage(const ConflictingDays &conflict, const QString &places)
{
    // Without places, as when a second reading finds no line of the day, the conflict's own
    // message stands alone.
    return places.isEmpty() ? conflict.message() : stationtexts::duplicateDayPlaces.arg(conflict.message(), places);
}

} // namespace pluvex
