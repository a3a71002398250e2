#include "core/error.h"
#include "core/inputfile.h"
#include "core/platform.h"
#include "core/savefile.h"
#include "gbkcases.h"
#include "streamtext.h"
#include "testconsole.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

using namespace pluvex;

namespace {

// What a program under Wine cannot make, made on Linux by scripts/test-windows in the folder
// that PLUVEX_LINUX_FIXTURES names: data/rain.txt, the symbolic link symbolic.txt to it and
// the folder link junction to data/ (Wine's CreateSymbolicLinkW makes nothing and it takes no
// junctions; it shows both as what they lead to), and folders that refuse new files
// (immutable, as Wine keeps no permissions of Windows' own), locked/ and, on a file system of
// 16 KiB, full/locked/, each holding out.csv.
QString linuxFixtures()
{
    return qEnvironmentVariable("PLUVEX_LINUX_FIXTURES");
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

const wchar_t *native(const QString &path)
{
    return reinterpret_cast<const wchar_t *>(path.utf16());
}

} // namespace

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

    // The console gets the characters, whatever its code page. A line written over is cleared
    // by the console's own calls: Wine's console shows the escape sequence as it stands.
    void textToAConsoleIsItsCharacters()
    {
        const TestConsole console;
        QVERIFY2(console.error().isEmpty(), qPrintable(console.error()));
        // Read access too: GetConsoleMode, which tells a console, needs it.
        std::FILE *stream = _wfopen(L"CONOUT$", L"r+");
        QVERIFY(stream);
        QVERIFY(isConsole(stream));
        QCOMPARE(writeStreamText(stream, QStringLiteral("降雨量 rain 12.5 区站号\n")), std::nullopt);
        writeOverLine(stream, QStringLiteral("读取文件 99/360，还有更多"));
        writeOverLine(stream, QStringLiteral("读取文件 100/360"));
        std::fclose(stream);
        QCOMPARE(console.text(), QStringLiteral("降雨量 rain 12.5 区站号\n读取文件 100/360"));
    }

    // Every other name of a file gives its identity; a file not there yet is known by its
    // folder and its name in either case. %T: a folder of the test's own with data/rain.txt,
    // its hard link hard.txt, its copy copy.txt and an empty folder other/. %L: the links made
    // on Linux (linuxFixtures).
    void fileIdentity_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("hard link") << "%T/data/rain.txt" << "%T/hard.txt" << true;
        QTest::newRow("..") << "%T/data/rain.txt" << "%T/other/../data/rain.txt" << true;
        QTest::newRow("another case") << "%T/data/rain.txt" << "%T/DATA/Rain.TXT" << true;
        QTest::newRow("backslashes") << "%T/data/rain.txt" << "%T\\data\\rain.txt" << true;
        QTest::newRow("a copy") << "%T/data/rain.txt" << "%T/copy.txt" << false;
        QTest::newRow("new file, .. and another case") << "%T/data/new.csv" << "%T/other/../Data/NEW.csv" << true;
        QTest::newRow("two new files") << "%T/data/a.csv" << "%T/data/b.csv" << false;
        QTest::newRow("symbolic link") << "%L/data/rain.txt" << "%L/symbolic.txt" << true;
        QTest::newRow("junction") << "%L/data/rain.txt" << "%L/junction/rain.txt" << true;
        QTest::newRow("new file through a junction") << "%L/data/new.csv" << "%L/junction/NEW.csv" << true;
    }

    void fileIdentity()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        if (first.startsWith(QLatin1String("%L")) && linuxFixtures().isEmpty())
            QSKIP("no links made on Linux (PLUVEX_LINUX_FIXTURES)");
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("data")) && QDir(dir.path()).mkpath(QStringLiteral("other")));
        const QString rain = dir.filePath(QStringLiteral("data/rain.txt"));
        QFile file(rain);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("12.5\n") == 5);
        file.close();
        QVERIFY(QFile::copy(rain, dir.filePath(QStringLiteral("copy.txt"))));
        QVERIFY(CreateHardLinkW(native(QDir::toNativeSeparators(dir.filePath(QStringLiteral("hard.txt")))),
                                native(QDir::toNativeSeparators(rain)), nullptr));
        for (QString *path : {&first, &second}) {
            path->replace(QLatin1String("%T"), dir.path());
            path->replace(QLatin1String("%L"), linuxFixtures());
        }
        const QString identity = pluvex::fileIdentity(first);
        QVERIFY(!identity.isEmpty());
        QCOMPARE(pluvex::fileIdentity(second) == identity, same);
        if (same && QFileInfo::exists(first)) {
            // Standard input read from the file has the file's identity.
            const HANDLE input = CreateFileW(native(QDir::toNativeSeparators(second)), GENERIC_READ,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
            QVERIFY(input != INVALID_HANDLE_VALUE);
            const HANDLE standardInput = GetStdHandle(STD_INPUT_HANDLE);
            SetStdHandle(STD_INPUT_HANDLE, input);
            const QString inputIdentity = standardInputIdentity();
            SetStdHandle(STD_INPUT_HANDLE, standardInput);
            CloseHandle(input);
            QCOMPARE(inputIdentity, identity);
        }
    }

    // A file in a folder that refuses new files is written in place; on a full disk it keeps
    // its old bytes. Either way the folder holds the one file.
    void rewriteInPlace_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("saved");
        QTest::newRow("folder refuses new files") << "locked" << true;
        QTest::newRow("folder refuses new files, disk full") << "full/locked" << false;
    }

    void rewriteInPlace()
    {
        QFETCH(QString, folder);
        QFETCH(bool, saved);
        if (linuxFixtures().isEmpty() || !QFileInfo::exists(linuxFixtures() + QLatin1Char('/') + folder))
            QSKIP("no such folder made on Linux (PLUVEX_LINUX_FIXTURES)");
        folder = linuxFixtures() + QLatin1Char('/') + folder;
        const QString path = folder + QStringLiteral("/out.csv");
        const QByteArray old("old bytes\n");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(old) == old.size());
        }
        QFile probe(folder + QStringLiteral("/probe.csv"));
        QVERIFY2(!probe.open(QIODevice::WriteOnly), "the folder takes new files");
        // More than the file system of 16 KiB holds.
        const QByteArray replacement(64 * 1024, 'n');
        QString message;
        try {
            saveFile(path, replacement);
        } catch (const Error &error) {
            message = error.message();
        }
        QVERIFY2(message.isEmpty() == saved, qPrintable(message));
        if (!saved)
            QVERIFY2(message.startsWith(FileError(FileAction::Create, path, QString()).message()), qPrintable(message));
        QCOMPARE(contents(path), saved ? replacement : old);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("out.csv")});
    }

    void windowsAndDialogs()
    {
        QVERIFY(hasWindowSystem());
        QVERIFY(usesNativeFileDialogs());
    }
};

QTEST_GUILESS_MAIN(TestPlatformWindows)
#include "tst_platform_windows.moc"
