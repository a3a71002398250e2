#include "clirunner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// Faults a user meets on disk: every output of pluvex-cli goes to a full file system; each
// must end in the program's message with the earlier file intact and no debris left behind.
class TestFaults : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_mount;
    QString m_input;

    static bool run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A file system of 16 KiB: too small for any output of 30 years of data.
        m_mount = m_dir.filePath("full");
        QVERIFY(QDir().mkpath(m_mount));
        if (geteuid() != 0 || !run("mount", {"-t", "tmpfs", "-o", "size=16k", "tmpfs", m_mount}))
            QSKIP("a small file system needs root and permission to mount");
        m_input = m_dir.filePath("rain.txt");
        QFile input(m_input);
        QVERIFY(input.open(QIODevice::WriteOnly));
        for (int day = 0; day < 10957; ++day)
            input.write(QByteArray::number(2 + (day * 7919 % 1500) / 10.0) + '\n');
    }

    void cleanupTestCase()
    {
        if (!m_input.isEmpty())
            run("umount", {m_mount});
    }

    void fullDisk_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("name");
        QTest::newRow("all-data CSV") << "--all" << "all.csv";
        QTest::newRow("report") << "--report" << "report.docx";
    }

    void fullDisk()
    {
        QFETCH(QString, option);
        QFETCH(QString, name);
        QTemporaryDir folder(m_mount + "/XXXXXX");
        QVERIFY(folder.isValid());
        const QString target = folder.filePath(name);
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();

        const Run cli = runCli({option, target, m_input});
        QCOMPARE(cli.exitCode, 2);
        const QString error = cli.errorText();
        QVERIFY2(error.contains(QStringLiteral("无法创建文件\"") + target + "\"："), qPrintable(error));
        QVERIFY(cli.out.isEmpty());

        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
};

QTEST_GUILESS_MAIN(TestFaults)
#include "tst_faults.moc"
