/*
 * Runs the list-based rainfall calculation against a slow, plain version of the same rules and
 * expects equal results. Random day lines go two ways: through referenceRun, which works on texts,
 * and through a parsed list, the rate calculation and the CSV and table writers; the final texts
 * and bytes must be identical. Other tests cover how entries are stored and joined, how bytes fed
 * singly are decoded and how rates are rounded. Qt Test pairs a "_data" function with the test of
 * the same name and runs that test once per row, so columns and fetches must agree in name and
 * type.
 */
#include "core/calculation.h"
#include "core/csv.h"
#include "core/inputfile.h"
#include "core/numbers.h"
#include "core/platform.h"
#include "core/rainfalllist.h"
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
    QByteArray allDataCsv;
    // The header, then "rainfall,s%" for those rates from 5 to 95 that have a rainfall. A rate
    // without one leaves no row, so a row's position alone does not tell its rate.
    QStringList standardTable;
};

// Tries an exact hit, then the two ends, then the inside. An empty curve gives nothing, and so
// does one whose rates are all equal and miss s. Points must come in ascending rainfall, as
// referenceRun appends them.
std::optional<double> referenceDesignRainfall(const QList<std::pair<double, QString>> &curve, int s, QChar separator)
{
    const qsizetype n = curve.size();
    // Dereferenced unchecked: the rate texts must be numbers with this separator, their percent
    // sign already cut off.
    const auto rate = [&](qsizetype i) { return *parseNumber(curve.at(i).second, separator); };
    for (qsizetype i = 0; i < n; ++i) {
        // The hit is decided on text, so 5 with a comma looks for "5,00". Where several days share
        // that rate, the first one, with the smallest rainfall, is returned.
        if (curve.at(i).second == QString::number(s) + separator + QStringLiteral("00"))
            return curve.at(i).first;
    }
    if (n == 0)
        return std::nullopt;
    // Beyond the last point the line is extended from the nearest earlier point with a different
    // rate; passing over equal rates keeps the divisor from being zero. With 10 at 50 % and 11 at
    // 60 %, s = 70 gives 10 + (-1 × 20) / (-10) = 12.
    if (s > rate(n - 1)) {
        for (qsizetype b = n - 2; b >= 0; --b) {
            if (rate(b) != rate(n - 1))
                return curve.at(b).first + (curve.at(b).first - curve.at(n - 1).first) * (s - rate(b)) / (rate(b) - rate(n - 1));
        }
        return std::nullopt;
    }
    // The same at the lower end: with 4 at 20 % and 5 at 30 %, s = 10 gives 4 - 10 × 1 / 10 = 3.
    if (s < rate(0)) {
        for (qsizetype b = 1; b < n; ++b) {
            if (rate(b) != rate(0))
                return curve.at(0).first - (rate(0) - s) * (curve.at(b).first - curve.at(0).first) / (rate(b) - rate(0));
        }
        return std::nullopt;
    }
    // Strict bounds on both sides mean a pair with equal rates can't enclose s, so the division is
    // by a positive number.
    for (qsizetype b = 0; b + 1 < n; ++b) {
        if (rate(b) < s && s < rate(b + 1))
            return curve.at(b).first + (s - rate(b)) * (curve.at(b + 1).first - curve.at(b).first) / (rate(b + 1) - rate(b));
    }
    return std::nullopt;
}

