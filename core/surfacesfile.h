#pragma once

#include "volumemethod.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace pluvex {

// The surfaces file: a header row "下垫面,面积(平方米),雨量径流系数", then one surface a row.
// Written in GBK with CR LF and the decimal point "."; a name holding a comma or a quote is
// quoted.
QByteArray surfacesCsv(const QList<Surface> &surfaces);

// Reads a surfaces file in UTF-8 (with or without a byte-order mark) or GBK. The columns are
// found by their names in the header, in any order, other columns ignored; blank rows are
// skipped. An empty coefficient takes the preset of the surface's name in the coefficient
// table. Throws Error naming `fileName` and the line for a missing column, a value that is not
// a number, an area of 0 or less, a coefficient outside 0 to 1, or an empty coefficient of a
// name that is not in the table.
QList<Surface> readSurfaces(QByteArrayView bytes, const QString &fileName);

// The same for a file; a file that cannot be read is an Error with the system's reason.
QList<Surface> readSurfacesFile(const QString &path);

} // namespace pluvex
