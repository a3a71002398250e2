#include "stationline.h"

#include "csvrecord.h"
#include "numbers.h"
#include "stationtexts.h"

#include <algorithm>
#include <array>

namespace pluvex {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The 13 integers of a national file's line, each an optional minus and one to nine digits
// between blanks, read in one pass with their places; false for any other line.
bool readCmaFields(QByteArrayView line, CmaFields &fields)
{
    const char *const begin = line.data();
    const char *p = begin;
    const char *const end = p + line.size();
    for (std::size_t k = 0; k < CmaFields::count; ++k) {
        while (p != end && isBlank(*p))
            ++p;
        if (k == 0)
            fields.stationBegin = p - begin;
        const bool negative = p != end && *p == '-';
        if (negative)
            ++p;
        const char *const digits = p;
        quint32 value = 0;
        while (p != end && quint8(*p - '0') < 10)
            value = value * 10 + quint32(*p++ - '0');
        if (p == digits || p - digits > 9 || (p != end && !isBlank(*p)))
            return false;
        fields.numbers[k] = negative ? -qint32(value) : qint32(value);
        fields.ends[k] = p - begin;
    }
    while (p != end && isBlank(*p))
        ++p;
    return p == end;
}

// An optional minus and at most nine digits: every field of the files fits.
std::optional<qint32> readInteger(QByteArrayView text)
{
    const bool negative = !text.isEmpty() && text.front() == '-';
    if (negative)
        text = text.sliced(1);
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    qint32 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// A national file's position, degrees x 100 + minutes, as degrees.
double degreesOfMinutes(qint32 value)
{
    return value / 100 + (value % 100) / 60.0;
}

QByteArrayView trimmedField(QByteArrayView field)
{
    while (!field.isEmpty() && isBlank(field.front()))
        field = field.sliced(1);
    while (!field.isEmpty() && isBlank(field.back()))
        field.chop(1);
    return field;
}

// Letters and digits alone: no cell of a file written from it can start a formula.
bool isStationName(QByteArrayView name)
{
    if (name.isEmpty())
        return false;
    for (const char c : name) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

// A date of the years 1 to 9999 that the calendar has.
bool setDate(qint32 year, qint32 month, qint32 day, StationDay &result)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > monthDays(year, month))
        return false;
    result.year = qint16(year);
    result.month = quint8(month);
    result.day = quint8(day);
    return true;
}

// The codes of a national file's 20-20 h value in 0.1 mm; false for a value that is none.
bool classifyCmaValue(qint32 value, StationDay &day)
{
    day.depth = 0;
    if (value < 0)
        return false;
    if (value < 30000) {
        day.kind = DayKind::Rain;
        day.depth = value * 100;
    } else if (value < 31000) {
        day.kind = DayKind::Snow;
    } else if (value < 32000) {
        day.kind = DayKind::Rain; // rain and snow together: the last three digits are the total
        day.depth = (value - 31000) * 100;
    } else if (value < 32700) {
        day.kind = DayKind::FogDewFrost;
    } else if (value == 32700) {
        day.kind = DayKind::Trace;
    } else if (value == 32766) {
        day.kind = DayKind::Missing;
    } else {
        return false;
    }
    return true;
}

// A depth in mm with at most three decimals, as thousandths; nothing for any other text.
std::optional<qint64> readMillimetres(QByteArrayView text)
{
    qint64 whole = 0;
    qsizetype i = 0;
    qsizetype digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        whole = whole * 10 + (text[i] - '0');
        if (whole > 100000000)
            return std::nullopt;
    }
    qint64 thousandths = 0;
    qsizetype decimals = 0;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++decimals) {
            if (decimals < 3)
                thousandths = thousandths * 10 + (text[i] - '0');
            else if (text[i] != '0')
                return std::nullopt;
        }
    }
    if (i != text.size() || digits + decimals == 0)
        return std::nullopt;
    for (qsizetype d = std::min<qsizetype>(decimals, 3); d < 3; ++d)
        thousandths *= 10;
    return whole * 1000 + thousandths;
}

bool classifyPortalValue(QByteArrayView text, StationDay &day)
{
    const std::optional<qint64> thousandths = readMillimetres(text);
    if (!thousandths)
        return false;
    day.depth = 0;
    if (*thousandths == 999999000 || *thousandths == 999998000)
        day.kind = DayKind::Missing;
    else if (*thousandths == 999990000)
        day.kind = DayKind::Trace;
    else if (*thousandths >= 999000000)
        day.kind = DayKind::OtherCode;
    else {
        day.kind = DayKind::Rain;
        day.depth = qint32(*thousandths);
    }
    return true;
}

