#pragma once

#include "rainfalllist.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pluvex {

// Decodes a rainfall file into its lines. A byte-order mark picks UTF-8, UTF-16 LE or BE;
// without one the bytes are UTF-8 when they are valid UTF-8, otherwise GBK, decoded without
// error checking. CR LF, LF and CR each end a line; a line end at the very end adds no line.
// Throws Error when bytes after a UTF-8 mark are not valid UTF-8.
QStringList decodeRainfallText(const QByteArray &bytes);

// Reads and decodes a whole file; throws Error naming the file and the system's reason.
QStringList readRainfallFile(const QString &path);

// The raw list of a rainfall file's bytes: the lines of decodeRainfallText as
// rawListFromLines makes them into entries. Throws Error as decodeRainfallText does.
RainfallList rawListFromBytes(QByteArray bytes);

// Reads a whole file into its raw list; throws Error as readRainfallFile does.
RainfallList readRainfallList(const QString &path);

// The raw list of the lines: each line trimmed of characters with codes 32 and below at both
// ends; each non-blank one becomes the entry "line=0.00".
RainfallList rawListFromLines(const QStringList &lines);

} // namespace pluvex
