#pragma once

#include <QByteArray>
#include <QString>

namespace pluvex {

// Writes a whole file through a temporary file that replaces the target only when complete:
// a failed write leaves an existing file as it was. Where the folder refuses the temporary
// file but the target exists, the target is written in place and, when that fails, given its
// old contents back. A device or a FIFO is written directly. Throws Error with the text
// Cannot create file "PATH". REASON
void saveFile(const QString &path, const QByteArray &bytes);

// The text of a file error: Cannot create file "PATH". REASON (native separators).
QString cannotCreateMessage(const QString &path, const QString &reason);

// The path with its extension replaced by `extension` (".csv"): in the last path component,
// everything from the last "." on; a last component without "." gets it appended.
QString withExtension(const QString &path, const QString &extension);

} // namespace pluvex
