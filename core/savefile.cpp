#include "savefile.h"

#include "error.h"
#include "platform.h"

#include <QDir>
#include <QSaveFile>

namespace pluvex {

QString cannotCreateMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason);
}

void saveFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(cannotCreateMessage(path, file.errorString()));
    if (file.write(bytes) != bytes.size()) {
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
