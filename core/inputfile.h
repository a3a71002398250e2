#pragma once

#include "rainfalllist.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace pluvex {

// The raw list of a rainfall file (see RainfallReader for the encodings, the lines and the
// trimming), read piece by piece. Throws Error naming the file and the system's reason, or
// for bytes after a UTF-8 mark that are not valid UTF-8.
RainfallList readRainfallFile(const QString &path);

// The same for standard input; a read error gives "Cannot read standard input. REASON".
RainfallList readRainfallStandardInput();

// The raw list of a file's bytes held in memory.
RainfallList rawListFromBytes(QByteArrayView bytes);

// The raw list of values that are already single number texts, such as a station's series.
RainfallList rawListFromValues(const QStringList &values);

} // namespace pluvex
