#pragma once

#include "rainfallseries.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace pluvex {

// The series of a rainfall file (see RainfallReader for the encodings, the lines and the
// trimming), read piece by piece. Throws Error naming the file and the system's reason, or
// for bytes after a UTF-8 mark that are not valid UTF-8.
RainfallSeries readRainfallFile(const QString &path);

// The same for standard input; a read error gives "Cannot read standard input. REASON".
RainfallSeries readRainfallStandardInput();

// The series of a file's bytes held in memory.
RainfallSeries rawListFromBytes(QByteArrayView bytes);

// The series of values that are already single number texts, such as a station's series.
RainfallSeries rawListFromValues(const QStringList &values);

} // namespace pluvex
