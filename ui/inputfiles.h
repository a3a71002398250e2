#pragma once

#include <QString>
#include <QStringList>

// The files that the window's parts have read and still use: the rainfall file or the station
// files, the open volume project or the surfaces file it was made from, the report's copy of
// its template. No save of the window may replace one of them: every save dialog
// (SaveFileDialog) refuses them before any question. Each part sets its own files under its
// own address and clears them when it goes.
namespace pluvex::inputfiles {

void set(const void *holder, const QStringList &files);
void clear(const void *holder);

// The message that refuses saving to `path` (through "..", a symbolic or a hard link), or an
// empty text when it is none of them.
QString refusal(const QString &path);

} // namespace pluvex::inputfiles
