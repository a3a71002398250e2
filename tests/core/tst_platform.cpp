#include "core/platform.h"
#include "gbkcases.h"
#include "streamtext.h"

#include <QTest>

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
    void textIsWrittenAsUtf8() { checkTextToAFileIsUtf8(); }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
