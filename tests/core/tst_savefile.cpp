#include "core/error.h"
#include "core/savefile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace pluvex;

namespace {

constexpr uid_t Nobody = 65534;

// Saves in a child process that cannot create files in the folder of `path` (run as root, it
// becomes nobody, whom a folder's permissions do stop) and whose files can grow to `limit`
// bytes at most. Exit code 0: saved; 1: saveFile reported the limit as the reason it failed.
int saveInChild(const QString &path, const QByteArray &bytes, rlim_t limit)
{
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // a write beyond the limit fails with EFBIG instead
        const rlimit fileSize{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
            _exit(3);
        if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
            _exit(3);
        try {
            saveFile(path, bytes);
            _exit(0);
        } catch (const Error &error) {
            // The message gives the system's reason for the stop.
            _exit(error.message().endsWith(qt_error_string(EFBIG)) ? 1 : 2);
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class TestSaveFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void existingFile_data()
    {
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("saved");

        QTest::newRow("writable folder") << true << 0 << true;
        QTest::newRow("writable folder, disk full") << true << 4096 << false;
        QTest::newRow("folder refuses new files") << false << 0 << true;
        QTest::newRow("folder refuses new files, disk full") << false << 4096 << false;
    }

    void existingFile()
    {
        // The target file is writable for the saving process; 8 KiB replace 10 bytes. With a
        // limit, the write stops after 4 KiB (as on a full disk). Whatever happens, the folder
        // holds the one file, with either all the new bytes or all the old ones.
        QFETCH(bool, folderWritable);
        QFETCH(int, limit);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.csv"));
        const QByteArray old("old bytes\n");
        const QByteArray replacement(8192, 'n');
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), folderWritable ? 0777 : 0555) == 0);

        const int exitCode = saveInChild(path, replacement, limit == 0 ? RLIM_INFINITY : rlim_t(limit));
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0700) == 0);

        QCOMPARE(exitCode, saved ? 0 : 1);
        QCOMPARE(contents(path), saved ? replacement : old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.csv")});
    }

    // The window's file chooser and the command line hand over names as Qt decodes them: a
    // name that is not UTF-8 reads as its neighbour with U+FFFD, which must stay untouched.
    void nameNotText()
    {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        for (const QByteArray &name : {QByteArray("/keep\xFF.csv"), QByteArray("/keep\xEF\xBF\xBD.csv")}) {
            FILE *file = std::fopen((folder + name).constData(), "wb");
            QVERIFY(file);
            std::fputs("PRECIOUS\n", file);
            std::fclose(file);
        }
        try {
            saveFile(dir.filePath(QStringLiteral("keep\uFFFD.csv")), "new");
            QFAIL("saved");
        } catch (const FileError &error) {
            QVERIFY2(error.reason().contains(QStringLiteral("不是有效的文字")), qPrintable(error.message()));
        }
        QCOMPARE(contents(dir.filePath(QStringLiteral("keep\uFFFD.csv"))), QByteArray("PRECIOUS\n"));
        QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), dir.path()});
    }

    void fifoIsWrittenDirectly()
    {
        QTemporaryDir dir;
        const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe")));
        QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
        // A reader that never blocks: a wrong save that renames a file over the FIFO fails
        // the comparison instead of hanging.
        const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        saveFile(QFile::decodeName(fifo), "5,100.00%\r\n");
        char buffer[64];
        const ssize_t count = ::read(reader, buffer, sizeof buffer);
        ::close(reader);
        QCOMPARE(QByteArray(buffer, int(std::max<ssize_t>(count, 0))), QByteArray("5,100.00%\r\n"));
        struct stat status;
        QVERIFY(::stat(fifo.constData(), &status) == 0 && S_ISFIFO(status.st_mode));
    }

    void deviceIsWrittenDirectly()
    {
        // A null device of our own, so that a wrong save replaces nothing of the system's.
        QTemporaryDir dir;
        const QByteArray device = QFile::encodeName(dir.filePath(QStringLiteral("null")));
        if (::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("making a device node needs root");
        const int probe = ::open(device.constData(), O_WRONLY);
        if (probe < 0)
            QSKIP("the temporary folder does not allow devices");
        ::close(probe);
        saveFile(QFile::decodeName(device), "5,100.00%\r\n");
        struct stat status;
        QVERIFY(::stat(device.constData(), &status) == 0 && S_ISCHR(status.st_mode));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList{QStringLiteral("null")});
    }
};

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
