/*
 * Checks the rainfall series, its reader and the calculation result by running random day lines
 * both through them and through a plain text-based reference. The reference filters, sorts and
 * rates the days by direct passes; the other way parses the joined lines into a series, calculates
 * a result and lets the writers turn that into rows, CSV bytes and table lines. The two must agree
 * exactly, and so must rates and rainfalls read from their curves. Separate tests cover the
 * sharing of repeated texts, large numbers of distinct texts, byte-wise decoding and rounding.
 * Rows set up by a "_data" function feed the test of the same name.
 */
#include "core/calculation.h"
#include "core/csv.h"
#include "core/inputfile.h"
#include "core/numbers.h"
#include "core/platform.h"
#include "core/rainfallseries.h"
#include "core/rainfallreader.h"
#include "core/ratecurve.h"
#include "core/rainunit.h"
#include "core/standardtable.h"

#include <QStringDecoder>
#include <QTest>

#include <algorithm>
#include <random>

using namespace pluvex;

namespace {

// The whole run the straightforward way, on plain texts: every value converted where it is
// used, a stable sort, one full pass over all values per entry, the curve of every entry.
struct Reference
{
    QStringList lines; // the result entries "name=rate%"
    // Already encoded, so the comparison covers line ends and encoding as well as the text.
    QByteArray allDataCsv;
    QStringList standardTable;
};

// Gives the rainfall for a whole-number rate s by straight lines between points. The order of the
// cases matters: an exact hit returns first, and the inner search at the end assumes that s lies
// within the two end rates.
std::optional<double> referenceDesignRainfall(const QList<std::pair<double, QString>> &curve, int s, QChar separator)
{
    const qsizetype n = curve.size();
    const auto rate = [&](qsizetype i) { return *parseNumber(curve.at(i).second, separator); };
    for (qsizetype i = 0; i < n; ++i) {
        // Compares texts to avoid asking whether two doubles are equal; it relies on rates being
        // written with two decimals, so 35 is found as "35.00".
        if (curve.at(i).second == QString::number(s) + separator + QStringLiteral("00"))
            return curve.at(i).first;
    }
    // Must come before the end checks, which read the first and last point.
    if (n == 0)
        return std::nullopt;
    // The days from referenceRun end at 100 %, so its rates up to 95 do not get here. The loop
    // walks back over points sharing the last rate, since two of those define no line to extend.
    if (s > rate(n - 1)) {
        for (qsizetype b = n - 2; b >= 0; --b) {
            if (rate(b) != rate(n - 1))
                return curve.at(b).first + (curve.at(b).first - curve.at(n - 1).first) * (s - rate(b)) / (rate(b) - rate(n - 1));
        }
        return std::nullopt;
    }
    // Extends the line of the first two differing rates downwards; it does not go through the
    // origin. The result can therefore fall below zero: 2 at 40 % and 4 at 50 %, s = 5, gives 2 -
    // 35 × 2 / 10 = -5.
    if (s < rate(0)) {
        for (qsizetype b = 1; b < n; ++b) {
            if (rate(b) != rate(0))
                return curve.at(0).first - (rate(0) - s) * (curve.at(b).first - curve.at(0).first) / (rate(b) - rate(0));
        }
        return std::nullopt;
    }
    // With 12 at 70 % and 15 at 82 %, s = 74 gives 12 + 4 × 3 / 12 = 13.
    for (qsizetype b = 0; b + 1 < n; ++b) {
        if (rate(b) < s && s < rate(b + 1))
            return curve.at(b).first + (s - rate(b)) * (curve.at(b + 1).first - curve.at(b).first) / (rate(b + 1) - rate(b));
    }
    return std::nullopt;
}

// Costs one pass over the days for each day, which the test sizes of some 1200 lines allow. Days
// 3, 5 and 12, total 20, get 9 / 20 = 45 %, 13 / 20 = 65 % and 20 / 20 = 100 %.
Reference referenceRun(const QStringList &lines, quint8 unit, QChar separator)
{
    QList<std::pair<double, QString>> days; // value, name
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        // The name keeps the spelling of the file, sign and exponent included, because the result
        // rows repeat it; just the surrounding blanks are gone.
        const QString name = trimmed.section(QLatin1Char('='), 0, 0);
        // Needs lines that parse as numbers; the generator below writes no others.
        const double value = *parseNumber(name, separator);
        if (value > discardThreshold(unit))
            days.append({value, name});
    }
    // Compares values alone, so days of equal value keep the order of their lines, whatever their
    // spelling.
    std::stable_sort(days.begin(), days.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    double total = 0;
    for (const auto &day : days)
        total += day.first;

    Reference reference;
    QString csv = csvHeader(unit) + QStringLiteral("\r\n");
    QList<std::pair<double, QString>> curve; // rainfall, rate text without "%"
    for (const auto &[x, name] : days) {
        double below = 0;
        qsizetype atLeast = 0;
        // The day x itself falls in the second branch, so atLeast is 1 or more, and days of equal
        // value get the same rate.
        for (const auto &day : days) {
            if (day.first < x)
                below += day.first;
            else
                ++atLeast;
        }
        const QString rate = formatRate((below + x * double(atLeast)) * 100 / total, separator);
        reference.lines.append(name + QLatin1Char('=') + rate);
        csv += name + QLatin1Char(',') + rate + QStringLiteral("\r\n");
        // Drops the percent sign, which the number parsing of the curve could not be given.
        curve.append({x, rate.chopped(1)});
    }
    reference.allDataCsv = encodeAnsi(csv);
    reference.standardTable.append(csvHeader(unit));
    // Nineteen rates; together with the header the table has at most twenty lines.
    for (int s = 5; s <= 95; s += 5) {
        if (const std::optional<double> rainfall = referenceDesignRainfall(curve, s, separator))
            reference.standardTable.append(formatFixed(*rainfall, 2, separator) + QLatin1Char(',') + QString::number(s) +
                                           QLatin1Char('%'));
    }
    return reference;
}

// Random daily values in the forms a file holds: whole numbers, one or two decimals, blanks
// around, a sign, an exponent, many duplicates and many small days.
QStringList randomLines(int count, quint8 unit, QChar separator, unsigned seed)
{
    // The engine's sequence is fixed by the seed, but the standard leaves the distribution's
    // mapping to the library, so the lines may differ between platforms. Both runs get the same
    // lines either way.
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> pick(0, 99);
    const double scale = unit == RainUnitMillimetre ? 1.0 : 10.0;
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const int form = pick(engine);
        const double value = (form < 40 ? pick(engine) / 25.0 : pick(engine) * pick(engine) / 40.0) * scale;
        // The remainder picks 0, 1 or 2 decimals; rounding to so few digits also creates many
        // duplicates.
        QString text = QString::number(value, 'f', form % 3);
        if (form % 7 == 0)
            text = QStringLiteral(" \t") + text + QLatin1Char(' ');
        if (form == 11)
            text = QLatin1Char('+') + text;
        // Replaces the text made so far, so this form has one decimal before its exponent: 0.36 is
        // written "3.6e-1".
        if (form == 13)
            text = QString::number(value * 10, 'f', 1) + QStringLiteral("e-1");
        // The separator goes in last, once no later step writes a decimal point.
        text.replace(QLatin1Char('.'), separator);
        lines.append(text);
        if (form == 17)
            lines.append(QString());
    }
    return lines;
}

} // namespace

