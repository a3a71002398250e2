#pragma once

#include <QByteArrayView>
#include <QJsonDocument>
#include <QString>

namespace pluvex {

// Reads JSON text (RFC 8259) whose root is an object or a list strictly, as a file that people
// and programs write: a key given twice in one object, text that is not UTF-8, a number beyond
// the range of a double, or nesting deeper than MaxJsonDepth is an error, as is any other
// departure from the grammar.
// Throws Error naming `fileName` and the position as line and column, both counted from 1 and
// the column in characters.
QJsonDocument readStrictJson(QByteArrayView text, const QString &fileName);

constexpr int MaxJsonDepth = 64;

} // namespace pluvex
