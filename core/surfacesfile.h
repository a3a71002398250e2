#pragma once

#include "volumemethod.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>

class QIODevice;

namespace pluvex {

// The most lines a surfaces file may have, blank ones included, and the most bytes of a line:
// reading holds one line at a time, however large the input.
constexpr qint64 MaxSurfaceLines = 10000;
constexpr qsizetype MaxSurfaceLineBytes = 4096;

// The surfaces file: a header row "下垫面,面积(平方米),雨量径流系数", then one surface a row.
// Written in GBK with CR LF and the decimal point "."; a name holding a comma or a quote is
// quoted.
QByteArray surfacesCsv(const QList<Surface> &surfaces);

// Reads a surfaces file line by line and hands each surface to `take`, in file order. A line
// ends in LF or CR LF and is one record. The encoding is UTF-8 after a byte-order mark;
// without one, that of the header: UTF-8 when it is valid UTF-8, otherwise GBK. The columns are
// found by their names in the header, in any order, other columns ignored; blank rows are
// skipped. An empty coefficient takes the preset of the surface's name in the coefficient
// table. Throws Error naming `fileName` and the line for a UTF-16 file, a CR that does not end
// a line, a line longer than MaxSurfaceLineBytes, more lines than MaxSurfaceLines, a quote
// that is not closed on its line, a column twice in the header or missing from it, a row with
// more fields than the header, a value that is not a number, an area or coefficient out of
// range (as CatchmentSum), or an empty coefficient of a name that is not in the table. Text
// from the file is quoted by messageQuote.
void readSurfaceRows(QIODevice &device, const QString &fileName, const std::function<void(const Surface &)> &take);

// Every surface of a file's bytes or of a file; throws Error as readSurfaceRows, and for a file
// without surfaces. A file that cannot be read is an Error with the system's reason.
QList<Surface> readSurfaces(QByteArrayView bytes, const QString &fileName);
QList<Surface> readSurfacesFile(const QString &path);

// The catchment of a surfaces file, summed as it is read.
Catchment surfacesFileCatchment(const QString &path);

} // namespace pluvex
