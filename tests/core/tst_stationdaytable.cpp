#include "core/stationcollectors.h"
#include "core/stationseries.h"

#include <QTest>

#include <random>

using namespace pluvex;

class TestStationDayTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Stations kept by date as their lines are read give the days, copies and disagreeing
    // dates of their lines sorted by date: lines in any order, repeated or disagreeing, years
    // before the first one read, depths in tenths and finer, and every kind.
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
            day.kind = DayKind(random() % 7);
            if (day.kind == DayKind::Rain) {
                const qint32 depths[] = {0, 100, 16400, 2999900, 5, 12345, 998999999};
                // Station "A1" has finer depths than tenths, the others tenths alone.
                day.depth = depths[random() % (station == "A1" ? 7 : 4)];
            }
            // Lines said again, the same or otherwise.
            if (!lines[station].empty() && random() % 4 == 0) {
                const StationDay &earlier = lines[station][random() % lines[station].size()];
                day = random() % 2 ? earlier : StationDay{earlier.year, earlier.month, earlier.day, DayKind::Rain, 100};
            }
            lines[station].push_back(day);
            record.station = station;
            record.day = day;
            record.sameStation = false;
            collector.visit(record);
        }
        QCOMPARE(collector.stations(), (QStringList{"54511", "58362", "A1"}));
        for (const QByteArray &station : stations) {
            const StationDays expected = uniqueDays(lines[station]);
            const StationDays kept = collector.takeDays(QString::fromLatin1(station));
            QCOMPARE(kept.days.size(), expected.days.size());
            for (std::size_t i = 0; i < kept.days.size(); ++i) {
                QCOMPARE(kept.days[i].dateKey(), expected.days[i].dateKey());
                QCOMPARE(kept.days[i].kind, expected.days[i].kind);
                QCOMPARE(kept.days[i].depth, expected.days[i].depth);
            }
            QVERIFY(kept.copiesPerYear == expected.copiesPerYear);
            QVERIFY(kept.conflicts == expected.conflicts);
            QVERIFY(!expected.conflicts.empty());
        }
    }
};

QTEST_GUILESS_MAIN(TestStationDayTable)
#include "tst_stationdaytable.moc"
