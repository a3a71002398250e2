#include "stationcollectors.h"

#include "platform.h"
#include "stationseries.h"

#include <algorithm>

namespace pluvex {

namespace {

bool allDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// A station's name as the file wrote it: UTF-8 when it is valid UTF-8, else in the code page
// of files without a byte-order mark (GBK where the system has none).
QString nameText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder ansi = unmarkedTextDecoder(false, QStringConverter::Flag::Stateless);
    return ansi(bytes);
}

} // namespace

bool stationLess(const QString &a, const QString &b)
{
    if (allDigits(a) && allDigits(b)) {
        const auto trimmed = [](const QString &text) {
            qsizetype zeros = 0;
            while (zeros + 1 < text.size() && text.at(zeros) == QLatin1Char('0'))
                ++zeros;
            return QStringView(text).sliced(zeros);
        };
        const QStringView x = trimmed(a), y = trimmed(b);
        if (x.size() != y.size())
            return x.size() < y.size();
        if (x != y)
            return x < y;
    }
    return a < b;
}

void StationDaysCollector::visit(const StationRecord &record)
{
    if (record.station != m_station)
        return;
    m_found = true;
    m_days.push_back(record.day);
}

AllStationsCollector::Station &AllStationsCollector::station(QByteArrayView name)
{
    auto found = m_stations.find(QByteArray::fromRawData(name.data(), name.size()));
    if (found == m_stations.end()) {
        found = m_stations.try_emplace(name.toByteArray(), Station{StationDays(m_years)}).first;
        found->second.name = &found->first;
    }
    return found->second;
}

void AllStationsCollector::visit(const StationRecord &record)
{
    // The lines of a file come grouped by station: most lines are known to be of the station
    // before, and take the shortest way.
    if (m_last && record.sameStation)
        m_last->days.add(record.day);
    else
        visitAnyStation(record);
}

void AllStationsCollector::visitAnyStation(const StationRecord &record)
{
    if (!m_last || record.station != *m_last->name) {
        // The files of a data set list their stations in the same order: most stations are
        // the one that followed the last station last time. Only the rest are looked up.
        Station *next = m_last ? m_last->next : nullptr;
        if (!next || record.station != *next->name) {
            next = &station(record.station);
            if (m_last)
                m_last->next = next;
        }
        m_last = next;
        // The station that followed this one last time will most likely follow it again.
        if (const Station *following = m_last->next) {
            following->days.prefetch(record.day);
            __builtin_prefetch(following->next);
        }
    }
    m_last->days.add(record.day);
}

QStringList AllStationsCollector::stations() const
{
    QStringList result;
    for (const auto &[name, station] : m_stations)
        result.append(QString::fromUtf8(name));
    std::sort(result.begin(), result.end(), stationLess);
    return result;
}

StationDays AllStationsCollector::takeDays(const QString &name)
{
    const auto found = m_stations.find(name.toUtf8());
    if (found == m_stations.end())
        return {};
    StationDays days = std::move(found->second.days);
    // No station leads to the one given up.
    m_last = nullptr;
    for (auto &[other, station] : m_stations) {
        if (station.next == &found->second)
            station.next = nullptr;
    }
    m_stations.erase(found);
    return days;
}

void StationCatalogue::visit(const StationRecord &record)
{
    if (!m_last || record.station != m_lastStation) {
        m_lastStation = record.station.toByteArray();
        m_last = &m_stations[m_lastStation];
    }
    // The latest name given and the position of the latest line stand for the station.
    if (!record.name.isEmpty() && record.name != m_last->name)
        m_last->name = record.name.toByteArray();
    m_last->hasPosition = record.hasPosition;
    m_last->latitude = record.latitude;
    m_last->longitude = record.longitude;
    YearCount &count = m_last->years[record.day.year];
    ++count.lines;
    if (isUsed(record.day.kind))
        ++count.used;
    else if (record.day.kind == DayKind::Missing)
        ++count.missing;
}

QList<StationOverview> StationCatalogue::stations() const
{
    QList<StationOverview> result;
    for (auto it = m_stations.cbegin(); it != m_stations.cend(); ++it) {
        const Station &station = it.value();
        StationOverview overview;
        overview.station = QString::fromUtf8(it.key());
        overview.name = nameText(station.name);
        overview.hasPosition = station.hasPosition;
        overview.latitude = station.latitude;
        overview.longitude = station.longitude;
        overview.firstYear = station.years.begin()->first;
        overview.lastYear = station.years.rbegin()->first;
        for (int year = overview.firstYear; year <= overview.lastYear; ++year) {
            const auto found = station.years.find(year);
            const YearCount count = found == station.years.end() ? YearCount() : found->second;
            overview.days += count.used;
            overview.missingDays += count.missing + std::max(0, daysInYear(year) - count.lines);
            if (count.used > 0)
                overview.usedYears.append(year);
        }
        result.append(overview);
    }
    std::sort(result.begin(), result.end(),
              [](const StationOverview &a, const StationOverview &b) { return stationLess(a.station, b.station); });
    return result;
}

} // namespace pluvex
