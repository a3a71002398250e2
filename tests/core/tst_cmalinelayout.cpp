#include "core/stationline.h"

#include <QTest>

using namespace pluvex;

namespace {

// A line as the national files write it: fixed widths, each number right-aligned.
QByteArray fixedLine(int station, int day, int value, int quality = 0, int year = 1991, int month = 1)
{
    return QString::asprintf("%5d %4d %5d %6d %4d %2d %2d %5d %5d %5d %d %d %d", station, 3956, 11628, 313, year, month,
                             day, 0, 0, value, 0, 0, quality)
        .toLatin1();
}

} // namespace

class TestCmaLineLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Lines read one after another from their columns give what reading each line in full
    // gives, whatever changes between them: widths, blanks, signs, line ends, errors.
    void readsAsEachLineInFull()
    {
        QList<QByteArray> lines;
        // A month of one station, with every kind of value and values of every width.
        const int values[] = {0, 5, 164, 2999, 29999, 32700, 32766, 30012, 31025, 32100, 7, 0, 12};
        for (int day = 1; day <= 31; ++day)
            lines << fixedLine(54511, day, values[day % 13], day % 9 == 0 ? 8 : (day % 7 == 0 ? 2 : 0));
        lines << fixedLine(54511, 28, 0, 0, 1991, 2)              // the next month
              << fixedLine(54511, 29, 0, 0, 1991, 2)              // 29 February of a common year
              << fixedLine(54511, 30, 0, 0, 1991, 2)              // 30 February
              << fixedLine(54511, 1, 32701)                       // no code
              << fixedLine(54511, 1, 123456)                      // wider than its column
              << fixedLine(54511, 2, 164) + "\r"                  // written on Windows
              << fixedLine(54511, 3, 164).replace(' ', '\t')      // tabs
              << fixedLine(54511, 3, 164).replace(' ', '\t')      // tabs again
              << fixedLine(54511, 4, -1)                          // a minus
              << fixedLine(54511, 5, 164).replace(47, 5, "164  ") // the value written to the left
              << fixedLine(54512, 1, 164)                         // the next station
              << fixedLine(54512, 2, 0) << fixedLine(5451, 3, 0)  // a shorter station number
              << fixedLine(54512, 4, 0, 10)                       // quality 10
              << fixedLine(54512, 5, 0) << fixedLine(54512, 6, 0);
        // Each line is read alone, and as the files are read: from the text that it begins,
        // into the record of the line before, in full when it is not laid out as that line; an
        // error ends the file.
        CmaLineReader reader;
        CmaLineReader fileReader;
        StationRecord inFile;
        QByteArray lastStation;
        int sameStations = 0;
        for (const QByteArray &line : std::as_const(lines)) {
            StationRecord fromColumns;
            StationRecord inFull;
            const std::optional<QString> reason = reader.read(line, fromColumns);
            QCOMPARE(reason, readCmaLine(line, inFull));
            // The record's station lies in the text, which lives as long as the comparisons do.
            const QByteArray text = line + "\n" + lines.constFirst();
            const qsizetype laidOut = fileReader.readLaidOut(text, inFile);
            QCOMPARE(laidOut ? std::nullopt : fileReader.read(line, inFile), reason);
            QVERIFY(laidOut == 0 || laidOut == line.size() + 1);
            if (reason) {
                fileReader = CmaLineReader();
                inFile = StationRecord();
            } else {
                QCOMPARE(inFile.station, inFull.station);
                QCOMPARE(inFile.day.dateKey(), inFull.day.dateKey());
                QCOMPARE(inFile.day.kind, inFull.day.kind);
                QCOMPARE(inFile.day.depth, inFull.day.depth);
                QCOMPARE(inFile.latitude, inFull.latitude);
            }
            if (reason) {
                lastStation.clear();
                continue;
            }
            QCOMPARE(fromColumns.station, inFull.station);
            QCOMPARE(fromColumns.day.dateKey(), inFull.day.dateKey());
            QCOMPARE(fromColumns.day.kind, inFull.day.kind);
            QCOMPARE(fromColumns.day.depth, inFull.day.depth);
            QCOMPARE(fromColumns.latitude, inFull.latitude);
            QCOMPARE(fromColumns.longitude, inFull.longitude);
            QVERIFY(fromColumns.hasPosition);
            if (fromColumns.sameStation) {
                QCOMPARE(fromColumns.station, lastStation);
                ++sameStations;
            }
            lastStation = fromColumns.station.toByteArray();
        }
        // Most lines of a run are read from their columns, the only reading that knows this.
        QVERIFY2(sameStations > 25, qPrintable(QString::number(sameStations)));
    }
};

QTEST_GUILESS_MAIN(TestCmaLineLayout)
#include "tst_cmalinelayout.moc"
