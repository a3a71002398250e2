#pragma once

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>

#include <cmath>
#include <random>

// Small station data sets for the tests, in the national monthly files' layout.

// One line of a national monthly precipitation file: the 20-20 h value and its quality code.
inline QByteArray cmaLine(const char *station, int year, int month, int day, int value, int quality = 0)
{
    return QByteArray(station) + "  3956 11628  " + QByteArray::number(year * 10 % 100000) + ' ' +
           QByteArray::number(year) + ' ' + QByteArray::number(month) + ' ' + QByteArray::number(day) +
           "      0      0 " + QByteArray::number(value) + "  0  0  " + QByteArray::number(quality) + '\n';
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file");
}

// A station of daily rain over the given years, from one fixed climate: rain on about a third
// of the days, exponentially distributed depths in tenths of a millimetre.
inline QByteArray generatedStationYears(const char *station, int first, int last, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    QByteArray lines;
    for (int year = first; year <= last; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const int days = QDate(year, month, 1).daysInMonth();
            for (int day = 1; day <= days; ++day) {
                const bool rain = uniform(generator) < 0.3;
                const int tenths = rain ? int(std::lround(-std::log(1.0 - uniform(generator)) * 80)) : 0;
                lines += cmaLine(station, year, month, day, tenths);
            }
        }
    }
    return lines;
}

// A folder of two monthly files and two files that are not read (a note and a temperature
// file). Station 54511 holds every code and quality flag:
//   1991-01: 16.4 mm, trace, missing (quality 8), snow, rain and snow 2.5 mm,
//            fog/dew/frost, wrong (quality 2), 0 mm, missing (32766)
//   1992-01: 30 mm, 5.5 mm
// Station 57494: 3.5, 123.4 (1991-01) and 7.7 mm (1992-01). Station 58362: missing only.
inline void writeStationFolder(const QString &folder)
{
    QDir().mkpath(folder);
    const QDir dir(folder);
    writeBytes(dir.filePath("SURF_CLI_CHN_MUL_DAY-PRE-13011-199101.TXT"),
               cmaLine("54511", 1991, 1, 1, 164) + cmaLine("54511", 1991, 1, 2, 32700) +
                   cmaLine("54511", 1991, 1, 3, 32766, 8) + cmaLine("54511", 1991, 1, 4, 30012) +
                   cmaLine("54511", 1991, 1, 5, 31025) + cmaLine("54511", 1991, 1, 6, 32100) +
                   cmaLine("54511", 1991, 1, 7, 50, 2) + cmaLine("54511", 1991, 1, 8, 0) +
                   cmaLine("54511", 1991, 1, 9, 32766) + cmaLine("57494", 1991, 1, 1, 35) +
                   cmaLine("57494", 1991, 1, 2, 1234) + cmaLine("58362", 1991, 1, 1, 32766, 8));
    writeBytes(dir.filePath("surf_cli_chn_mul_day-pre-13011-199201.txt"),
               cmaLine("54511", 1992, 1, 1, 300) + cmaLine("54511", 1992, 1, 2, 55) +
                   cmaLine("57494", 1992, 1, 1, 77) + "\n");
    writeBytes(dir.filePath("readme.txt"), "not data\n");
    writeBytes(dir.filePath("SURF_CLI_CHN_MUL_DAY-TEM-12001-199101.TXT"), cmaLine("54511", 1991, 1, 1, -35));
}

// Station 54511 of the folder above as the data portal's CSV, with columns reordered and
// columns that are not read.
inline QByteArray portalCsv()
{
    return "Lat,Day,PRE_Time_2020,Station_Id_C,Mon,Year,Lon\r\n"
           "39.93,1,16.4,54511,1,1991,116.47\r\n"
           "39.93,2,999990,54511,1,1991,116.47\r\n"
           "39.93,3,999999,54511,1,1991,116.47\r\n"
           "39.93,5,2.5,54511,1,1991,116.47\r\n"
           "39.93,8,0,54511,1,1991,116.47\r\n"
           "39.93,9,999998,54511,1,1991,116.47\r\n"
           "39.93,10,999001,54511,1,1991,116.47\r\n"
           "39.93,1,30.0,54511,1,1992,116.47\r\n"
           "39.93,2,5.50,54511,1,1992,116.47\r\n";
}
