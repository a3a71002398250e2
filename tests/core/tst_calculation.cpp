#include "core/calculation.h"
#include "core/error.h"
#include "core/inputfile.h"
#include "core/numbers.h"
#include "core/rainunit.h"

#include <QTest>

#include <random>

using namespace pluvex;

namespace {

// Records what the calculation reports and stops when told to.
class RecordingListener : public CalculationListener
{
public:
    QStringList lines;
    int steps = 0;
    QList<RateTerms> terms;
    QStringList stages;
    int stopAfterPolls = -1; // -1: never stop
    mutable int polls = 0;

    void log(const QString &line, bool overwrite) override
    {
        if (overwrite && !lines.isEmpty())
            lines.last() = line;
        else
            lines.append(line);
    }
    void step() override { ++steps; }
    bool stopRequested() const override { return stopAfterPolls >= 0 && polls++ >= stopAfterPolls; }
    void filtered() override { stages.append(QStringLiteral("filtered")); }
    void filterLogged() override { stages.append(QStringLiteral("filterLogged")); }
    void sorted() override { stages.append(QStringLiteral("sorted")); }
    void sortLogged() override { stages.append(QStringLiteral("sortLogged")); }
    void rated(const RateTerms &t) override { terms.append(t); }
    void ratesLogged() override { stages.append(QStringLiteral("ratesLogged")); }
};

RainfallSeries rawList(const QStringList &names)
{
    RainfallSeries series;
    for (const QString &name : names)
        series.append(name);
    return series;
}

// The straightforward rule, one full pass over all values per distinct value: below sums the
// smaller values in list order, above counts X once for every value >= X.
QStringList referenceRates(const QStringList &sortedNames)
{
    QList<double> values;
    for (const QString &name : sortedNames)
        values.append(toNumber(name, QLatin1Char('.')));
    double total = 0;
    for (double v : values)
        total += v;
    QStringList texts;
    double previous = 0;
    QString rate;
    for (double x : values) {
        if (x != previous) {
            previous = x;
            double below = 0;
            qsizetype atLeast = 0;
            for (double v : values) {
                if (v < x)
                    below += v;
                else
                    ++atLeast;
            }
            rate = formatRate((below + x * double(atLeast)) * 100 / total, QLatin1Char('.'));
        }
        texts.append(rate);
    }
    return texts;
}

QStringList values(const CalculationResult &result, QChar separator = QLatin1Char('.'))
{
    QStringList texts;
    for (qsizetype row = 0; row < result.count(); ++row)
        texts.append(valueText(result, row, separator));
    return texts;
}

} // namespace

