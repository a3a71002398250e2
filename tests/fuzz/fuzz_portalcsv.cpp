#include "fuzztargets.h"
#include "stationinput.h"

#include "core/csvrecord.h"

#include <QByteArray>
#include <QList>

namespace pluvex::fuzz {

namespace {

// Fields cut from the bytes at every NUL, written as CSV with every field quoted, read back
// the same.
void fieldsSurviveQuoting(const uint8_t *data, std::size_t size)
{
    const QList<QByteArray> fields = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0');
    QByteArray record;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += ',';
        record += '"' + QByteArray(fields.at(i)).replace('"', "\"\"") + '"';
    }
    check(!csvInsideQuotes(record, false));
    CsvFields reader(record);
    QByteArrayView field;
    qsizetype count = 0;
    while (reader.next(field)) {
        check(count < fields.size() && field == fields.at(count));
        ++count;
    }
    check(count == fields.size());
}

} // namespace

void portalCsv(const uint8_t *data, std::size_t size)
{
    fieldsSurviveQuoting(data, size);
    readAsStationFile(data, size, DataFormat::Portal, "export.csv");
}

} // namespace pluvex::fuzz

#ifdef PLUVEX_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    pluvex::fuzz::portalCsv(data, size);
    return 0;
}
#endif
