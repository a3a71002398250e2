#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace pluvex {

// The kinds of rainfall file: one value per line, the national daily data set's monthly
// precipitation files, the data portal's CSV.
enum class DataFormat { Auto, Plain, Cma, Portal };

// "auto", "plain", "cma" or "portal".
std::optional<DataFormat> dataFormatNamed(const QString &name);

// The format of a file from its first line that is not blank.
DataFormat detectFormat(QByteArrayView firstLine);

// The format of a file from its content; a file that cannot be read counts as plain, so the
// plain reader reports why.
DataFormat detectFileFormat(const QString &path);

// True for a folder and for a file of station data.
bool isStationData(const QString &path);

} // namespace pluvex
