#include "core/platform.h"
#include "gbkcases.h"

#include <QTest>

#include <cstdio>

using namespace pluvex;

// Systems without an ANSI code page: GBK stands in for it.
class TestPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gbkStandsInForAnsi_data() { addGbkCases(); }

    void gbkStandsInForAnsi()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(encodeGbk(text), bytes);
        QCOMPARE(encodeAnsi(text), bytes);
    }

    // Without console windows, text goes out as UTF-8 bytes, whatever the stream.
    void textIsWrittenAsUtf8()
    {
        std::FILE *file = std::tmpfile();
        QVERIFY(file);
        QVERIFY(!isConsole(file));
        const QString text = QStringLiteral("区站号54511：1991–2020年\n");
        QCOMPARE(writeStreamText(file, text), std::nullopt);
        std::rewind(file);
        char buffer[256];
        const std::size_t count = std::fread(buffer, 1, sizeof buffer, file);
        std::fclose(file);
        QCOMPARE(QByteArray(buffer, qsizetype(count)), text.toUtf8());
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
