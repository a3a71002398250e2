#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace pluvex {

// `text` without the characters of code 32 and below (blanks and control characters) at
// either end.
QStringView trimmedOfControls(QStringView text);

// The lines, each ended by CR LF: the line end of every text pluvex writes for other programs.
QString crlfLines(const QStringList &lines);

} // namespace pluvex
