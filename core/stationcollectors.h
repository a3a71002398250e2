#pragma once

#include "stationdays.h"
#include "stationreader.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <map>
#include <unordered_map>
#include <vector>

namespace pluvex {

// Keeps the days of one station and drops every other line: memory grows with that
// station's days alone.
class StationDaysCollector : public StationVisitor
{
public:
    explicit StationDaysCollector(const QString &station) : m_station(station.toUtf8()) {}
    void visit(const StationRecord &record) override;

    bool found() const { return m_found; }
    std::vector<StationDay> takeDays() { return std::move(m_days); }

private:
    QByteArray m_station;
    bool m_found = false;
    std::vector<StationDay> m_days;
};

// Keeps the days of every station, for the summary of all of them, each station's by date.
class AllStationsCollector : public StationVisitor
{
public:
    void visit(const StationRecord &record) override;

    // The station numbers in ascending order (numbers by value, other names as text).
    QStringList stations() const;
    // The station's days, given up by the collector.
    StationDays takeDays(const QString &station);

private:
    struct Station
    {
        StationDays days;
        const QByteArray *name = nullptr; // its key
        Station *next = nullptr;          // the station whose lines followed its lines last
    };
    Station &station(QByteArrayView name);
    // Visits a record that may be of another station than the last one.
    void visitAnyStation(const StationRecord &record);

    std::shared_ptr<StationYears> m_years = std::make_shared<StationYears>();
    std::unordered_map<QByteArray, Station> m_stations;
    Station *m_last = nullptr;
};

// What the station list shows of one station.
struct StationOverview
{
    QString station;
    QString name; // empty when the files give none
    bool hasPosition = false;
    double latitude = 0;  // degrees
    double longitude = 0; // degrees
    int firstYear = 0;    // of its lines
    int lastYear = 0;
    qint64 days = 0;        // used days
    qint64 missingDays = 0; // missing codes and days without a line, first to last year
    QList<int> usedYears;   // years with used days, ascending
};

// Counts the days of every station per year, for the station list; keeps no days.
class StationCatalogue : public StationVisitor
{
public:
    void visit(const StationRecord &record) override;

    // The stations in ascending order.
    QList<StationOverview> stations() const;

private:
    struct YearCount
    {
        int lines = 0;
        int used = 0;
        int missing = 0;
    };
    struct Station
    {
        QByteArray name;
        bool hasPosition = false;
        double latitude = 0;
        double longitude = 0;
        std::map<int, YearCount> years;
    };
    QHash<QByteArray, Station> m_stations;
    QByteArray m_lastStation;
    Station *m_last = nullptr;
};

// Station numbers in ascending order: numbers by value, other names as text.
bool stationLess(const QString &a, const QString &b);

} // namespace pluvex
