#include "savefile.h"

#include "error.h"
#include "platform.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace pluvex {

namespace {

// The backups of rewrites in place: a folder each in the system's temporary folder, holding
// the copy (named as the target), the target's path in `targetNoteName` (written last, so a
// folder without it is a backup that never began) and a lock held while the rewrite runs.
const QString backupFolderPrefix = QStringLiteral("pluvex-backup-");
const QString targetNoteName = QStringLiteral("target");
const QString lockName = QStringLiteral("lock");

// The system's temporary folder; none when it is missing (Qt then names the current folder).
std::optional<QDir> temporaryFolder()
{
    const QString path = QDir::tempPath();
    if (path.isEmpty() || !QDir(path).exists())
        return std::nullopt;
    return QDir(path);
}

// Writes every byte, unbuffered: a short write is written on from where it stopped, so the
// system's reason for the stop (a full disk) ends up in the file's error string. (A buffered
// write would drop the rest of a short write unnoticed when the file is closed.)
bool writeAll(QFileDevice &file, QByteArrayView bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

// A device, a FIFO or a socket: written as it is, in one pass. Renaming a finished file over
// it would replace the device itself.
void writeToNonRegularFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileError(FileAction::Create, path, file.errorString());
    if (!writeAll(file, bytes))
        throw FileError(FileAction::Create, path, file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw FileError(FileAction::Create, path, file.errorString());
}

// Why a file that cannot be copied first is left as it is.
QString noBackupReason(const QString &reason)
{
    return QStringLiteral("无法先备份原文件（%1），文件没有改动").arg(reason);
}

// The system's reason for the last failed call, such as syncFile.
QString syncReason()
{
    return qt_error_string();
}

// Copies the rest of `from` into `to` in blocks; false on a read or write error.
bool copyRest(QFileDevice &from, QFileDevice &to)
{
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 count = from.read(block.data(), block.size());
        if (count < 0)
            return false;
        if (count == 0)
            return true;
        if (!writeAll(to, QByteArrayView(block.constData(), count)))
            return false;
    }
}

// The copy of a file's contents made before it is written in place, on the disk before the
// file is touched. Removed when the rewrite ends, whatever its outcome, unless kept.
class Backup
{
public:
    // Copies `file` (open for reading at its start); throws FileError for `path`, saying that
    // nothing was changed, when the copy cannot be made whole.
    Backup(QFile &file, const QString &path)
    {
        const auto fail = [&](const QString &reason) {
            m_copy.close();
            m_lock.reset();
            m_folder.reset();
            throw FileError(FileAction::Create, path, noBackupReason(reason));
        };
        // A temporary folder that is missing is named, and never taken to be the current one.
        const std::optional<QDir> temp = temporaryFolder();
        if (!temp)
            fail(QStringLiteral("系统的临时文件夹“%1”不存在").arg(temporaryFolderSetting()));
        m_folder = std::make_unique<QTemporaryDir>(temp->filePath(backupFolderPrefix + QStringLiteral("XXXXXX")));
        if (!m_folder->isValid())
            fail(m_folder->errorString());
        m_lock = std::make_unique<QLockFile>(m_folder->filePath(lockName));
        if (!m_lock->tryLock(0))
            fail(QStringLiteral("无法建立锁文件"));
        m_copy.setFileName(m_folder->filePath(QFileInfo(path).fileName()));
        if (!m_copy.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            fail(m_copy.errorString());
        if (!copyRest(file, m_copy))
            fail(file.error() != QFileDevice::NoError ? file.errorString() : m_copy.errorString());
        if (!syncFile(m_copy))
            fail(syncReason());
        QFile note(m_folder->filePath(targetNoteName));
        if (!note.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            !writeAll(note, QFileInfo(path).absoluteFilePath().toUtf8()) || !syncFile(note))
            fail(note.errorString());
    }

    ~Backup()
    {
        if (m_keep) {
            m_folder->setAutoRemove(false);
            return;
        }
        m_copy.close();
        QFile::remove(m_folder->filePath(targetNoteName));
    }

    QFile &copy() { return m_copy; }
    QString copyPath() const { return m_copy.fileName(); }
    void keep() { m_keep = true; }

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QFile m_copy;
    bool m_keep = false;
};

// An existing file in a folder that refuses new files: written in place, after a backup of
// its contents. A failed write puts them back; where that fails too, the backup is kept and the
// message says where it is.
void rewriteInPlace(const QString &path, const QByteArray &bytes, const QString &saveFileReason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw FileError(FileAction::Create, path, saveFileReason);
    Backup backup(file, path);
    if (file.seek(0) && writeAll(file, bytes) && file.resize(bytes.size()) && syncFile(file))
        return;
    const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : syncReason();
    file.unsetError();
    QFile &copy = backup.copy();
    if (!(file.seek(0) && copy.seek(0) && copyRest(copy, file) && file.resize(copy.size()) && syncFile(file))) {
        backup.keep();
        throw FileError(FileAction::Create, path,
                        reason + QLatin1Char(' ') +
                            interruptedRewriteMessage({QFileInfo(path).absoluteFilePath(), backup.copyPath()}));
    }
    throw FileError(FileAction::Create, path, reason);
}

// Whether two files hold the same bytes; false when either cannot be read.
bool sameBytes(const QString &first, const QString &second)
{
    QFile a(first);
    QFile b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    constexpr qint64 blockSize = 1 << 20;
    while (!a.atEnd()) {
        const QByteArray block = a.read(blockSize);
        if (block.isEmpty() || block != b.read(blockSize))
            return false;
    }
    return a.error() == QFileDevice::NoError && b.error() == QFileDevice::NoError;
}

} // namespace

void saveFile(const QString &path, const QByteArray &bytes)
{
    if (namesUndecodableFile(path))
        throw FileError::nameNotText(FileAction::Create, path);
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        writeToNonRegularFile(path, bytes);
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (target.isFile()) {
            rewriteInPlace(path, bytes, file.errorString());
            return;
        }
        throw FileError(FileAction::Create, path, file.errorString());
    }
    if (!writeAll(file, bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw FileError(FileAction::Create, path, reason);
    }
    if (!file.commit())
        throw FileError(FileAction::Create, path, file.errorString());
}

QList<InterruptedRewrite> interruptedRewrites()
{
    QList<InterruptedRewrite> rewrites;
    const std::optional<QDir> tempFolder = temporaryFolder();
    if (!tempFolder)
        return rewrites;
    const QDir &temp = *tempFolder;
    for (const QString &name : temp.entryList({backupFolderPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden)) {
        const QDir folder(temp.filePath(name));
        // A lock that its process still holds: that rewrite is under way.
        QLockFile lock(folder.filePath(lockName));
        if (QFileInfo::exists(folder.filePath(lockName)) && !lock.tryLock(0))
            continue;
        QFile note(folder.filePath(targetNoteName));
        if (!note.open(QIODevice::ReadOnly)) {
            // Stopped before the target was touched: nothing to tell.
            lock.unlock();
            QDir(folder).removeRecursively();
            continue;
        }
        const QString target = QString::fromUtf8(note.readAll());
        const QString copy = folder.filePath(QFileInfo(target).fileName());
        // A target deleted since is no longer a file to warn of; its backup stays, as the
        // only copy of those contents.
        if (!QFileInfo(target).isFile())
            continue;
        // A target that holds the old contents again (put back by hand) needs its backup no more.
        if (sameBytes(target, copy)) {
            note.close();
            lock.unlock();
            QDir(folder).removeRecursively();
            continue;
        }
        rewrites.append({QDir::toNativeSeparators(target), QDir::toNativeSeparators(copy)});
    }
    return rewrites;
}

QString interruptedRewriteMessage(const InterruptedRewrite &rewrite)
{
    return QStringLiteral("改写文件“%1”没有完成，它可能不完整；改写前的内容保存在“%2”：用它替换该文件即可恢复，"
                          "不再需要时删除文件夹“%3”。")
        .arg(rewrite.target, rewrite.backup, QDir::toNativeSeparators(QFileInfo(rewrite.backup).path()));
}

QString interruptedRewritesMessage(const QList<InterruptedRewrite> &rewrites)
{
    if (rewrites.size() == 1)
        return interruptedRewriteMessage(rewrites.constFirst());
    QString message = QStringLiteral("改写%1个文件没有完成，它们可能不完整；改写前的内容保存在备份中：用备份替换该文件"
                                     "即可恢复，不再需要时删除备份所在的文件夹。")
                          .arg(rewrites.size());
    for (const InterruptedRewrite &rewrite : rewrites)
        message += QStringLiteral("\n“%1”：备份“%2”").arg(rewrite.target, rewrite.backup);
    return message;
}

QString withExtension(const QString &path, const QString &extension)
{
    const qsizetype componentStart = fileNameStart(path);
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot >= componentStart)
        return path.left(dot) + extension;
    return path + extension;
}

} // namespace pluvex