class TestCalculation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rates_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("rates");

        QTest::newRow("worked example")
            << QStringList{"30", "3", "20", "4", "15", "5", "12", "6", "10", "8"} << 0
            << QStringList{"3", "4", "5", "6", "8", "10", "12", "15", "20", "30"}
            << QStringList{"26.55%", "34.51%", "41.59%", "47.79%", "58.41%", "67.26%", "74.34%", "82.30%", "91.15%", "100.00%"};
        QTest::newRow("duplicates count in full")
            << QStringList{"5", "3", "8", "5"} << 0 << QStringList{"3", "5", "5", "8"}
            << QStringList{"57.14%", "85.71%", "85.71%", "100.00%"};
        QTest::newRow("threshold in millimetres")
            << QStringList{"2", "2.01", "1", "-4", "0"} << 0 << QStringList{"2.01"} << QStringList{"100.00%"};
        QTest::newRow("threshold in tenths")
            << QStringList{"20", "21", "19", "200"} << 1 << QStringList{"21", "200"} << QStringList{"19.00%", "100.00%"};
        QTest::newRow("5 and 5.0 are one value")
            << QStringList{"5.0", "3", "5"} << 0 << QStringList{"3", "5.0", "5"} << QStringList{"69.23%", "100.00%", "100.00%"};
        QTest::newRow("all equal") << QStringList{"7", "7", "7"} << 0 << QStringList{"7", "7", "7"}
                                   << QStringList{"100.00%", "100.00%", "100.00%"};
        QTest::newRow("all removed") << QStringList{"1", "2", "0.5"} << 0 << QStringList{} << QStringList{};

        // Enough equal values, each written its own way, that an unstable sort would reorder
        // them (small ranges are sorted stably by insertion anyway).
        QStringList threes;
        QStringList fives;
        QStringList mixed;
        for (int zeros = 0; zeros < 45; ++zeros) {
            const QString fraction = zeros == 0 ? QString() : '.' + QString(zeros, '0');
            fives.append('5' + fraction);
            threes.append('3' + fraction);
            mixed << fives.last() << threes.last();
        }
        QTest::newRow("equal values keep their order")
            << mixed << 0 << threes + fives << QStringList(45, "75.00%") + QStringList(45, "100.00%");
        QTest::newRow("empty") << QStringList{} << 0 << QStringList{} << QStringList{};
    }

    void rates()
    {
        QFETCH(QStringList, input);
        QFETCH(int, unit);
        QFETCH(QStringList, names);
        QFETCH(QStringList, rates);

        CalculationResult data;
        RecordingListener listener;
        QCOMPARE(calculateRates(rawList(input), data, quint8(unit), QLatin1Char('.'), listener),
                 CalculationOutcome::Completed);
        QCOMPARE(data.names(), names);
        QCOMPARE(values(data), rates);
    }

    void sortIsExact()
    {
        // 3.006 and 3.000 are less than 0.01 apart but not equal: the order is by exact value.
        CalculationResult data;
        RecordingListener listener;
        calculateRates(rawList({"3.012", "3.006", "3.000", "3.0", "3"}), data, 0, QLatin1Char('.'), listener);
        QCOMPARE(data.names(), (QStringList{"3.000", "3.0", "3", "3.006", "3.012"}));
    }

    void loggingAndStages()
    {
        CalculationResult data;
        RecordingListener listener;
        QStringList input;
        for (int i = 0; i < 450; ++i)
            input.append(QString::number(3 + i));
        calculateRates(rawList(input), data, 0, QLatin1Char('.'), listener);
        QCOMPARE(listener.lines, (QStringList{
                                   QStringLiteral("√共有450条数据"),
                                   QStringLiteral("-去掉降雨量小于等于2mm的数据......"),
                                   QStringLiteral("√完成，降雨量大于2mm的数据有450条"),
                                   QStringLiteral("-正在排序......"),
                                   QStringLiteral("√排序完成"),
                                   QStringLiteral("-正在计算大于2mm日降雨量总和......"),
                                   QStringLiteral("√总和计算完成，大于2mm日降雨量总和=102375"),
                                   QStringLiteral("-开始逐日计算年径流总量控制率......"),
                                   QStringLiteral("-逐日计算已经完成100.00%"),
                                   QStringLiteral("√逐日计算年净流控制总量完成"),
                               }));
        // filter, sort, total, then entries 0, 200 and 400.
        QCOMPARE(listener.steps, 6);
        QCOMPARE(listener.stages, (QStringList{"filtered", "filterLogged", "sorted", "sortLogged", "ratesLogged"}));
        QCOMPARE(listener.terms.size(), 450);
    }

    void progressOverwrites()
    {
        // The running line reads 0.00%, 44.44%, 88.89% before its final 100.00%.
        class Overwrites : public RecordingListener
        {
        public:
            QStringList overwritten;
            void log(const QString &line, bool overwrite) override
            {
                if (overwrite)
                    overwritten.append(line);
                RecordingListener::log(line, overwrite);
            }
        } listener;
        QStringList input;
        for (int i = 0; i < 450; ++i)
            input.append(QString::number(3 + i % 7));
        CalculationResult data;
        calculateRates(rawList(input), data, 0, QLatin1Char('.'), listener);
        QCOMPARE(listener.overwritten,
                 (QStringList{QStringLiteral("-逐日计算已经完成0.00%"), QStringLiteral("-逐日计算已经完成44.44%"),
                              QStringLiteral("-逐日计算已经完成88.89%"), QStringLiteral("-逐日计算已经完成100.00%")}));
    }

    void formulaTerms()
    {
        CalculationResult data;
        RecordingListener listener;
        calculateRates(rawList({"3", "5", "5", "8"}), data, 0, QLatin1Char('.'), listener);
        QCOMPARE(listener.terms.size(), 4);
        const RateTerms &second = listener.terms.at(1);
        QCOMPARE(second.value, 5.0);
        QCOMPARE(second.below, 3.0);
        QCOMPARE(second.above, 15.0);
        QCOMPARE(second.total, 21.0);
        // The duplicate repeats the numbers of its predecessor under its own index.
        QCOMPARE(listener.terms.at(2).index, 2);
        QCOMPARE(listener.terms.at(2).above, 15.0);
    }

    void stop_data()
    {
        QTest::addColumn<int>("stopAfterPolls");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("before the loop") << 0 << QStringList{"0.00", "0.00", "0.00", "0.00"};
        QTest::newRow("at the second distinct value") << 1 << QStringList{"57.14%", "0.00", "0.00", "0.00"};
        QTest::newRow("at the last value") << 2 << QStringList{"57.14%", "85.71%", "85.71%", "0.00"};
    }

    void stop()
    {
        QFETCH(int, stopAfterPolls);
        QFETCH(QStringList, expected);
        CalculationResult data;
        RecordingListener listener;
        listener.stopAfterPolls = stopAfterPolls;
        QCOMPARE(calculateRates(rawList({"8", "5", "3", "5"}), data, 0, QLatin1Char('.'), listener),
                 CalculationOutcome::Stopped);
        QCOMPARE(values(data), expected);
        QCOMPARE(listener.lines.last(), QStringLiteral("-逐日计算已经完成100.00%"));
        QVERIFY(!listener.stages.contains(QStringLiteral("ratesLogged")));
    }

    void notANumber()
    {
        // The filter runs from the last entry to the first, so the small days after the last
        // bad text are already gone; the message names the first bad text and the count.
        CalculationResult data;
        RecordingListener listener;
        try {
            calculateRates(rawList({"5", "x", "3", "y", "1", "7", "2"}), data, 0, QLatin1Char('.'), listener);
            QFAIL("no error");
        } catch (const Error &error) {
            QCOMPARE(error.message(), QStringLiteral("'x' is not a valid floating point value（共2条不是数字）"));
        }
        QCOMPARE(data.names(), (QStringList{"5", "x", "3", "y", "7"}));
        QVERIFY(listener.stages.isEmpty());
    }

    void notANumberNamesItsFileLine()
    {
        // A megabyte line: the message gives the line's number and its first 100 characters.
        CalculationResult data;
        SilentListener listener;
        const QByteArray file = "5\n\n" + QByteArray(1 << 20, 'x') + "\n3\n";
        try {
            calculateRates(rawListFromBytes(file), data, 0, QLatin1Char('.'), listener);
            QFAIL("no error");
        } catch (const Error &error) {
            QCOMPARE(error.message(), QStringLiteral("第3行：'%1…' is not a valid floating point value")
                                          .arg(QString(100, QLatin1Char('x'))));
        }
    }

    void decimalCommaLocale()
    {
        CalculationResult data;
        RecordingListener listener;
        calculateRates(rawList({"3,5", "4"}), data, 0, QLatin1Char(','), listener);
        QCOMPARE(values(data, QLatin1Char(',')), (QStringList{"93,33%", "100,00%"}));
    }

    void tooLarge_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::newRow("rate overflows") << QStringList{"1e308"};
        QTest::newRow("total overflows") << QStringList{"1.5e308", "1.5e308"};
    }

    void tooLarge()
    {
        QFETCH(QStringList, input);
        CalculationResult data;
        RecordingListener listener;
        try {
            calculateRates(rawList(input), data, 0, QLatin1Char('.'), listener);
            QFAIL("no error");
        } catch (const Error &error) {
            QCOMPARE(error.message(), QStringLiteral("降雨量数值过大，无法计算"));
        }
    }

    void matchesStraightforwardLoop_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("distinct");
        QTest::addColumn<int>("decimals");
        QTest::newRow("many duplicates") << 3000 << 300 << 1;
        QTest::newRow("few duplicates") << 2000 << 1000000 << 3;
        QTest::newRow("whole tenths") << 3000 << 2000 << 0;
    }

    void matchesStraightforwardLoop()
    {
        QFETCH(int, count);
        QFETCH(int, distinct);
        QFETCH(int, decimals);
        std::mt19937 engine(uint(count + distinct));
        std::uniform_int_distribution<int> draw(0, distinct);
        QStringList input;
        for (int i = 0; i < count; ++i)
            input.append(QString::number(double(draw(engine)) / std::pow(10.0, decimals) * 1.7 + 0.5, 'f', decimals));
        CalculationResult data;
        RecordingListener listener;
        calculateRates(rawList(input), data, 0, QLatin1Char('.'), listener);
        QCOMPARE(values(data), referenceRates(data.names()));
    }
};

QTEST_GUILESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
