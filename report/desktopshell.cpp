#include "desktopshell.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

namespace pluvex {

namespace {

bool hasDefaultProgram(const QString &path)
{
#ifdef Q_OS_WIN
    // The shell reports a type without a program when the file is opened.
    Q_UNUSED(path);
    return true;
#else
    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForFinished(10000)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
        && !query.readAllStandardOutput().trimmed().isEmpty();
#endif
}

bool openWithDesktop(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

DocumentShell desktopShell()
{
    return {hasDefaultProgram, openWithDesktop};
}

} // namespace pluvex