// A day's rate is the rain held if no day could give more than x: smaller days count in full, the
// others count x. For days 2, 4, 4 and 10, total 20, x = 4 gives (2 + 4 × 3) × 100 / 20 = 70 %,
// and x = 10 gives 100 %.
Reference referenceRun(const QStringList &lines, quint8 unit, QChar separator)
{
    QList<std::pair<double, QString>> days; // value, name
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        const QString name = trimmed.section(QLatin1Char('='), 0, 0);
        const double value = *parseNumber(name, separator);
        // Strictly greater: a day exactly at the threshold is dropped too.
        if (value > discardThreshold(unit))
            days.append({value, name});
    }
    // Stability matters because equal values may be written differently: "5" and "5.0" must stay
    // in file order for the line-by-line comparison.
    std::stable_sort(days.begin(), days.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // Summed after the sort, smallest first. The order of additions can change the last bits of a
    // floating-point sum.
    double total = 0;
    for (const auto &day : days)
        total += day.first;

    Reference reference;
    QString csv = csvHeader(unit) + QStringLiteral("\r\n");
    QList<std::pair<double, QString>> curve; // rainfall, rate text without "%"
    for (const auto &[x, name] : days) {
        double below = 0;
        qsizetype atLeast = 0;
        for (const auto &day : days) {
            if (day.first < x)
                below += day.first;
            else
                ++atLeast;
        }
        const QString rate = formatRate((below + x * double(atLeast)) * 100 / total, separator);
        reference.lines.append(name + QLatin1Char('=') + rate);
        csv += name + QLatin1Char(',') + rate + QStringLiteral("\r\n");
        // The curve keeps the rounded rate text, not the exact rate, so design rainfalls are
        // interpolated between two-decimal rates.
        curve.append({x, rate.chopped(1)});
    }
    reference.allDataCsv = encodeAnsi(csv);
    reference.standardTable.append(csvHeader(unit));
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
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> pick(0, 99);
    // Values for the other unit are ten times as large, so both units get a similar spread around
    // their thresholds.
    const double scale = unit == RainUnitMillimetre ? 1.0 : 10.0;
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        const int form = pick(engine);
        // Forms below 40 give small days, 0 to 3.96 before scaling; the rest are products that
        // reach 99 × 99 / 40, about 245.
        const double value = (form < 40 ? pick(engine) / 25.0 : pick(engine) * pick(engine) / 40.0) * scale;
        QString text = QString::number(value, 'f', form % 3);
        if (form % 7 == 0)
            text = QStringLiteral(" \t") + text + QLatin1Char(' ');
        if (form == 11)
            text = QLatin1Char('+') + text;
        // Written ten times too large and then scaled back by the exponent: 2.4 becomes "24.0e-1",
        // still 2.4.
        if (form == 13)
            text = QString::number(value * 10, 'f', 1) + QStringLiteral("e-1");
        // Comes after the forms above, so that the exponent form gets the separator as well:
        // "24,0e-1".
        text.replace(QLatin1Char('.'), separator);
        lines.append(text);
        // An extra empty line, which must not become an entry; the list can therefore be longer
        // than count.
        if (form == 17)
            lines.append(QString());
    }
    return lines;
}

} // namespace