// The kind and depth of a national line's day, or the reason why its numbers make none. The
// reasons are the texts' own: lines are read by the million, and a text is only wanted for an
// error.
const QString *readCmaValue(const std::array<qint32, CmaFields::count> &numbers, StationDay &day)
{
    const qint32 quality = numbers[12];
    if (quality < 0 || quality > 9)
        return &stationtexts::reasonQuality;
    // A value marked wrong or missing is left out, whatever it holds.
    if (quality == 2 || quality == 8) {
        day.kind = quality == 2 ? DayKind::Wrong : DayKind::Missing;
        day.depth = 0;
        return nullptr;
    }
    if (!classifyCmaValue(numbers[9], day))
        return &stationtexts::reasonCode;
    return nullptr;
}

// The day of a national line's numbers, or the reason why they make none, as readCmaValue.
const QString *readCmaDay(const std::array<qint32, CmaFields::count> &numbers, StationDay &day)
{
    if (!setDate(numbers[4], numbers[5], numbers[6], day))
        return &stationtexts::reasonDate;
    return readCmaValue(numbers, day);
}

// The station and day of a national line's fields, or the reason why they are none.
std::optional<QString> readCmaRecord(QByteArrayView line, const CmaFields &fields, StationRecord &record)
{
    const QByteArrayView station = line.sliced(fields.stationBegin, fields.ends[0] - fields.stationBegin);
    if (!isStationName(station))
        return stationtexts::reasonStationName;
    record.station = station;
    if (const QString *reason = readCmaDay(fields.numbers, record.day))
        return *reason;
    return std::nullopt;
}

} // namespace

bool looksLikeCmaLine(QByteArrayView line)
{
    CmaFields fields;
    return readCmaFields(line, fields);
}

std::optional<QString> readCmaLine(QByteArrayView line, StationRecord &record)
{
    CmaFields fields;
    if (!readCmaFields(line, fields))
        return stationtexts::reasonFieldCount;
    record.sameStation = false;
    if (std::optional<QString> reason = readCmaRecord(line, fields, record))
        return reason;
    record.hasPosition = true;
    record.latitude = degreesOfMinutes(fields.numbers[1]);
    record.longitude = degreesOfMinutes(fields.numbers[2]);
    return std::nullopt;
}

inline void CmaLineReader::setPosition(const CmaFields &fields, StationRecord &record)
{
    // A station's lines repeat its position.
    if (fields.numbers[1] != m_position[0] || fields.numbers[2] != m_position[1]) {
        m_position = {fields.numbers[1], fields.numbers[2]};
        m_degrees = {degreesOfMinutes(m_position[0]), degreesOfMinutes(m_position[1])};
    }
    record.hasPosition = true;
    record.latitude = m_degrees[0];
    record.longitude = m_degrees[1];
}

std::optional<QString> CmaLineReader::read(QByteArrayView line, StationRecord &record)
{
    CmaFields fields;
    // Files written on Windows end their lines with a carriage return.
    const QByteArrayView body = !line.isEmpty() && line.back() == '\r' ? line.chopped(1) : line;
    if (m_layout.read(body, fields)) {
        // The columns hold digits alone: the station is a number.
        record.station = line.sliced(fields.stationBegin, fields.ends[0] - fields.stationBegin);
        record.sameStation = fields.sameStation;
        if (const QString *reason = readCmaDay(fields.numbers, record.day))
            return *reason;
    } else {
        if (!readCmaFields(line, fields))
            return stationtexts::reasonFieldCount;
        m_lineSize = m_layout.learn(body, fields) ? line.size() + 1 : -1;
        record.sameStation = false;
        if (std::optional<QString> reason = readCmaRecord(line, fields, record))
            return reason;
    }
    setPosition(fields, record);
    return std::nullopt;
}

