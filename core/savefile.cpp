#include "savefile.h"

#include "error.h"
#include "platform.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace pluvex {

namespace {

// Writes every byte, unbuffered: a short write is written on from where it stopped, so the
// system's reason for the stop (a full disk) ends up in the file's error string. (A buffered
// write would drop the rest of a short write unnoticed when the file is closed.)
bool writeAll(QFileDevice &file, const QByteArray &bytes)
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
        throw Error(cannotCreateMessage(path, file.errorString()));
    if (!writeAll(file, bytes))
        throw Error(cannotCreateMessage(path, file.errorString()));
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw Error(cannotCreateMessage(path, file.errorString()));
}

// Why a file that cannot be copied first is left as it is.
QString noBackupReason(const QString &reason)
{
    return QStringLiteral("无法先备份原文件（%1），未改写").arg(reason);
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
        if (!writeAll(to, QByteArray::fromRawData(block.constData(), count)))
            return false;
    }
}

// An existing file in a folder that refuses new files: written in place. Its old contents are
// first copied to a temporary file of the system's and put back when the write fails, so a full
// disk leaves the file as it was; where no such copy can be made, the file is not touched.
void rewriteInPlace(const QString &path, const QByteArray &bytes, const QString &saveFileReason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw Error(cannotCreateMessage(path, saveFileReason));
    QTemporaryFile backup;
    if (!backup.open())
        throw Error(cannotCreateMessage(path, noBackupReason(backup.errorString())));
    if (!copyRest(file, backup)) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : backup.errorString();
        throw Error(cannotCreateMessage(path, noBackupReason(reason)));
    }
    if (file.seek(0) && writeAll(file, bytes) && file.resize(bytes.size()))
        return;
    const QString reason = file.errorString();
    file.unsetError();
    if (file.seek(0) && backup.seek(0))
        copyRest(backup, file);
    file.resize(backup.size());
    throw Error(cannotCreateMessage(path, reason));
}

} // namespace

QString cannotCreateMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason);
}

void saveFile(const QString &path, const QByteArray &bytes)
{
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
        throw Error(cannotCreateMessage(path, file.errorString()));
    }
    if (!writeAll(file, bytes)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw Error(cannotCreateMessage(path, reason));
    }
    if (!file.commit())
        throw Error(cannotCreateMessage(path, file.errorString()));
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
