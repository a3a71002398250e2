#include "core/depthcurve.h"
#include "core/stationcollectors.h"
#include "core/stationdays.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <random>

using namespace pluvex;

namespace {

// What a station's lines say, found the plain way: sorted by date, the first line of each date
// standing for it.
struct SortedDays
{
    std::map<int, std::array<qint64, dayKindCount>> dates;
    std::map<int, qint64> copies;
    std::vector<qint32> conflicts;
    std::map<int, std::vector<qint32>> usedDepths;
};

SortedDays sortedDays(std::vector<StationDay> lines)
{
    std::stable_sort(lines.begin(), lines.end(),
                     [](const StationDay &a, const StationDay &b) { return a.dateKey() < b.dateKey(); });
    SortedDays result;
    const StationDay *first = nullptr;
    for (const StationDay &line : lines) {
        if (first && first->dateKey() == line.dateKey()) {
            if (line.kind == first->kind && line.depth == first->depth)
                ++result.copies[line.year];
            else if (result.conflicts.empty() || result.conflicts.back() != line.dateKey())
                result.conflicts.push_back(line.dateKey());
            continue;
        }
        first = &line;
        ++result.dates[line.year][std::size_t(line.kind)];
        if (isUsed(line.kind))
            result.usedDepths[line.year].push_back(line.depth);
    }
    return result;
}

} // namespace

class TestStationDays : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Stations kept by date as their lines are read say what their lines sorted by date say:
    // lines in any order, repeated or disagreeing, years before the first one read, depths in
    // tenths and finer, and every kind.
    void matchesSortedLines()
    {
        std::mt19937 random(26);
        const QList<QByteArray> stations{"54511", "58362", "A1"};
        std::map<QByteArray, std::vector<StationDay>> lines;
        AllStationsCollector collector;
        StationRecord record;
        for (int i = 0; i < 6000; ++i) {
            const QByteArray &station = stations.at(int(random() % 3));
            StationDay day;
            // Later lines reach back to years before the first ones.
            day.year = qint16(i < 3000 ? 1990 + random() % 3 : 1985 + random() % 8);
            day.month = quint8(1 + random() % 12);
            day.day = quint8(1 + random() % monthDays(day.year, day.month));
            day.kind = DayKind(random() % dayKindCount);
            if (day.kind == DayKind::Rain) {
                const qint32 depths[] = {0,       100,     2000,    2100, 16400, 204700,   204800,
                                         6552700, 6552800, 2999900, 5,    12345, 998999999};
                // Station "A1" has finer depths than tenths, the others tenths alone.
                day.depth = depths[random() % (station == "A1" ? 13 : 10)];
            }
            // Lines said again, the same or otherwise.
            if (!lines[station].empty() && random() % 4 == 0) {
                const StationDay &earlier = lines[station][random() % lines[station].size()];
                day = random() % 2 ? earlier : StationDay{earlier.year, earlier.month, earlier.day, DayKind::Rain, 100};
            }
            lines[station].push_back(day);
            record.station = station;
            record.day = day;
            collector.visit(record);
        }
        QCOMPARE(collector.stations(), (QStringList{"54511", "58362", "A1"}));
        for (const QByteArray &station : stations) {
            const SortedDays expected = sortedDays(lines[station]);
            const StationDays kept = collector.takeDays(QString::fromLatin1(station));
            const std::vector<StationDays::YearCounts> years = kept.years();
            QCOMPARE(years.size(), expected.dates.size());
            for (const StationDays::YearCounts &year : years) {
                QVERIFY(year.dates == expected.dates.at(year.year));
                QCOMPARE(year.copies, expected.copies.contains(year.year) ? expected.copies.at(year.year) : 0);
                std::vector<qint32> depths;
                kept.appendUsedDepths(year.year, depths);
                const auto used = expected.usedDepths.find(year.year);
                QVERIFY(depths == (used == expected.usedDepths.end() ? std::vector<qint32>() : used->second));
            }
            // Counted without listing them, the used depths count as listed.
            std::vector<qint32> listed;
            for (const auto &[year, depths] : expected.usedDepths)
                listed.insert(listed.end(), depths.begin(), depths.end());
            const DepthCounts counts = countDepths(listed);
            const DepthCounts tallied = countStationDepths(kept, {years.front().year, years.back().year});
            QVERIFY(tallied.values == counts.values);
            QVERIFY(tallied.days == counts.days);
            QVERIFY(kept.conflicts() == expected.conflicts);
            QVERIFY(!expected.conflicts.empty());
        }
    }
};

QTEST_GUILESS_MAIN(TestStationDays)
#include "tst_stationdays.moc"
