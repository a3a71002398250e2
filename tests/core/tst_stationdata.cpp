/*
 * Checks how daily rainfall records of stations become a series with quality counts, a summary CSV
 * and a station list. stationDataFiles turns folders and names into a list of files,
 * readStationFiles passes their records to a collector, and makeStationSeries picks the years and
 * leaves out unusable days. Some tests write files to a temporary folder and read them back along
 * this path; others call a single function, such as readCmaLine or detectFormat. Depths are whole
 * thousandths of a millimetre until they are written as text.
 */
#include "core/csv.h"
#include "core/dataformat.h"
#include "core/depthcurve.h"
#include "core/error.h"
#include "core/inputfile.h"
#include "core/rainunit.h"
#include "core/runcalculation.h"
#include "core/stationcollectors.h"
#include "core/stationline.h"
#include "core/stationload.h"
#include "core/stationreader.h"
#include "core/stationseries.h"
#include "core/stationsummary.h"
#include "stationfiles.h"

#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace pluvex;

Q_DECLARE_METATYPE(pluvex::DayKind)

namespace {

StationSeries readSeries(const QStringList &paths, const QString &station,
                         const std::optional<YearRange> &years = std::nullopt)
{
    return loadStationSeries(stationDataFiles(paths), DataFormat::Auto, station, years);
}

// An action that does not throw gives an empty string, which then fails the comparison with the
// expected message. Exceptions of types other than Error are not caught here.
QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Error &error) {
        return error.message();
    }
    return QString();
}

