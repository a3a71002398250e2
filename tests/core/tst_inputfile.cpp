/*
 * Feeds byte sequences to the rainfall reader and compares the entries it makes of them, from
 * encoding and line ends to overlong lines, broken characters and files that cannot be opened.
 * Input goes in whole, in pieces of chosen size through RainfallReader, or from a file on disk. A
 * reader takes its pieces in order and gives its list at the end, so results must not depend on
 * where the pieces were cut. Expected names are the trimmed line texts, and the value of a plain
 * line is "0.00" until a rate is known.
 */
#include "core/error.h"
#include "core/inputfile.h"
#include "core/rainfallreader.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace pluvex;

namespace {

// The raw list of bytes fed to the reader in pieces of `pieceSize` bytes.
RainfallSeries readInPieces(const QByteArray &bytes, qsizetype pieceSize)
{
    // A new reader for each call, because it carries the undecided encoding and the unfinished
    // line from one piece to the next. Empty input feeds nothing and goes straight to finish.
    RainfallReader reader;
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
        reader.feed(QByteArrayView(bytes).sliced(at, std::min(pieceSize, bytes.size() - at)));
    return reader.finish();
}

// Gives the code units without a byte order mark, as the encoder writes none by default. Cases
// that need a mark put it in front themselves.
QByteArray utf16(QStringConverter::Encoding encoding, const QString &text)
{
    QStringEncoder encoder(encoding);
    return encoder.encode(text);
}

} // namespace

class TestInputFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encodingsAndLineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        // Long enough that the first kilobyte is seen whole before the encoding is decided.
        const QString text = QStringLiteral("12.5\r\n3\n\n  4.5\t\r7\r\n") + QString(600, QLatin1Char('\n')) + "8";
        QTest::newRow("ascii mixed line ends") << text.toLatin1();
        QTest::newRow("final line end") << (text + QStringLiteral("\r\n")).toLatin1();
        QTest::newRow("utf-8 mark") << QByteArray("\xEF\xBB\xBF" + text.toUtf8());
        QTest::newRow("utf-16 le") << QByteArray("\xFF\xFE" + utf16(QStringConverter::Utf16LE, text));
        QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF" + utf16(QStringConverter::Utf16BE, text));
        QTest::newRow("utf-16 le without mark") << utf16(QStringConverter::Utf16LE, text);
        QTest::newRow("utf-16 be without mark") << utf16(QStringConverter::Utf16BE, text);
        // Only 32 bytes, so the encoding has to be decided when the input ends and not once a
        // kilobyte is there.
        QTest::newRow("short utf-16 le without mark") << utf16(QStringConverter::Utf16LE, "12.5\r\n3\n\n4.5\r7\n8");
    }

    void encodingsAndLineEnds()
    {
        // Every piece size gives the same list: a CR LF, a UTF-16 unit or a mark split between
        // pieces counts as it does in one piece.
        QFETCH(QByteArray, bytes);
        // One byte at a time splits every pair, three bytes split two-byte units at every other
        // cut, and 1023 ends the first piece one byte short of a kilobyte. The first size is
        // larger than the input and gives it whole.
        for (const qsizetype pieceSize : {bytes.size() + 1, qsizetype(1), qsizetype(3), qsizetype(1023)}) {
            const RainfallSeries list = readInPieces(bytes, pieceSize);
            QCOMPARE(list.lines(), (QStringList{"12.5=0.00", "3=0.00", "4.5=0.00", "7=0.00", "8=0.00"}));
        }
    }

    void entries_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("empty") << QByteArray() << QStringList{};
        // Control characters such as \x01 are trimmed like blanks, so a line holding nothing else
        // makes no entry.
        QTest::newRow("blank lines") << QByteArray(" \n\t\r\n\x01") << QStringList{};
        QTest::newRow("lf cr are two line ends") << QByteArray("a\n\rb") << QStringList{"a", "b"};
        // The length is given because the literal holds a NUL that would end it early. The NUL
        // after the 7 is trimmed, but the ideographic spaces around 12 belong to the text and
        // stay.
        QTest::newRow("trimming") << QByteArray("  12.5\t\n" "\xE3\x80\x80" "12\xE3\x80\x80\n7\0\n", 20)
                                  << QStringList{"12.5", QStringLiteral("\u300012\u3000"), "7"};
        QTest::newRow("blanks inside stay") << QByteArray("1 \t2\n") << QStringList{"1 \t2"};
        QTest::newRow("gbk without mark") << QByteArray("\xC8\xD5") << QStringList{QStringLiteral("日")};
        QTest::newRow("utf-8 without mark") << QByteArray("\xE6\x97\xA5") << QStringList{QStringLiteral("日")};
        // C8 opens a two-byte GBK character, but the line end after it is not taken as its second
        // half. Both lone bytes become replacement characters and the three lines stay apart.
        QTest::newRow("gbk lead byte at a line end") << QByteArray("5\xC8\n\xD5\n5")
                                                     << QStringList{QStringLiteral("5\uFFFD"), QStringLiteral("\uFFFD"), "5"};
        // The last character lacks a byte, so the input as a whole is no UTF-8 and its first line
        // is read as GBK as well, though it would be valid on its own.
        QTest::newRow("utf-8 cut short at the end is gbk") << QByteArray("\xE6\x97\xA5\n\xE6\x97")
                                                           << QStringList{QStringLiteral("鏃\uFFFD"), QStringLiteral("鏃")};
        // Five bytes: the mark, one complete unit for "5" and a single byte left over, which
        // becomes a replacement character instead of being dropped.
        QTest::newRow("odd utf-16 byte") << QByteArray("\xFF\xFE" "5\0" "\x36", 5) << QStringList{QStringLiteral("5\uFFFD")};
        // The fourth byte is not zero, so the bytes are read one by one and the NUL inside the
        // text is kept.
        QTest::newRow("utf-16 without mark needs every other byte zero")
            << QByteArray("5\0" "12", 4) << QStringList{QString::fromLatin1("5\0" "12", 4)};
    }

    void entries()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        const RainfallSeries list = rawListFromBytes(bytes);
        QCOMPARE(list.names(), names);
        for (const RainfallEntry &entry : list.entries())
            QCOMPARE(entry.value, QStringLiteral("0.00"));
    }

    void equalsSignSplitsTheEntry()
    {
        const RainfallSeries list = rawListFromBytes("12=5\n");
        QCOMPARE(list.name(0), QStringLiteral("12"));
        // The unrated value is added to the line before it is split at the first equals sign, so
        // "12=5=0.00" leaves "5=0.00" as the value.
        QCOMPARE(list.value(0), QStringLiteral("5=0.00"));
    }

    void lineNumbers()
    {
        // Blank lines count; CR LF is one line end.
        const RainfallSeries list = rawListFromBytes("1\r\n\r\n \n2\r3\n\n4");
        QList<qsizetype> numbers;
        for (const RainfallEntry &entry : list.entries())
            numbers.append(entry.sourceLine);
        QCOMPARE(numbers, (QList<qsizetype>{1, 4, 5, 7}));
    }

    void longLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");

        const QByteArray full(MaxKeptLineUnits, '7');
        const QString fullText = QString::fromLatin1(full);
        const QString ellipsis = QStringLiteral("…");
        // The blanks around the text do not use up the limit, so exactly the longest permitted
        // text comes through without an ellipsis.
        QTest::newRow("longest kept whole") << QByteArray(" " + full + " \n") << fullText;
        QTest::newRow("one more is cut") << QByteArray(full + "8\n") << fullText + ellipsis;
        QTest::newRow("blanks after the text are no text")
            << QByteArray("12.5" + QByteArray(3 * MaxKeptLineUnits, ' ') + "\r\n") << "12.5";
        QTest::newRow("blanks before the text are no text")
            << QByteArray(QByteArray(3 * MaxKeptLineUnits, '\t') + "12.5") << "12.5";
        // Blanks followed by more text do count. The four characters and the blanks go past the
        // limit before the "1", so it is cut off; the blanks are then trimmed and the ellipsis
        // follows 12.5 directly.
        QTest::newRow("text after many blanks is cut")
            << QByteArray("12.5" + QByteArray(MaxKeptLineUnits, ' ') + "1") << "12.5" + ellipsis;
        // The limit counts bytes here: one is left, but the character needs three. Its first byte
        // is dropped with the rest and leaves no replacement character.
        QTest::newRow("utf-8 character cut in half")
            << QByteArray(QByteArray(MaxKeptLineUnits - 1, '1') + "\xE6\x97\xA5")
            << QString(MaxKeptLineUnits - 1, QLatin1Char('1')) + ellipsis;
        // The same for UTF-16, where the limit counts two-byte units: the character is a surrogate
        // pair and only its first half would fit.
        QTest::newRow("utf-16 pair cut in half")
            << QByteArray("\xFF\xFE" + utf16(QStringConverter::Utf16LE, QString(MaxKeptLineUnits - 1, QLatin1Char('1')) +
                                                                       QStringLiteral("\U0001F327")))
            << QString(MaxKeptLineUnits - 1, QLatin1Char('1')) + ellipsis;
    }

    void longLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        // Whole, the line is taken in one run; in small pieces the limit falls inside a piece
        // or between two.
        for (const qsizetype pieceSize : {bytes.size(), qsizetype(100), qsizetype(1)}) {
            const RainfallSeries list = readInPieces(bytes, pieceSize);
            QCOMPARE(list.count(), 1);
            QCOMPARE(list.name(0), name);
        }
    }

    void hugeLineFromFile()
    {
        // 20 MB on one line, then a value: the line is held as its first part only.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray block(1 << 20, '9');
        for (int i = 0; i < 20; ++i)
            file.write(block);
        file.write("\n5\n");
        // Closed before reading, so that buffered bytes are on disk when the reader opens the file
        // by its path.
        file.close();
        const RainfallSeries list = readRainfallFile(path);
        QCOMPARE(list.count(), 2);
        // The kept part plus one character for the ellipsis.
        QCOMPARE(list.name(0).size(), MaxKeptLineUnits + 1);
        QCOMPARE(list.at(1).name, QStringLiteral("5"));
        // The skipped remainder of the long line must not disturb the count of lines.
        QCOMPARE(list.at(1).sourceLine, 2);
    }

    void invalidUtf8AfterMark_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A mark settles the encoding as UTF-8, so bad bytes are an error here and there is no
        // falling back to GBK.
        QTest::newRow("in a short line") << QByteArray("\xEF\xBB\xBF" "5\n\xFF\xFE");
        // Text past the limit is not kept, but it is still checked.
        QTest::newRow("beyond the kept part") << QByteArray("\xEF\xBB\xBF" + QByteArray(2 * MaxKeptLineUnits, '1') + "\xFF");
        // Each byte is valid so far; only the end of the input shows that the character is
        // incomplete.
        QTest::newRow("cut short at the end") << QByteArray("\xEF\xBB\xBF" "5\n\xE6\x97");
    }

    void invalidUtf8AfterMark()
    {
        QFETCH(QByteArray, bytes);
        try {
            rawListFromBytes(bytes);
            QFAIL("no error");
        } catch (const Error &error) {
            QCOMPARE(error.message(), QStringLiteral("No mapping for the Unicode character exists in the target multi-byte code page"));
        }
    }

    void invalidUtf8BeyondTheKeptPartMakesTheFileGbk()
    {
        const RainfallSeries list = rawListFromBytes(QByteArray("\xC8\xD5\n" + QByteArray(2 * MaxKeptLineUnits, '1') + "\xFF"));
        QCOMPARE(list.name(0), QStringLiteral("日"));
    }

    // Bytes without a mark that are no UTF-8 read as GBK, whatever they hold: the file loads,
    // and its lines end only where a CR or LF byte stands.
    void binaryIsNeverRefused()
    {
        QByteArray bytes;
        // 7919 is odd, so every 256 steps run through all byte values once. In 4096 bytes each
        // value occurs 16 times, which makes 32 line ends, and the bytes are the same on every
        // run.
        for (int i = 0; i < 4096; ++i)
            bytes += char((i * 7919) & 0xFF);
        const qsizetype lineEnds = bytes.count('\r') + bytes.count('\n');
        QVERIFY(lineEnds > 0);
        RainfallSeries list;
        QVERIFY_THROWS_NO_EXCEPTION(list = rawListFromBytes(bytes));
        QVERIFY(list.count() > 1);
        // A last line needs no line end, hence the one extra. Blank lines make no entry, so the
        // count may be lower.
        QVERIFY(list.count() <= lineEnds + 1);
        for (const RainfallEntry &entry : list.entries())
            QVERIFY(!entry.text().contains(QLatin1Char('\r')) && !entry.text().contains(QLatin1Char('\n')));
    }

    void missingFile()
    {
        // A fresh temporary folder makes certain that no file of this name exists.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing.txt"));
        try {
            readRainfallFile(path);
            QFAIL("no error");
        } catch (const Error &error) {
            // Only the start is compared, because the reason after it comes from the system and
            // can differ between platforms.
            QVERIFY(error.message().startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(path)));
        }
    }
};

QTEST_GUILESS_MAIN(TestInputFile)
#include "tst_inputfile.moc"
