#include "core/inputfile.h"
#include "core/platform.h"
#include "core/savefile.h"
#include "gbkcases.h"
#include "streamtext.h"

#include <QTest>

#include <cstdio>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

using namespace pluvex;

// Windows: GBK is the same as on every system; files without a byte-order mark and the CSV
// files follow the system's ANSI code page. scripts/test-windows runs this under Wine with
// the Chinese (936) and the Western (1252) code page.
class TestPlatformWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gbk_data() { addGbkCases(); }

    void gbk()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(encodeGbk(text), bytes);
    }

    void ansiCodePage_data()
    {
        QTest::addColumn<uint>("codePage");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("936") << 936u << QStringLiteral("日降雨量1\u00E9") << QByteArray("\xC8\xD5\xBD\xB5\xD3\xEA\xC1\xBF" "1\xA8\xA6");
        // No look-alikes: "∞" would be "8" and "ő" would be "o" in Windows' best fit.
        QTest::newRow("1252") << 1252u << QStringLiteral("\u00E9\u00B0\u20AC") << QByteArray("\xE9\xB0\x80");
        QTest::newRow("1252 lacking") << 1252u << QStringLiteral("\u221E\u0151\u65E5") << QByteArray("???");
    }

    void ansiCodePage()
    {
        QFETCH(uint, codePage);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        if (GetACP() != codePage)
            QSKIP("another ANSI code page");
        QCOMPARE(encodeAnsi(text), bytes);
        if (!bytes.contains('?'))
            QCOMPARE(unmarkedTextDecoder(false, QStringConverter::Flag::Stateless).decode(bytes), text);
    }

    void unmarkedTextIsNeverUtf8()
    {
        // Even a file that is valid UTF-8 is read in the ANSI code page when it has no mark.
        if (GetACP() == CP_UTF8)
            QSKIP("the ANSI code page is UTF-8");
        // "日降" in UTF-8: three whole characters in GBK as well.
        const QByteArray line("\xE6\x97\xA5\xE9\x99\x8D");
        const QString read = rawListFromBytes(line + "\n1\n").name(0);
        QVERIFY(read != QStringLiteral("\u65E5\u964D"));
        QCOMPARE(read, unmarkedTextDecoder(true, QStringConverter::Flag::Stateless).decode(line));
    }

    void extensionAfterBackslashOrDrive_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("target");
        QTest::newRow("dot in folder") << "C:\\data.old\\result" << "C:\\data.old\\result.csv";
        QTest::newRow("number") << "C:\\rain\\rain.2020" << "C:\\rain\\rain.csv";
        QTest::newRow("drive only") << "D:rain" << "D:rain.csv";
        QTest::newRow("chinese") << QStringLiteral("C:\\降雨.数据\\结果") << QStringLiteral("C:\\降雨.数据\\结果.csv");
    }

    void extensionAfterBackslashOrDrive()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, target);
        QCOMPARE(withExtension(chosen, QStringLiteral(".csv")), target);
    }

    // A file or a pipe gets the UTF-8 bytes unchanged.
    void textToFilesAndPipesIsUtf8()
    {
        checkTextToAFileIsUtf8();
        if (QTest::currentTestFailed())
            return;
        const QString text = QStringLiteral("区站号54511：1991–2020年\n");
        char buffer[256];
        int ends[2];
        QCOMPARE(_pipe(ends, 4096, _O_BINARY), 0);
        std::FILE *pipe = _fdopen(ends[1], "wb");
        QVERIFY(pipe);
        QVERIFY(!isConsole(pipe));
        QCOMPARE(writeStreamText(pipe, text), std::nullopt);
        std::fclose(pipe);
        const int read = _read(ends[0], buffer, sizeof buffer);
        _close(ends[0]);
        QCOMPARE(QByteArray(buffer, read), text.toUtf8());
    }

    // The console gets the characters, whatever its code page.
    void textToAConsoleIsItsCharacters()
    {
        AllocConsole();
        std::FILE *console = _wfopen(L"CONOUT$", L"w");
        if (!console)
            QSKIP("no console for this process");
        const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(console)));
        CONSOLE_SCREEN_BUFFER_INFO info;
        if (!GetConsoleScreenBufferInfo(handle, &info)) {
            std::fclose(console);
            QSKIP("the console has no screen buffer");
        }
        QVERIFY(isConsole(console));
        // No letter twice in a row: a wide character may take two cells of the screen.
        const QString text = QStringLiteral("降雨量 rain 12.5 区站号");
        QCOMPARE(writeStreamText(console, text), std::nullopt);
        wchar_t cells[80];
        DWORD read = 0;
        QVERIFY(ReadConsoleOutputCharacterW(handle, cells, 80, info.dwCursorPosition, &read));
        std::fclose(console);
        QString shown;
        for (const QChar c : QString::fromWCharArray(cells, int(read))) {
            if (shown.isEmpty() || shown.back() != c)
                shown += c;
        }
        QCOMPARE(shown.trimmed(), text);
    }

    void windowsAndDialogs()
    {
        QVERIFY(hasWindowSystem());
        QVERIFY(usesNativeFileDialogs());
    }
};

QTEST_GUILESS_MAIN(TestPlatformWindows)
#include "tst_platform_windows.moc"