// Gives each year, `first` and `last` included, a single day of 10 mm, which is enough to count as
// a year with data.
std::vector<StationDay> daysOfYears(int first, int last)
{
    std::vector<StationDay> days;
    for (int year = first; year <= last; ++year)
        days.push_back({qint16(year), 7, 1, DayKind::Rain, 10000});
    return days;
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data: they fill the rows for
// the test of the same name without that ending. The pairing goes by name, not by position, so
// both must be renamed together.
class TestStationData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Plain values are tenths of a millimetre and are stored as thousandths: 164 becomes 16400. In
    // 31025 the part above 31000 is the rain, 25 tenths, stored as 2500. Snow alone, fog, trace
    // and missing days all store depth 0, so only `kind` tells them apart.
    void cmaCodes_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("quality");
        QTest::addColumn<DayKind>("kind");
        QTest::addColumn<int>("depth");

        QTest::newRow("rain") << 164 << 0 << DayKind::Rain << 16400;
        QTest::newRow("suspect rain is used") << 164 << 1 << DayKind::Rain << 16400;
        QTest::newRow("largest rain") << 29999 << 0 << DayKind::Rain << 2999900;
        QTest::newRow("snow only") << 30012 << 0 << DayKind::Snow << 0;
        QTest::newRow("rain and snow") << 31025 << 0 << DayKind::Rain << 2500;
        QTest::newRow("fog dew frost") << 32000 << 0 << DayKind::FogDewFrost << 0;
        QTest::newRow("fog dew frost, last") << 32699 << 0 << DayKind::FogDewFrost << 0;
        QTest::newRow("trace") << 32700 << 0 << DayKind::Trace << 0;
        QTest::newRow("missing code") << 32766 << 0 << DayKind::Missing << 0;
        // The quality code outranks the value: 2 turns an ordinary 164 into Wrong with depth 0,
        // and 8 makes the day Missing even when the value is 99999.
        QTest::newRow("quality wrong") << 164 << 2 << DayKind::Wrong << 0;
        QTest::newRow("quality missing") << 32766 << 8 << DayKind::Missing << 0;
        QTest::newRow("quality missing, any value") << 99999 << 8 << DayKind::Missing << 0;
    }

    void cmaCodes()
    {
        QFETCH(int, value);
        QFETCH(int, quality);
        QFETCH(DayKind, kind);
        QFETCH(int, depth);
        StationRecord record;
        const QByteArray line = cmaLine("54511", 1991, 1, 1, value, quality);
        QCOMPARE(readCmaLine(line, record), std::nullopt);
        QCOMPARE(record.station, "54511");
        QCOMPARE(record.day.kind, kind);
        QCOMPARE(record.day.depth, depth);
        QCOMPARE(record.day.dateKey(), 19910101);
    }

    void brokenLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("reason");

        QTest::newRow("12 fields") << QByteArray("54511 3956 11628 313 1991 1 1 0 0 164 0 0") << "应为13个整数";
        QTest::newRow("14 fields") << QByteArray("54511 3956 11628 313 1991 1 1 0 0 164 0 0 0 0") << "应为13个整数";
        QTest::newRow("decimal") << QByteArray("54511 3956 11628 313 1991 1 1 0 0 16.4 0 0 0") << "应为13个整数";
        // trimmed() removes the line end, because brokenLines() appends its own and the message
        // must quote the bare line.
        QTest::newRow("30 February") << cmaLine("54511", 1991, 2, 30, 164).trimmed() << "日期无效";
        QTest::newRow("unknown code") << cmaLine("54511", 1991, 1, 1, 32701).trimmed() << "降水量或其代码无效";
        QTest::newRow("negative") << cmaLine("54511", 1991, 1, 1, -1).trimmed() << "降水量或其代码无效";
        QTest::newRow("quality 10") << cmaLine("54511", 1991, 1, 1, 164, 10).trimmed() << "质量控制码无效";
        // The length of the field decides here: the reason is the one for malformed fields, not
        // the one for an invalid depth. Nine digits still pass, as blanksBetweenFields() shows.
        QTest::newRow("ten digits") << QByteArray("54511 3956 11628 313 1991 1 1 0 0 1000000164 0 0 0") << "应为13个整数";
        QTest::newRow("minus inside") << QByteArray("54511 3956 11628 313 1991 1 1 0 0 1-64 0 0 0") << "应为13个整数";
        QTest::newRow("station with a minus") << QByteArray("-54511 3956 11628 313 1991 1 1 0 0 164 0 0 0")
                                              << "区站号只能由字母和数字组成";
    }

    // Any blanks separate the fields, and a field may have nine digits.
    void blanksBetweenFields()
    {
        StationRecord record;
        QCOMPARE(readCmaLine("\t54511\t3956  11628 313 1991 1 1 0 0 164 0 0 0 \r", record), std::nullopt);
        QCOMPARE(record.station, "54511");
        QCOMPARE(record.day.depth, 16400);
        QCOMPARE(readCmaLine("54511 3956 11628 313 1991 1 1 0 0 164 000000000 0 0", record), std::nullopt);
        QCOMPARE(record.day.dateKey(), 19910101);
    }

    void brokenLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath("SURF_CLI_CHN_MUL_DAY-PRE-13011-199101.TXT");
        // The bad line stands second, between two good ones, so the message must count lines from
        // 1. It stops the reading whatever its station: -54511 is not the station collected, yet
        // its line is reported.
        writeBytes(path, cmaLine("54511", 1991, 1, 2, 0) + line + "\n" + cmaLine("54511", 1991, 1, 3, 0));
        StationDaysCollector collector("54511");
        const QString message =
            errorOf([&] { readStationFiles({path}, DataFormat::Cma, collector); });
        QCOMPARE(message, QString("文件\"%1\"第2行无法识别（%2）：\"%3\"")
                              .arg(QDir::toNativeSeparators(path), reason, QString::fromLatin1(line)));
    }

    void folderSeriesAndQuality()
    {
        QTemporaryDir dir;
        writeStationFolder(dir.path());
        const StationSeries series = readSeries({dir.path()}, "54511");
        // Trace days and days of fog, dew or frost stay in the series as 0, while snow, wrong and
        // missing days are left out without a placeholder.
        QCOMPARE(series.values(QLatin1Char('.')), (QStringList{"16.4", "0", "2.5", "0", "0", "30", "5.5"}));
        const SeriesQuality &quality = series.quality;
        QCOMPARE(quality.years, (YearRange{1991, 1992}));
        QCOMPARE(quality.yearCount, 2);
        QCOMPARE(quality.daysRead, 11);
        QCOMPARE(quality.daysUsed, 7);
        QCOMPARE(quality.missing, 2);
        // 1991 has 365 days and nine lines; 1992 is a leap year with 366 days and two lines. That
        // leaves 356 + 364 = 720 days without a record. missingDays() adds the two days marked
        // missing and gives 722; the wrong day and the snow day are not part of it.
        QCOMPARE(quality.noRecord, 365 - 9 + 366 - 2);
        QCOMPARE(quality.missingDays(), 722);
        QCOMPARE(quality.sparseYears, (QList<int>{1991, 1992}));
        QCOMPARE(qualityLines(quality), (QStringList{
                                            "区站号54511：1991–1992年，共2年",
                                            "读入11日，采用7日（其中微量1日、纯雾露霜1日按0计）",
                                            "剔除：缺测2日，质量控制码为错误1日，纯降雪1日",
                                            "无记录720日（这些年份中没有数据行的日子）",
                                            "缺测、错误和无记录超过10%的年份：1991、1992",
                                            "警告：区站号54511只有2年数据，规范要求至少30年",
                                        }));

        // The range may reach beyond the data: 1992 alone has any here, and its two days are the
        // result.
        QCOMPARE(readSeries({dir.path()}, "54511", YearRange{1992, 2000}).values(QLatin1Char('.')), (QStringList{"30", "5.5"}));
        // A folder named twice, and one of its files besides, are read once.
        const QString file = QDir(dir.path()).filePath("surf_cli_chn_mul_day-pre-13011-199201.txt");
        QCOMPARE(readSeries({dir.path(), file, dir.path() + "/"}, "57494").values(QLatin1Char('.')),
                 (QStringList{"3.5", "123.4", "7.7"}));
    }

    void portalCsvReadsLikeTheNationalFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("export.csv");
        // The byte order mark must not become part of the first column's name, or the header would
        // not be recognised.
        writeBytes(path, "\xEF\xBB\xBF" + portalCsv());
        QCOMPARE(detectFileFormat(path), DataFormat::Portal);
        const StationSeries series = readSeries({path}, "54511");
        QCOMPARE(series.values(QLatin1Char('.')), (QStringList{"16.4", "0", "2.5", "0", "30", "5.5"}));
        QCOMPARE(series.quality.trace, 1);
        QCOMPARE(series.quality.missing, 2);
        QCOMPARE(series.quality.otherCodes, 1);
        QCOMPARE(qualityLines(series.quality).at(2), "剔除：缺测2日，质量控制码为错误0日，纯降雪0日，其他代码1日");

        // The header still counts as a portal file, but without PRE_Time_2020 the reading stops
        // and names that column; PRE_1h is not taken in its place.
        writeBytes(path, "Station_Id_d,Year,Mon,Day,PRE_1h\n54511,1991,1,1,0.5\n");
        StationDaysCollector collector("54511");
        QCOMPARE(errorOf([&] { readStationFiles({path}, DataFormat::Auto, collector); }),
                 QString("文件\"%1\"缺少列PRE_Time_2020").arg(QDir::toNativeSeparators(path)));
    }

    void formats_data()
    {
        QTest::addColumn<QByteArray>("firstLine");
        QTest::addColumn<int>("format");

        QTest::newRow("national") << cmaLine("54511", 1991, 1, 1, 0) << int(DataFormat::Cma);
        QTest::newRow("portal") << QByteArray("Station_Id_C,Year,Mon,Day,PRE_Time_2020") << int(DataFormat::Portal);
        QTest::newRow("plain number") << QByteArray("16.4") << int(DataFormat::Plain);
        QTest::newRow("plain with comma") << QByteArray("16,4") << int(DataFormat::Plain);
        // Thirteen fields are not enough for the national format: all must be integers, and 1.3 is
        // not.
        QTest::newRow("13 numbers with a decimal") << QByteArray("1 2 3 4 5 6 7 8 9 10 11 12 1.3")
                                                   << int(DataFormat::Plain);
    }

    void formats()
    {
        QFETCH(QByteArray, firstLine);
        QFETCH(int, format);
        QCOMPARE(int(detectFormat(firstLine)), format);
    }

    void folderChoice()
    {
        QTemporaryDir dir;
        writeBytes(dir.filePath("b.csv"), portalCsv());
        writeBytes(dir.filePath("a.TXT"), cmaLine("54511", 1991, 1, 1, 0));
        writeBytes(dir.filePath("notes.md"), "x");
        // Without PRE-13011 files, every .txt and .csv file, in name order.
        QCOMPARE(stationDataFiles({dir.path()}), (QStringList{dir.filePath("a.TXT"), dir.filePath("b.csv")}));
        // A link to one of the folder's files, in the folder or given besides, adds nothing.
        QVERIFY(QFile::link(dir.filePath("a.TXT"), dir.filePath("c.txt")));
        QCOMPARE(stationDataFiles({dir.path(), dir.filePath("c.txt")}),
                 (QStringList{dir.filePath("a.TXT"), dir.filePath("b.csv")}));

        QTemporaryDir empty;
        writeBytes(empty.filePath("notes.md"), "x");
        QCOMPARE(errorOf([&] { stationDataFiles({empty.path()}); }),
                 QString("文件夹\"%1\"中没有数据文件（*.txt、*.csv）").arg(QDir::toNativeSeparators(empty.path())));
        QCOMPARE(errorOf([&] { stationDataFiles({empty.filePath("none")}); }),
                 QString("找不到文件或文件夹\"%1\"").arg(QDir::toNativeSeparators(empty.filePath("none"))));
        StationDaysCollector collector("1");
        // The refusal comes from the content, not from the suffix: this call gets the file's path
        // directly and does not pass through the folder's choice of files.
        QCOMPARE(errorOf([&] { readStationFiles({empty.filePath("notes.md")}, DataFormat::Auto, collector); }),
                 QString("文件\"%1\"不是站点降水数据（国家站日值数据集或数据门户的CSV文件）")
                     .arg(QDir::toNativeSeparators(empty.filePath("notes.md"))));
    }

    void yearChoice()
    {
        // 32 years with data: the latest 30 are taken.
        SeriesQuality quality = makeStationSeries("1", daysOfYears(1989, 2020), std::nullopt).quality;
        QCOMPARE(quality.years, (YearRange{1991, 2020}));
        QCOMPARE(quality.yearCount, 30);
        QVERIFY(!qualityLines(quality).constLast().startsWith("警告"));

        // Years are counted by data: a gap widens the span, a year of missing days is no year.
        std::vector<StationDay> days = daysOfYears(1979, 1999);
        // 21 and 10 years make 31 with data, so the earliest, 1979, is dropped. The 30 left span
        // 31 calendar years, 1980 to 2010, and 2000, which has no record, is listed as sparse.
        // 2011 has just a missing day, so it neither counts nor moves the end.
        for (StationDay day : daysOfYears(2001, 2010))
            days.push_back(day);
        days.push_back({2011, 1, 1, DayKind::Missing, 0});
        quality = makeStationSeries("1", days, std::nullopt).quality;
        QCOMPARE(quality.years, (YearRange{1980, 2010}));
        QCOMPARE(quality.yearCount, 30);
        QVERIFY(quality.sparseYears.contains(2000));

        // No usable day is an error, not an empty series. With a range chosen the message names
        // it; the next case has none chosen and says just that the station has no usable data.
        QCOMPARE(errorOf([] { makeStationSeries("7", daysOfYears(1991, 1995), YearRange{2001, 2010}); }),
                 "区站号7在2001–2010年没有降水数据");
        QCOMPARE(errorOf([] {
                     makeStationSeries("7", {{1991, 1, 1, DayKind::Missing, 0}}, std::nullopt);
                 }),
                 "区站号7没有可用的降水数据");
        // A copy of a day counts once; a day whose lines disagree stops the series in the years
        // chosen and is only counted outside them.
        std::vector<StationDay> twice = daysOfYears(1991, 1992);
        twice.push_back(twice.front());
        quality = makeStationSeries("7", twice, std::nullopt).quality;
        QCOMPARE(quality.daysUsed, 2);
        QCOMPARE(quality.duplicates, 1);
        QVERIFY(qualityLines(quality).contains("重复记录1日，已按一日计"));
        twice.push_back({1991, 7, 1, DayKind::Rain, 20000});
        QCOMPARE(errorOf([&] { makeStationSeries("7", twice, std::nullopt); }),
                 "区站号7的1991-07-01在数据中出现了不止一次，且数值不同");
        // 1 July 1991 now has three lines, two with 10 mm and one with 20 mm. Outside the chosen
        // range it counts as one conflicting day, and its exact copy is not added to `duplicates`.
        quality = makeStationSeries("7", twice, YearRange{1992, 1992}).quality;
        QCOMPARE(quality.conflictsOutside, 1);
        QCOMPARE(quality.duplicates, 0);
        QVERIFY(qualityLines(quality).contains("警告：区站号7在所选年份之外有1日的数据行互相矛盾，这些日子未采用"));
        QCOMPARE(parseYearRange("1991-2020"), (YearRange{1991, 2020}));
        // A reversed range is refused rather than turned round, and so is an open end; a single
        // year is a range that starts and ends with it.
        QCOMPARE(parseYearRange("2020-1991"), std::nullopt);
        QCOMPARE(parseYearRange("1991"), (YearRange{1991, 1991}));
        QCOMPARE(parseYearRange("1991-"), std::nullopt);
    }

    // Trailing zeros are dropped, and the separator too when nothing is left behind it: 30000
    // gives 30 and 16400 gives 16,4. Zeros in front of a digit stay, so 50 gives 0,05.
    void millimetres_data()
    {
        QTest::addColumn<int>("thousandths");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "0";
        QTest::newRow("tenths") << 16400 << "16,4";
        QTest::newRow("whole") << 30000 << "30";
        QTest::newRow("hundredths") << 50 << "0,05";
        QTest::newRow("thousandths") << 1001 << "1,001";
        QTest::newRow("largest national") << 2999900 << "2999,9";
    }

    void millimetres()
    {
        QFETCH(int, thousandths);
        QFETCH(QString, text);
        QCOMPARE(millimetreText(thousandths, QLatin1Char(',')), text);
    }

    // The summary and the resampling band rate a station's depths counted per distinct depth;
    // their table is the one the calculation gives for the same days as texts, to the last bit.
    void depthTableMatchesCalculation_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("step");
        QTest::newRow("tenths of a mm") << 1u << 4000 << 100;
        QTest::newRow("thousandths of a mm") << 2u << 4000 << 1;
        QTest::newRow("few days") << 3u << 6 << 100;
        QTest::newRow("none above 2 mm") << 4u << 0 << 100;
    }

    void depthTableMatchesCalculation()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, days);
        QFETCH(int, step);
        // The C++ standard fixes the numbers mt19937 gives for a seed, so each row tests the same
        // days everywhere. A distribution class in place of % could give other days with another
        // library.
        std::mt19937 random(seed);
        // Dry and trace days, days of 2 mm or less, and rain above it with many equal depths.
        std::vector<qint32> depths{0, 2000, 1900};
        for (int d = 0; d < days; ++d) {
            const unsigned draw = random() % 10;
            // Half the days are dry, two in ten have 0 to 2 mm, and the rest lie above 2 mm: up to
            // 92 mm with step 100, up to 2.9 mm with step 1. Of 4000 days some 1200 share 900
            // possible depths, so many repeat.
            depths.push_back(draw < 5 ? 0 : draw < 7 ? qint32(random() % 21) * 100 : 2000 + step * qint32(1 + random() % 900));
        }
        SilentListener silent;
        CalculationResult result;
        StandardTable expected;
        runCalculation(rawListFromValues(StationSeries{depths, {}, {}}.values(QLatin1Char('.'))), RainUnitMillimetre,
                       QLatin1Char('.'), silent, result, expected);
        const StandardTable table = depthStandardTable(depths);
        QCOMPARE(standardTableLines(table, QLatin1Char('.')), standardTableLines(expected, QLatin1Char('.')));
        // The lines show rounded depths; comparing the stored values as well catches differences
        // that rounding hides.
        QVERIFY(table.rainfalls == expected.rainfalls);
    }

    // The rates of station 57494 can be checked by hand: from 3.5 mm at 7.80 % to 7.7 mm at 14.04
    // % the depth grows by 0.673 mm for one per cent. So 5 % gives 3.5 - 2.8 × 0.673 = 1.62 mm and
    // 10 % gives 3.5 + 2.2 × 0.673 = 4.98 mm. Its 728 missing days are the 731 days of both years
    // less the three used.
    void summaryBytes()
    {
        QTemporaryDir dir;
        writeStationFolder(dir.path());
        AllStationsCollector stations;
        readStationFiles(stationDataFiles({dir.path()}), DataFormat::Auto, stations);
        QStringList warnings;
        const QStringList files = stationDataFiles({dir.path()});
        const StationSummary summary = stationSummary(stations, files, DataFormat::Auto, std::nullopt, warnings);
        const QByteArray &csv = summary.csv;
        // 58362 has no usable day, yet it does not stop the summary: it counts among the three
        // stations, and its reason is kept in `reasons`.
        QCOMPARE(summary.stations, 3);
        QCOMPARE(summary.reasons, QStringList{"区站号58362：区站号58362没有可用的降水数据"});
        const QStringList lines = QString(QStringDecoder("GBK").decode(csv)).split("\r\n");
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0), "区站号,起始年,终止年,有效日数,缺测日数,5%,10%,15%,20%,25%,30%,35%,40%,45%,50%,55%,60%,"
                              "65%,70%,75%,80%,85%,90%,95%,缺测超过10%的年份");
        // 54511: 2.5, 5.5, 16.4 and 30 mm rate 18.38, 34.93, 75.00 and 100.00 %.
        QVERIFY2(lines.at(1).startsWith("54511,1991,1992,7,722,"), qPrintable(lines.at(1)));
        // Five columns stand before the rates, so 5 % is at index 5 and 75 % at 5 + 14 = 19. 16.4
        // mm rates 75.00 %, so the column shows that very depth.
        QCOMPARE(lines.at(1).split(',').at(19), "16.40");
        QCOMPARE(lines.at(1).split(',').constLast(), "1991、1992");
        // 57494: 3.5, 7.7 and 123.4 mm rate 7.80, 14.04 and 100.00 %.
        QCOMPARE(lines.at(2).split(',').mid(0, 7), (QStringList{"57494", "1991", "1992", "3", "728", "1.62", "4.98"}));
        // The reason takes the place of the first rate, after four empty columns.
        QCOMPARE(lines.at(3), "58362,,,,,区站号58362没有可用的降水数据");
        QCOMPARE(lines.at(4), "");
        QCOMPARE(warnings, QStringList{"警告：2个站点不足30年数据：54511（2年）、57494（2年）"});
        QVERIFY(csv.endsWith("\r\n"));
    }

    // The station list's names and positions: the portal's names in UTF-8 or GBK, its degrees
    // as written, the national files' degrees and minutes as degrees; rows without a readable
    // position give none, and a later row without a name keeps the name.
    void catalogueNamesAndPositions()
    {
        QTemporaryDir dir;
        const QString portal = dir.filePath("portal.csv");
        // The first name is in UTF-8 and the last in GBK within one file, so the encoding cannot
        // be settled once for the whole file.
        writeBytes(portal, "Station_Id_C,Station_Name,Lat,Lon,Year,Mon,Day,PRE_Time_2020\n"
                           "54511,\xE5\x8C\x97\xE4\xBA\xAC,39.8,116.4667,1991,1,1,16.4\n"
                           "54511,,39.8,116.4667,1991,1,2,0\n"
                           "57494,\xCE\xE4\xBA\xBA,30.6,,1991,1,1,3.5\n");
        const QString national = dir.filePath("SURF_CLI_CHN_MUL_DAY-PRE-13011-199101.TXT");
        writeBytes(national, cmaLine("58362", 1991, 1, 1, 0));
        StationCatalogue catalogue;
        readStationFiles({portal, national}, DataFormat::Auto, catalogue);
        const QList<StationOverview> stations = catalogue.stations();
        QCOMPARE(stations.size(), 3);
        QCOMPARE(stations.at(0).name, QString("北京"));
        QVERIFY(stations.at(0).hasPosition);
        QCOMPARE(stations.at(0).latitude, 39.8);
        QCOMPARE(stations.at(0).longitude, 116.4667);
        QCOMPARE(stations.at(1).name, QString("武汉"));
        // A latitude without a longitude is no position, so 30.6 alone is not enough.
        QVERIFY(!stations.at(1).hasPosition);
        QVERIFY(stations.at(2).name.isEmpty());
        QVERIFY(stations.at(2).hasPosition);
        // 39 degrees 56 minutes become 39 + 56 / 60 = 39.9333, not 39.56. QCOMPARE allows doubles
        // a tiny rounding difference.
        QCOMPARE(stations.at(2).latitude, 39 + 56 / 60.0);
        QCOMPARE(stations.at(2).longitude, 116 + 28 / 60.0);
    }
};

QTEST_GUILESS_MAIN(TestStationData)
#include "tst_stationdata.moc"
