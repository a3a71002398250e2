/*
 * Builds a comparable text for a file from what the system says about it, so links and different
 * spellings of a path give the same result.
 */
#include "fileidentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pluvex {

namespace {

#ifdef Q_OS_UNIX
QString identity(const struct stat &status)
{
    return QStringLiteral("%1:%2").arg(quint64(status.st_dev)).arg(quint64(status.st_ino));
}
#endif

} // namespace

QString fileIdentity(const QString &path)
{
    const QFileInfo info(path);
#ifdef Q_OS_UNIX
    struct stat status;
    // stat follows symbolic links, so a link and its target get one identity.
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return identity(status);
#else
    if (info.exists())
        return info.canonicalFilePath();
#endif
    const QString folder = info.absoluteDir().canonicalPath();
    // Without an existing folder nothing can be resolved, so the absolute path as spelled has to
    // do.
    if (folder.isEmpty())
        return info.absoluteFilePath();
    return folder + QLatin1Char('/') + info.fileName();
}

QString standardInputIdentity()
{
#ifdef Q_OS_UNIX
    struct stat status;
    if (::fstat(STDIN_FILENO, &status) == 0 && S_ISREG(status.st_mode))
        return identity(status);
#endif
    return QString();
}

} // namespace pluvex
