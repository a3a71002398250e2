#pragma once

#include "cmalinelayout.h"
#include "stationday.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

namespace pluvex {

// One line of station data, read.
struct StationRecord
{
    QByteArrayView station;   // letters and digits
    QByteArray stationText;   // holds the station of a CSV row
    bool sameStation = false; // known to be the station of the record before, in the same file
    QByteArrayView name;      // the station's name where the file gives one, as written
    QByteArray nameText;      // holds the name of a CSV row
    bool hasPosition = false;
    double latitude = 0;  // degrees
    double longitude = 0; // degrees
    StationDay day;
    qsizetype file = 0; // of the files read, and the line in it
    qint64 line = 0;
};

// A line of a national monthly precipitation file: 13 integers separated by blanks (station,
// latitude, longitude, height, year, month, day, 20-8 h, 8-20 h and 20-20 h precipitation in
// 0.1 mm, and their three quality codes). The 20-20 h value is the day's total. Returns the
// reason when the line is none of this.
std::optional<QString> readCmaLine(QByteArrayView line, StationRecord &record);

// Reads the lines of one national file in turn, each as readCmaLine does. A line laid out as
// the last one read in full is read from its fields' known places.
class CmaLineReader
{
public:
    std::optional<QString> read(QByteArrayView line, StationRecord &record);

    // Reads the line that `text` begins with into `record` when it is laid out as the last line
    // read in full, its end follows and it makes a record; returns its size with its end, or 0
    // for a line to be read with `read`. `record` holds the record of the line before, as this
    // reader left it: a line that continues its month sets only what differs.
    qsizetype readLaidOut(QByteArrayView text, StationRecord &record);

private:
    void setPosition(const CmaFields &fields, StationRecord &record);

    CmaLineLayout m_layout;
    qsizetype m_lineSize = -1;                // of the line laid out, with its end
    std::array<qint32, 2> m_position{-1, -1}; // the last latitude and longitude read, as written
    std::array<double, 2> m_degrees{};
};

// True when the line is 13 integers, the shape of a national file's line.
bool looksLikeCmaLine(QByteArrayView line);

// The columns of the data portal's CSV that are read, found by name in its header.
struct PortalColumns
{
    qsizetype station = -1; // Station_Id_C or Station_Id_d
    qsizetype year = -1;    // Year
    qsizetype month = -1;   // Mon
    qsizetype day = -1;     // Day
    qsizetype value = -1;   // PRE_Time_2020, 20-20 h precipitation in mm
    // Read where the file has them:
    qsizetype name = -1;      // Station_Name
    qsizetype latitude = -1;  // Lat, degrees
    qsizetype longitude = -1; // Lon, degrees

    // The name of the first column that is missing, or nothing.
    std::optional<QString> missing() const;
    // The last of the columns that every row must have.
    qsizetype last() const;
};

PortalColumns readPortalHeader(QByteArrayView header);

// True when the header names the portal's station or precipitation column.
bool looksLikePortalHeader(QByteArrayView header);

// A data row of the portal's CSV; values in mm with decimals, 999999 and 999998 missing,
// 999990 trace, any other value from 999000 up a code; fields as RFC 4180 has them (quoted,
// with commas and doubled quotes). Returns the reason when the row is not readable. A row
// without a readable latitude and longitude has no position.
std::optional<QString> readPortalRow(QByteArrayView row, const PortalColumns &columns, StationRecord &record);

} // namespace pluvex
