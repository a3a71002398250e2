#include "stationinput.h"

#include "fuzztargets.h"

#include "core/error.h"
#include "core/messagequote.h"
#include "core/stationcollectors.h"
#include "core/stationreader.h"
#include "core/stationsummary.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace pluvex::fuzz {

namespace {

// Checks every record as the reader hands it on, and keeps all stations' days as the summary does.
class CheckingCollector : public AllStationsCollector
{
public:
    void visit(const StationRecord &record) override
    {
        check(!record.station.isEmpty());
        for (const char c : record.station)
            check((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
        check(QDate(record.day.year, record.day.month, record.day.day).isValid());
        check(record.day.depth >= 0);
        check(record.day.kind == DayKind::Rain || record.day.depth == 0);
        check(record.line > m_line);
        m_line = record.line;
        AllStationsCollector::visit(record);
    }

private:
    qint64 m_line = 0;
};

} // namespace

void readAsStationFile(const uint8_t *data, std::size_t size, DataFormat format, const char *name)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    file.close();

    CheckingCollector stations;
    try {
        readStationFiles({path}, format, stations);
    } catch (const Error &error) {
        // A message quotes at most 100 characters of a line besides the path, each shown in at
        // most ten (\U0001F600 for one that does not print).
        check(error.message().size() < 10 * MessageQuoteLength + 300 + path.size());
        return;
    }
    QStringList warnings;
    const StationSummary summary = stationSummary(stations, {path}, format, std::nullopt, warnings);
    check(summary.reasons.size() <= summary.stations);
    check(summary.csv.count("\r\n") == summary.stations + 1);
}

} // namespace pluvex::fuzz
