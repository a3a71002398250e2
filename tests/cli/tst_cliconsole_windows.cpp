#include "cli/clihelp.h"
#include "cli/clioptions.h"
#include "cli/clirun.h"
#include "cli/clitexts.h"
#include "core/error.h"
#include "core/qtchinese.h"
#include "testconsole.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// What a console shows of a text: its lines without the blanks after them, without the empty
// lines at the end.
QString shown(QString text)
{
    text.remove(QLatin1Char('\r'));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

// Bytes read as UTF-8; an empty optional when they are not UTF-8.
std::optional<QString> utf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString program()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/pluvex-cli.exe");
}

} // namespace

// pluvex-cli in a console of the code page 936, as on a Chinese Windows, and with its output
// redirected: the console shows the characters of the text whatever its code page, a file or a
// pipe gets the text's UTF-8 bytes. scripts/test-windows runs this under Wine, beside the
// programs of the Windows folder.
class TestCliConsole : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestConsole> m_console;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(program()), qPrintable(program()));
        // The option errors come in Qt's Chinese, as in pluvex-cli.
        QVERIFY(pluvex::installQtChineseTexts(*QCoreApplication::instance()));
        m_console = std::make_unique<TestConsole>();
        QVERIFY2(m_console->error().isEmpty(), qPrintable(m_console->error()));
    }

    void cleanupTestCase() { m_console.reset(); }

    void text_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // Only the start of `err` is known: the rest is the system's reason.
        QTest::addColumn<bool>("errStartOnly");

        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << pluvex::cliHelp() << QString() << false;
        QString unknown;
        pluvex::parseCliOptions({QStringLiteral("--bogus")}, QLatin1Char('.'), unknown);
        QTest::newRow("usage error") << QStringList{QStringLiteral("--bogus")} << 2 << QString()
                                     << QStringLiteral("pluvex-cli: %1\n%2\n").arg(unknown, pluvex::clitexts::seeHelp)
                                     << false;
        // The file's name as the command line names a file it cannot open.
        const QString missing = QStringLiteral("降雨数据\\日降雨（缺）.txt");
        const pluvex::FileError openError(pluvex::FileAction::Open, missing, QString());
        QTest::newRow("Chinese file name") << QStringList{missing} << 2 << QString()
                                           << QStringLiteral("pluvex-cli: ") + pluvex::cliErrorText(openError) << true;
    }

    void text()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(bool, errStartOnly);

        QProcess redirected;
        redirected.start(program(), arguments);
        QVERIFY(redirected.waitForFinished(60000));
        QCOMPARE(redirected.exitCode(), exitCode);
        const std::optional<QString> outText = utf8(redirected.readAllStandardOutput());
        const std::optional<QString> errText = utf8(redirected.readAllStandardError());
        QVERIFY2(outText && errText, "the output is not UTF-8");
        // Standard error is in text mode: its lines end in CR LF.
        const QString errLines = QString(*errText).remove(QLatin1Char('\r'));
        QCOMPARE(*outText, out);
        if (errStartOnly)
            QVERIFY2(errLines.startsWith(err) && errLines.size() > err.size(), qPrintable(errLines));
        else
            QCOMPARE(errLines, err);

        m_console->clear();
        QProcess inConsole;
        inConsole.setProcessChannelMode(QProcess::ForwardedChannels);
        inConsole.start(program(), arguments);
        QVERIFY(inConsole.waitForFinished(60000));
        QCOMPARE(inConsole.exitCode(), exitCode);
        QCOMPARE(m_console->text(), shown(*outText + errLines));
    }
};

QTEST_GUILESS_MAIN(TestCliConsole)
#include "tst_cliconsole_windows.moc"
