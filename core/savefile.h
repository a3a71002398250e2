#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace pluvex {

// Writes a whole file through a temporary file that replaces the target only when complete:
// a failed write leaves an existing file as it was. Where the folder refuses the temporary
// file but the target exists, the target is written in place: its old contents are first
// copied to a named backup in the system's temporary folder and written to the disk; should
// that fail, the target is not touched. A failed write puts the old contents back. A program
// killed during the write leaves the backup, which interruptedRewrites() finds. A device or a
// FIFO is written directly. Throws FileError (FileAction::Create) with the system's reason.
void saveFile(const QString &path, const QByteArray &bytes);

// A rewrite in place that did not end (the program was killed, the system stopped): the file
// it was writing, which may be cut short, and the copy of that file's contents before it.
struct InterruptedRewrite
{
    QString target;
    QString backup;
};

// The rewrites in place whose program ended before they did, from their backups in the system's
// temporary folder. One whose file is gone is left out (its backup kept); one whose file holds
// the backup's bytes again is left out and its backup folder removed. Any other backup is kept
// until the user deletes its folder.
QList<InterruptedRewrite> interruptedRewrites();

// What the user is told of one: the file, where its old contents are and how to put them back.
QString interruptedRewriteMessage(const InterruptedRewrite &rewrite);
// The same of several, in one message: one line per file and its backup.
QString interruptedRewritesMessage(const QList<InterruptedRewrite> &rewrites);

// The path with its extension replaced by `extension` (".csv"): in the last path component,
// everything from the last "." on; a last component without "." gets it appended.
QString withExtension(const QString &path, const QString &extension);

} // namespace pluvex