class TestRainfallList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entries_data()
    {
        QTest::addColumn<RainfallList>("list");
        QTest::addColumn<QStringList>("lines");

        // The name ends at the first equals sign when lines are read back, but a name given with
        // one keeps it: "5=x" with "0.00" reads "5=x=0.00". An entry without a value still shows
        // its sign, as "6=".
        RainfallList appended;
        appended.append(QStringLiteral("12.5"), QStringLiteral("0.00"));
        appended.append(QStringLiteral("3"), QStringLiteral("7%"));
        appended.append(QStringLiteral("4=a=b"));
        appended.append(QStringLiteral("5=x"), QStringLiteral("0.00"));
        appended.append(QStringLiteral("6"));
        QTest::newRow("appended") << appended << QStringList{"12.5=0.00", "3=7%", "4=a=b", "5=x=0.00", "6="};

        // Mixes CR LF, lone CR and lone LF. Blank lines and the line holding just a control
        // character yield no entry, and surrounding blanks are cut.
        QTest::newRow("lines of a file")
            << RainfallList::fromUtf8Lines(QByteArray(" 1\r\n\r\n2\r3\n\t4=x \n日\n\x01"))
            << QStringList{"1=0.00", "2=0.00", "3=0.00", "4=x=0.00", "日=0.00"};

        // Setting a value or rate replaces the value the file line got, including the text after
        // its equals sign. Rates are whole hundredths of a percent: 7846 reads "78,46%" and 5
        // reads "0,05%".
        RainfallList replaced = RainfallList::fromUtf8Lines(QByteArray("1=x\n2\n3=y"));
        replaced.setValue(0, QStringLiteral("v"));
        replaced.setRateSeparator(QLatin1Char(','));
        replaced.setRate(2, 7846);
        replaced.setRate(1, 5);
        QTest::newRow("values replaced") << replaced << QStringList{"1=v", "2=0,05%", "3=78,46%"};

        // Picking follows the order of the indices asked for, 2 before 0. Appended entries keep
        // their own values: "8=z" stays at "0.00" although the receiving list was made with "0".
        RainfallList joined(QStringLiteral("0"));
        joined.append(QStringLiteral("9"), QStringLiteral("0"));
        joined.appendAll(replaced.picked({2, 0}));
        joined.appendAll(RainfallList::fromUtf8Lines(QByteArray("8=z")));
        QTest::newRow("joined and picked") << joined << QStringList{"9=0", "3=78,46%", "1=v", "8=z=0.00"};
    }

    void entries()
    {
        QFETCH(RainfallList, list);
        QFETCH(QStringList, lines);
        QCOMPARE(list.lines(), lines);
        QCOMPARE(list.count(), lines.size());
    }

    // The reader, fed one byte at a time, gives the entries of the whole text decoded at once.
    void readerMatchesDecodedLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("encoding");
        QTest::newRow("ascii, every line end") << QByteArray(" 1.5\r\n\r\n2\r3\n\t4=x \n\x01\n5") << QByteArray("UTF-8");
        QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF" "12\n\xE6\x97\xA5\n") << QByteArray("UTF-8");
        QTest::newRow("utf-8 mark in the middle") << QByteArray("1\n\xEF\xBB\xBF" "2\n") << QByteArray("UTF-8");
        // The explicit length is needed because the bytes contain NULs, at which a plain literal
        // would end. Literals are split so that an escape does not swallow the digit after it.
        QTest::newRow("utf-16 le") << QByteArray("\xFF\xFE" "1\0\n\0" "2\0\r\0", 10) << QByteArray("UTF-16LE");
        QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF\0" "1\0\n\0" "2\x4E\x2D", 10) << QByteArray("UTF-16BE");
        QTest::newRow("gbk") << QByteArray("\xC8\xD5 12\n3\n") << QByteArray("GBK");
        // This row and the next two hold byte sequences that look like UTF-8 but are not valid in
        // it, so the reader has to fall back to GBK.
        QTest::newRow("overlong utf-8") << QByteArray("\xC0\xAF" "1\n2") << QByteArray("GBK");
        QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80\n2") << QByteArray("GBK");
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80\n2") << QByteArray("GBK");
        QTest::newRow("nul inside") << QByteArray("1\0" "2\n3", 5) << QByteArray("UTF-8");
    }

    void readerMatchesDecodedLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, encoding);
        RainfallReader reader;
        // Single bytes split multi-byte characters, byte order marks and CR LF pairs between
        // calls, so the reader must carry its state from one feed to the next.
        for (const char &byte : std::as_const(bytes))
            reader.feed(QByteArrayView(&byte, 1));
        QStringDecoder decoder(encoding.constData());
        QVERIFY(decoder.isValid());
        const QByteArray decoded = decoder.decode(bytes).operator QString().toUtf8();
        QCOMPARE(reader.finish().lines(), RainfallList::fromUtf8Lines(decoded).lines());
    }

    void rateHundredthsMatchRateTexts()
    {
        std::mt19937_64 engine(7);
        std::uniform_real_distribution<double> rate(0.0, 100.0);
        // Chosen near rounding limits: 42.125 is an exact binary tie, while 0.005 and 99.995 are
        // stored slightly off theirs. The last value lies just above 100.
        QList<double> rates{0.0, 0.005, 0.015, 42.125, 99.995, 100.0, 100.00000000001};
        // Even rounds are cut to three decimals, so that many end in a 5 and sit next to a
        // rounding limit, such as 12.345.
        for (int i = 0; i < 20000; ++i)
            rates.append(i % 2 ? rate(engine) : std::round(rate(engine) * 1000) / 1000);
        for (double r : rates) {
            for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')})
                QCOMPARE(formatRateHundredths(*rateHundredths(r), separator), formatRate(r, separator));
        }
    }

    // Sizes around the 200-entry progress steps, both units, both separators: the compact
    // lists give the texts, files and table of the straightforward run byte for byte.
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
        // The seed depends on the row alone, so a failing row meets the same lines when it is run
        // again.
        const QStringList lines = randomLines(count, quint8(unit), point, unsigned(count * 4 + unit * 2) + point.unicode());
        const Reference reference = referenceRun(lines, quint8(unit), point);

        const RainfallList raw = RainfallList::fromUtf8Lines(lines.join(QLatin1Char('\n')).toUtf8());
        RainfallList data;
        SilentListener listener;
        QCOMPARE(calculateRates(raw, data, quint8(unit), point, listener), CalculationOutcome::Completed);
        QCOMPARE(data.lines(), reference.lines);
        QCOMPARE(allDataCsv(data, quint8(unit)), reference.allDataCsv);
        QCOMPARE(makeStandardTable(data, quint8(unit), point), reference.standardTable);
        // The same list as plain texts takes the general path to the same table.
        RainfallList texts;
        for (const QString &line : data.lines())
            texts.append(line);
        QCOMPARE(makeStandardTable(texts, quint8(unit), point), reference.standardTable);
        QCOMPARE(allDataCsv(texts, quint8(unit)), reference.allDataCsv);
        // Read-offs of rates at every rainfall of the data and between them.
        const std::vector<RatePoint> ends = *readRateCurve(data, point);
        // Built from the plain texts, so this compares curves read from two different forms of the
        // same entries.
        const std::vector<RatePoint> every = *readRateCurve(texts, point);
        for (qsizetype i = 0; i < data.count(); i += 3) {
            const double rainfall = *data.number(i, point);
            for (double at : {rainfall, rainfall + 0.05, rainfall - 0.05})
                QCOMPARE(controlRateAt(ends, at), controlRateAt(every, at));
        }
    }
};

QTEST_GUILESS_MAIN(TestRainfallList)
#include "tst_rainfalllist.moc"
