#pragma once

#include <QString>

#include <functional>

namespace pluvex {

// How the report reaches the desktop: whether a program opens its file type, and the
// desktop's default action on the file. Tests and the command-line tool pass their own.
struct DocumentShell
{
    std::function<bool(const QString &path)> hasProgramFor;
    // False when the desktop could not start its default action.
    std::function<bool(const QString &path)> open;
};

// The desktop's own: the program is the one the platform names (hasDefaultProgramFor); the
// file opens through QDesktopServices.
DocumentShell desktopShell();

} // namespace pluvex
