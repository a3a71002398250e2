#include "core/error.h"
#include "core/inputfile.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace pluvex;

class TestInputFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encodingsAndLineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        const QString text = QStringLiteral("12.5\r\n3\n\n  4.5\t\r7");
        QTest::newRow("ascii mixed line ends") << text.toLatin1();
        QTest::newRow("final line end") << (text + QStringLiteral("\r\n")).toLatin1();
        QTest::newRow("utf-8 mark") << QByteArray("\xEF\xBB\xBF" + text.toUtf8());
        QStringEncoder le(QStringConverter::Utf16LE);
        QStringEncoder be(QStringConverter::Utf16BE);
        QTest::newRow("utf-16 le") << QByteArray("\xFF\xFE" + QByteArray(le.encode(text)));
        QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF" + QByteArray(be.encode(text)));
    }

    void encodingsAndLineEnds()
    {
        QFETCH(QByteArray, bytes);
        const RainfallList list = rawListFromLines(decodeRainfallText(bytes));
        QCOMPARE(list.lines(), (QStringList{"12.5=0.00", "3=0.00", "4.5=0.00", "7=0.00"}));
    }

    void lines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("empty") << QByteArray() << QStringList{};
        QTest::newRow("one line end") << QByteArray("\n") << QStringList{""};
        QTest::newRow("cr lf counts once") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("lf cr counts twice") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("gbk without mark") << QByteArray("\xC8\xD5") << QStringList{QStringLiteral("日")};
        QTest::newRow("utf-8 without mark") << QByteArray("\xE6\x97\xA5") << QStringList{QStringLiteral("日")};
        QTest::newRow("odd utf-16 byte") << QByteArray("\xFF\xFE" "5\0" "\x36", 5) << QStringList{QStringLiteral("5\uFFFD")};
    }

    void lines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(decodeRainfallText(bytes), lines);
    }

    void trimming()
    {
        const QStringList lines{QStringLiteral("  12.5\t"), QStringLiteral("\u300012\u3000"), QStringLiteral("12=5"),
                                QStringLiteral(" \t\x01 "), QString::fromUtf8("7\0", 2)};
        const RainfallList list = rawListFromLines(lines);
        QCOMPARE(list.lines(), (QStringList{QStringLiteral("12.5=0.00"), QStringLiteral("\u300012\u3000=0.00"),
                                            QStringLiteral("12=5=0.00"), QStringLiteral("7=0.00")}));
        QCOMPARE(list.name(2), QStringLiteral("12"));
        QCOMPARE(list.value(2), QStringLiteral("5=0.00"));
    }

    void invalidUtf8AfterMark()
    {
        try {
            decodeRainfallText(QByteArray("\xEF\xBB\xBF" "5\n\xFF\xFE"));
            QFAIL("no error");
        } catch (const Error &error) {
            QCOMPARE(error.message(), QStringLiteral("No mapping for the Unicode character exists in the target multi-byte code page"));
        }
    }

    // Bytes without a mark that are no UTF-8 read as GBK, whatever they hold: the file loads,
    // and its lines end only where a CR or LF byte stands.
    void binaryIsNeverRefused()
    {
        QByteArray bytes;
        for (int i = 0; i < 4096; ++i)
            bytes += char((i * 7919) & 0xFF);
        const qsizetype lineEnds = bytes.count('\r') + bytes.count('\n');
        QVERIFY(lineEnds > 0);
        QStringList lines;
        QVERIFY_THROWS_NO_EXCEPTION(lines = decodeRainfallText(bytes));
        QVERIFY(lines.size() > 1);
        QVERIFY(lines.size() <= lineEnds + 1);
        for (const QString &line : std::as_const(lines))
            QVERIFY(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
    }

    void missingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing.txt"));
        try {
            readRainfallFile(path);
            QFAIL("no error");
        } catch (const Error &error) {
            QVERIFY(error.message().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(path)));
        }
    }
};

QTEST_GUILESS_MAIN(TestInputFile)
#include "tst_inputfile.moc"
