#pragma once

#include <QByteArray>
#include <QString>

namespace pluvex {

// Writes a whole file through a temporary file that replaces the target only when complete:
// a failed write leaves an existing file as it was. Throws Error with the text
// Cannot create file "PATH". REASON
void saveFile(const QString &path, const QByteArray &bytes);

// The text of a file error: Cannot create file "PATH". REASON (native separators).
QString cannotCreateMessage(const QString &path, const QString &reason);

// The path with its extension replaced by `extension` (".csv"): in the last path component,
// everything from the last "." on; a last component without "." gets it appended.
QString withExtension(const QString &path, const QString &extension);

} // namespace pluvex