qsizetype CmaLineReader::readLaidOut(QByteArrayView text, StationRecord &record)
{
    if (m_lineSize < 0 || text.size() < m_lineSize || text[m_lineSize - 1] != '\n')
        return 0;
    const QByteArrayView line = text.first(m_lineSize - 1);
    const QByteArrayView body = line.back() == '\r' ? line.chopped(1) : line;
    CmaFields fields;
    // The record is the reader's to fill: a line declined here is read again with `read`.
    if (!m_layout.read(body, fields))
        return 0;
    if (fields.sameMonth) {
        // The record holds the line before's station, position, year and month: only the day
        // is new.
        const qint32 day = fields.numbers[6];
        if (day < 1 || day > monthDays(record.day.year, record.day.month) || readCmaValue(fields.numbers, record.day))
            return 0;
        record.day.day = quint8(day);
    } else {
        if (readCmaDay(fields.numbers, record.day))
            return 0;
        setPosition(fields, record);
    }
    record.station = line.sliced(fields.stationBegin, fields.ends[0] - fields.stationBegin);
    record.sameStation = fields.sameStation;
    return m_lineSize;
}

std::optional<QString> PortalColumns::missing() const
{
    if (station < 0)
        return QStringLiteral("Station_Id_C");
    if (year < 0)
        return QStringLiteral("Year");
    if (month < 0)
        return QStringLiteral("Mon");
    if (day < 0)
        return QStringLiteral("Day");
    if (value < 0)
        return QStringLiteral("PRE_Time_2020");
    return std::nullopt;
}

qsizetype PortalColumns::last() const
{
    return std::max({station, year, month, day, value});
}

PortalColumns readPortalHeader(QByteArrayView header)
{
    PortalColumns columns;
    CsvFields fields(header);
    QByteArrayView field;
    for (qsizetype index = 0; fields.next(field); ++index) {
        const QByteArrayView name = trimmedField(field);
        if (name == "Station_Id_C" || name == "Station_Id_d")
            columns.station = index;
        else if (name == "Year")
            columns.year = index;
        else if (name == "Mon")
            columns.month = index;
        else if (name == "Day")
            columns.day = index;
        else if (name == "PRE_Time_2020")
            columns.value = index;
        else if (name == "Station_Name")
            columns.name = index;
        else if (name == "Lat")
            columns.latitude = index;
        else if (name == "Lon")
            columns.longitude = index;
    }
    return columns;
}

bool looksLikePortalHeader(QByteArrayView header)
{
    const PortalColumns columns = readPortalHeader(header);
    return columns.station >= 0 || columns.value >= 0;
}

std::optional<QString> readPortalRow(QByteArrayView row, const PortalColumns &columns, StationRecord &record)
{
    // Each field read is taken at once: a quoted field's text lasts until the next one.
    std::optional<qint32> year, month, day;
    std::optional<double> north, east;
    std::optional<QString> stationReason = stationtexts::reasonStation;
    bool value = false;
    record.sameStation = false;
    record.nameText.clear();
    CsvFields fields(row);
    QByteArrayView field;
    const qsizetype lastRead = std::max({columns.last(), columns.name, columns.latitude, columns.longitude});
    qsizetype index = 0;
    for (; index <= lastRead && fields.next(field); ++index) {
        field = trimmedField(field);
        if (index == columns.station) {
            if (field.isEmpty())
                stationReason = stationtexts::reasonStation;
            else if (!isStationName(field))
                stationReason = stationtexts::reasonStationName;
            else
                stationReason.reset();
            record.stationText = field.toByteArray();
        } else if (index == columns.year) {
            year = readInteger(field);
        } else if (index == columns.month) {
            month = readInteger(field);
        } else if (index == columns.day) {
            day = readInteger(field);
        } else if (index == columns.value) {
            value = classifyPortalValue(field, record.day);
        } else if (index == columns.name) {
            record.nameText = field.toByteArray();
        } else if (index == columns.latitude) {
            north = parseNumberUtf8(field, QLatin1Char('.'));
        } else if (index == columns.longitude) {
            east = parseNumberUtf8(field, QLatin1Char('.'));
        }
    }
    if (index <= columns.last())
        return stationtexts::reasonColumns;
    if (stationReason)
        return stationReason;
    record.station = record.stationText;
    record.name = record.nameText;
    record.hasPosition = north && east;
    record.latitude = north.value_or(0);
    record.longitude = east.value_or(0);
    if (!year || !month || !day || !setDate(*year, *month, *day, record.day))
        return stationtexts::reasonDate;
    return value ? std::nullopt : std::optional<QString>(stationtexts::reasonCode);
}

} // namespace pluvex
