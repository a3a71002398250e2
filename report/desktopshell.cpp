/*
 * Fills a DocumentShell with the platform's program lookup and an opener that turns the path into
 * a file URL.
 */
#include "desktopshell.h"

#include "core/platform.h"

#include <QDesktopServices>
#include <QUrl>

namespace pluvex {

namespace {

bool openWithDesktop(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

DocumentShell desktopShell()
{
    return {hasDefaultProgramFor, openWithDesktop};
}

} // namespace pluvex
