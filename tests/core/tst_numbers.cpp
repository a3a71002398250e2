#include "core/error.h"
#include "core/messagequote.h"
#include "core/numbers.h"

#include <QTest>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace pluvex;

class TestNumbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("expected");

        const QString point = QStringLiteral(".");
        const QString comma = QStringLiteral(",");
        QTest::newRow("integer") << "12" << point << true << 12.0;
        QTest::newRow("decimal") << "12.5" << point << true << 12.5;
        QTest::newRow("trailing point") << "5." << point << true << 5.0;
        QTest::newRow("leading point") << ".5" << point << true << 0.5;
        QTest::newRow("signs") << "-3.25" << point << true << -3.25;
        QTest::newRow("plus") << "+7" << point << true << 7.0;
        QTest::newRow("blanks around") << "  4.5 " << point << true << 4.5;
        QTest::newRow("exponent") << "1.5e2" << point << true << 150.0;
        QTest::newRow("exponent upper signed") << "25E-1" << point << true << 2.5;
        QTest::newRow("underflow is zero") << "1e-400" << point << true << 0.0;
        QTest::newRow("largest") << "1e308" << point << true << 1e308;
        QTest::newRow("comma locale") << "12,5" << comma << true << 12.5;
        QTest::newRow("point in comma locale") << "12.5" << comma << false << 0.0;
        QTest::newRow("comma in point locale") << "12,5" << point << false << 0.0;
        QTest::newRow("empty") << "" << point << false << 0.0;
        QTest::newRow("blank") << "   " << point << false << 0.0;
        QTest::newRow("lone point") << "." << point << false << 0.0;
        QTest::newRow("lone sign") << "-" << point << false << 0.0;
        QTest::newRow("inf") << "inf" << point << false << 0.0;
        QTest::newRow("nan") << "nan" << point << false << 0.0;
        QTest::newRow("hexadecimal") << "0x1A" << point << false << 0.0;
        QTest::newRow("thousands") << "1,234.5" << point << false << 0.0;
        QTest::newRow("blank inside") << "12 5" << point << false << 0.0;
        QTest::newRow("overflow") << "1e400" << point << false << 0.0;
        QTest::newRow("huge mantissa") << (QString(400, QLatin1Char('9'))) << point << false << 0.0;
        QTest::newRow("exponent without digits") << "1e" << point << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << point << false << 0.0;
        QTest::newRow("letters") << "abc" << point << false << 0.0;
        QTest::newRow("ideographic space") << QStringLiteral("\u30005") << point << false << 0.0;
        QTest::newRow("full-width digit") << QStringLiteral("\uFF15") << point << false << 0.0;
        QTest::newRow("nul inside") << QString::fromUtf8("5\0", 2) << point << false << 0.0;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(bool, valid);
        QFETCH(double, expected);
        const std::optional<double> value = parseNumber(text, separator.at(0));
        QCOMPARE(value.has_value(), valid);
        if (valid)
            QCOMPARE(*value, expected);
    }

    void shortDecimalsAsFromChars()
    {
        // Decimals of up to 15 digits, read without std::from_chars, give its exact result in
        // both text forms; 16 digits and more go through it.
        std::mt19937 engine(20261215);
        std::uniform_int_distribution<int> digitCount(1, 17);
        std::uniform_int_distribution<int> digit(0, 9);
        for (int round = 0; round < 200000; ++round) {
            const int digits = digitCount(engine);
            std::uniform_int_distribution<int> pointAt(0, digits);
            const int point = pointAt(engine);
            std::string text;
            for (int k = 0; k < digits; ++k) {
                if (k == point && k > 0)
                    text += '.';
                text += char('0' + digit(engine));
            }
            double expected = 0;
            std::from_chars(text.data(), text.data() + text.size(), expected);
            const QByteArray bytes = QByteArray::fromStdString(text);
            QCOMPARE(parseNumberUtf8(bytes, QLatin1Char('.')), std::optional<double>(expected));
            QCOMPARE(parseNumber(QString::fromLatin1(bytes), QLatin1Char('.')), std::optional<double>(expected));
        }
    }

    void errorText()
    {
        try {
            toNumber(u"12a", QLatin1Char('.'));
            QFAIL("no error");
        } catch (const Error &error) {
            QCOMPARE(error.message(), QStringLiteral("'12a' is not a valid floating point value"));
        }
        QCOMPARE(notANumberMessage(u"12a", 7), QStringLiteral("第7行：'12a' is not a valid floating point value"));
        QCOMPARE(notANumberMessage(u"12a", 7, 3),
                 QStringLiteral("第7行：'12a' is not a valid floating point value（共3行不是数字）"));
    }

    void quote_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quote");

        const QString hundred = QString(99, QLatin1Char('9')) + QStringLiteral("日");
        QTest::newRow("short") << "12a" << "12a";
        QTest::newRow("100 characters whole") << hundred << hundred;
        QTest::newRow("101 characters cut") << hundred + QLatin1Char('x') << hundred + QStringLiteral("…");
        QTest::newRow("nul and escape") << QString::fromUtf8("5\0\x1B[2J", 6) << "5\\0\\x1B[2J";
        QTest::newRow("delete and format character") << QStringLiteral("1\u007F2\u200B3") << "1\\x7F2\\u200B3";
        QTest::newRow("pair is one character") << QString(99, QLatin1Char('1')) + QStringLiteral("\U0001F327x")
                                               << QString(99, QLatin1Char('1')) + QStringLiteral("\U0001F327…");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << "\\uD800";
        QTest::newRow("escapes count as one character") << QString(100, QChar(0)) + QLatin1Char('x')
                                                        << QStringLiteral("\\0").repeated(100) + QStringLiteral("…");
    }

    void quote()
    {
        QFETCH(QString, text);
        QFETCH(QString, quote);
        QCOMPARE(messageQuote(text), quote);
        QCOMPARE(notANumberMessage(text), QStringLiteral("'%1' is not a valid floating point value").arg(quote));
    }

    void fixed_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");

        QTest::newRow("half away 42.125") << 42.125 << 2 << "42.13";
        QTest::newRow("binary below half 12.345") << 12.345 << 2 << "12.35";
        QTest::newRow("1.005") << 1.005 << 2 << "1.01";
        QTest::newRow("negative half") << -2.675 << 2 << "-2.68";
        QTest::newRow("rounds to negative zero") << -0.004 << 2 << "0.00";
        QTest::newRow("zero") << 0.0 << 2 << "0.00";
        QTest::newRow("padding") << 38.1 << 2 << "38.10";
        QTest::newRow("carry") << 99.995 << 2 << "100.00";
        QTest::newRow("small") << 0.005 << 2 << "0.01";
        QTest::newRow("tiny") << 1e-9 << 2 << "0.00";
        QTest::newRow("large") << 123456789.125 << 2 << "123456789.13";
        QTest::newRow("huge") << 1e20 << 2 << "100000000000000000000.00";
        QTest::newRow("no decimals") << 2.5 << 0 << "3";
        QTest::newRow("third") << 100.0 / 3.0 << 2 << "33.33";
        QTest::newRow("42.44444") << 44.444 << 2 << "44.44";
    }

    void fixed()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(formatFixed(value, decimals, QLatin1Char('.')), expected);
    }

    void patterns_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");

        QTest::newRow("rate") << 78.456 << "0.00%" << "78.46%";
        QTest::newRow("rate zero") << 0.0 << "0.00%" << "0.00%";
        QTest::newRow("progress dots dropped") << 44.444 << QStringLiteral("-逐日计算已经完成0.00%......")
                                               << QStringLiteral("-逐日计算已经完成44.44%");
        QTest::newRow("progress start") << 0.0 << QStringLiteral("-计算已完成0.00%......") << QStringLiteral("-计算已完成0.00%");
        QTest::newRow("report pieces") << 37.5 << QStringLiteral("-已完成进度0.00%") << QStringLiteral("-已完成进度37.50%");
        QTest::newRow("plain") << -3.456 << "0.00" << "-3.46";
    }

    void patterns()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(formatPattern(value, pattern, QLatin1Char('.')), expected);
    }

    void commaSeparator()
    {
        QCOMPARE(formatRate(85.0, QLatin1Char(',')), QStringLiteral("85,00%"));
        QCOMPARE(formatGeneral(2.5, QLatin1Char(',')), QStringLiteral("2,5"));
    }

    void general_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("whole") << 30.0 << "30";
        QTest::newRow("decimal") << 25.4 << "25.4";
        QTest::newRow("from 2.50") << 2.50 << "2.5";
        QTest::newRow("sum") << 1234.5 << "1234.5";
        QTest::newRow("fifteen digits") << 0.1 + 0.2 << "0.3";
        QTest::newRow("large whole") << 123456789012345.0 << "123456789012345";
        QTest::newRow("1e15") << 1e15 << "1E15";
        QTest::newRow("small") << 0.0001 << "0.0001";
        QTest::newRow("smaller") << 0.000015 << "1.5E-5";
        QTest::newRow("negative") << -7.25 << "-7.25";
        QTest::newRow("zero") << 0.0 << "0";
    }

    void general()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(formatGeneral(value, QLatin1Char('.')), expected);
    }

    void integers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("expected");

        QTest::newRow("preset") << "2000" << true << 2000;
        QTest::newRow("leading blanks") << "  500" << true << 500;
        QTest::newRow("signed") << "-12" << true << -12;
        QTest::newRow("dollar hex") << "$1F" << true << 31;
        QTest::newRow("0x hex") << "0x10" << true << 16;
        QTest::newRow("max") << "2147483647" << true << 2147483647;
        QTest::newRow("beyond 32 bits") << "2147483648" << false << 0;
        QTest::newRow("min") << "-2147483648" << true << std::numeric_limits<int>::min();
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("fraction") << "12.5" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("trailing blank") << "12 " << false << 0;
        QTest::newRow("hex without digits") << "$" << false << 0;
    }

    void integers()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, expected);
        const std::optional<qint32> value = parseInteger(text);
        QCOMPARE(value.has_value(), valid);
        if (valid)
            QCOMPARE(*value, expected);
    }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