class TestRainfallSeries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entries_data()
    {
        QTest::addColumn<RainfallSeries>("series");
        QTest::addColumn<QStringList>("lines");
        // The number of distinct texts the series holds, as opposed to its number of days.
        QTest::addColumn<int>("texts");

        // Four days but three texts, as "12.5" comes twice. The whole line is the name here:
        // "4=a=b" gets the value appended after its own equals signs.
        RainfallSeries appended;
        appended.append(QStringLiteral("12.5"));
        appended.append(QStringLiteral("4=a=b"));
        appended.append(QStringLiteral("5=x"));
        appended.append(QStringLiteral("12.5"));
        QTest::newRow("appended") << appended << QStringList{"12.5=0.00", "4=a=b=0.00", "5=x=0.00", "12.5=0.00"} << 3;

        QTest::newRow("lines of a file")
            << RainfallSeries::fromUtf8Lines(QByteArray(" 1\r\n\r\n2\r3\n\t4=x \n日\n\x01"))
            << QStringList{"1=0.00", "2=0.00", "3=0.00", "4=x=0.00", "日=0.00"} << 5;

        // Equal values written differently stay distinct texts; repeated texts are kept once.
        RainfallSeries repeated(QStringLiteral("0"));
        for (const char *text : {"5", "5.0", "5", "5.0", "5", "12345678", "123456789", "123456789"})
            repeated.appendUtf8(text);
        // Eight days share four texts: "5", "5.0", "12345678" and "123456789". Sharing goes by
        // spelling, so "5" and "5.0" count separately although they are the same number.
        QTest::newRow("repeated texts") << repeated
                                        << QStringList{"5=0", "5.0=0", "5=0", "5.0=0", "5=0", "12345678=0", "123456789=0",
                                                       "123456789=0"}
                                        << 4;
    }

    void entries()
    {
        QFETCH(RainfallSeries, series);
        QFETCH(QStringList, lines);
        QFETCH(int, texts);
        QCOMPARE(series.lines(), lines);
        QCOMPARE(series.count(), lines.size());
        QCOMPARE(series.textCount(), texts);
    }

    // Past 65536 distinct texts the days' indices widen; every day keeps its text and line.
    void manyDistinctTexts()
    {
        RainfallSeries series;
        const int days = 120000;
        // Used both to fill the series and to check it. Days divisible by 3 share "0.5"; the
        // others have their own number as text.
        const auto text = [](int i) { return i % 3 == 0 ? QByteArray("0.5") : QByteArray::number(i); };
        for (int i = 0; i < days; ++i)
            series.appendUtf8(text(i), i + 1 + i / 1000);
        QCOMPARE(series.count(), days);
        // 40000 days share one text and 80000 have their own, which makes 80001 texts, well past
        // 65536.
        QCOMPARE(series.textCount(), days - days / 3 + 1);
        // Day 98303 brings the 65537th distinct text: 65536 of the days 0 to 98303 are not
        // divisible by 3, plus the shared "0.5". The days around it are probed, as are both ends.
        for (int i : {0, 1, 2, 3, 98303, 98304, 98305, 98306, 119998, 119999}) {
            QCOMPARE(series.name(i), QString::fromLatin1(text(i)));
            QCOMPARE(series.sourceLine(i), i + 1 + i / 1000);
        }
        // "0.5" comes in with day 0, so it is the text at index 0, and it holds a third of the
        // days.
        QCOMPARE(series.textDayCounts().at(0), qsizetype(days / 3));
    }

    // The reader, fed one byte at a time, gives the entries of the whole text decoded at once.
    void readerMatchesDecodedLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("encoding");
        QTest::newRow("ascii, every line end") << QByteArray(" 1.5\r\n\r\n2\r3\n\t4=x \n\x01\n5") << QByteArray("UTF-8");
        QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF" "12\n\xE6\x97\xA5\n") << QByteArray("UTF-8");
        QTest::newRow("utf-8 mark in the middle") << QByteArray("1\n\xEF\xBB\xBF" "2\n") << QByteArray("UTF-8");
        QTest::newRow("utf-16 le") << QByteArray("\xFF\xFE" "1\0\n\0" "2\0\r\0", 10) << QByteArray("UTF-16LE");
        // High byte first: the mark, "1", a line feed, "2" and U+4E2D, ten bytes in all. The last
        // line has no line end and must still be read.
        QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF\0" "1\0\n\0" "2\x4E\x2D", 10) << QByteArray("UTF-16BE");
        QTest::newRow("gbk") << QByteArray("\xC8\xD5 12\n3\n") << QByteArray("GBK");
        QTest::newRow("overlong utf-8") << QByteArray("\xC0\xAF" "1\n2") << QByteArray("GBK");
        // The bytes would stand for U+D800, a surrogate, which UTF-8 excludes; the row two above
        // uses a two-byte form of a one-byte character.
        QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80\n2") << QByteArray("GBK");
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80\n2") << QByteArray("GBK");
        QTest::newRow("nul inside") << QByteArray("1\0" "2\n3", 5) << QByteArray("UTF-8");
    }

    void readerMatchesDecodedLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, encoding);
        RainfallReader reader;
        for (const char &byte : std::as_const(bytes))
            reader.feed(QByteArrayView(&byte, 1));
        QStringDecoder decoder(encoding.constData());
        // GBK support depends on how Qt was built and on the platform. Without it the row fails
        // here, before an unusable decoder is asked for the expected text.
        QVERIFY(decoder.isValid());
        // The decoder returns a proxy object, so the conversion to a string is spelled out before
        // the text is encoded again as UTF-8 for the line parser.
        const QByteArray decoded = decoder.decode(bytes).operator QString().toUtf8();
        QCOMPARE(reader.finish().lines(), RainfallSeries::fromUtf8Lines(decoded).lines());
    }

    void rateHundredthsMatchRateTexts()
    {
        std::mt19937_64 engine(7);
        std::uniform_real_distribution<double> rate(0.0, 100.0);
        QList<double> rates{0.0, 0.005, 0.015, 42.125, 99.995, 100.0, 100.00000000001};
        // Odd rounds take the full precision of a double, even ones three decimals, where a
        // trailing 5 makes the direction of rounding delicate.
        for (int i = 0; i < 20000; ++i)
            rates.append(i % 2 ? rate(engine) : std::round(rate(engine) * 1000) / 1000);
        for (double r : rates) {
            for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')})
                QCOMPARE(formatRateHundredths(*rateHundredths(r), separator), formatRate(r, separator));
        }
    }

    // Sizes around the 200-entry progress steps, both units, both separators: the compact
    // series and results give the texts, files and table of the straightforward run byte for byte.
    void matchesStraightforwardRun_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("separator");
        for (int count : {199, 200, 201, 401, 1203}) {
            for (int unit : {0, 1}) {
                for (const char *separator : {".", ","})
                    QTest::addRow("%d values, unit %d, '%s'", count, unit, separator) << count << unit << separator;
            }
        }
    }

    void matchesStraightforwardRun()
    {
        QFETCH(int, count);
        QFETCH(int, unit);
        QFETCH(QString, separator);
        const QChar point = separator.at(0);
        const QStringList lines = randomLines(count, quint8(unit), point, unsigned(count * 4 + unit * 2) + point.unicode());
        const Reference reference = referenceRun(lines, quint8(unit), point);

        const RainfallSeries raw = RainfallSeries::fromUtf8Lines(lines.join(QLatin1Char('\n')).toUtf8());
        CalculationResult data;
        SilentListener listener;
        QCOMPARE(calculateRates(raw, data, quint8(unit), point, listener), CalculationOutcome::Completed);
        QStringList rows;
        // The result holds no finished lines; name and value are joined here in the form the
        // reference uses.
        for (qsizetype row = 0; row < data.count(); ++row)
            rows.append(data.name(row) + QLatin1Char('=') + valueText(data, row, point));
        QCOMPARE(rows, reference.lines);
        // The unit is no longer passed: the header must come from the unit the calculation was
        // given, while the separator is applied on writing.
        QCOMPARE(allDataCsv(data, point), reference.allDataCsv);
        QCOMPARE(standardTableLines(makeStandardTable(data), point), reference.standardTable);
        // Read-offs of rates at every rainfall of the data and between them: the curve of the
        // runs' ends reads as the curve of every day.
        const std::vector<RatePoint> ends = rateCurve(data);
        // One point per day, parsed back from the reference texts, so its rates are the rounded
        // ones and days of equal value repeat a point.
        std::vector<RatePoint> every;
        for (const QString &line : reference.lines)
            every.push_back({*parseNumber(line.section(QLatin1Char('='), 0, 0), point),
                             *parseNumber(line.section(QLatin1Char('='), 1).chopped(1), point)});
        // Each third day is enough; the offsets of 0.05 land beside the point, and below the first
        // or past the last one at the ends.
        for (std::size_t i = 0; i < every.size(); i += 3) {
            const double rainfall = every[i].rainfall;
            for (double at : {rainfall, rainfall + 0.05, rainfall - 0.05})
                QCOMPARE(controlRateAt(ends, at), controlRateAt(every, at));
        }
        // The opposite direction, from rate to rainfall, at the rates of the standard table.
        for (int s = 5; s <= 95; s += 5)
            QCOMPARE(designRainfallAt(ends, s), designRainfallAt(every, s));
    }
};

QTEST_GUILESS_MAIN(TestRainfallSeries)
#include "tst_rainfallseries.moc"
