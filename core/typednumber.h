#pragma once

#include <QString>
#include <QStringView>

namespace pluvex {

// A number as a person types it, rewritten in the characters that parseNumber reads. A
// Chinese input method in full-width mode gives full-width forms (U+FF01 to U+FF5E: digits,
// signs, "．", "，", "％"), the ideographic space, and for the "." key "。": each becomes its
// ASCII form ("。" the point). Every other character stays as it is.
QString halfWidthText(QStringView text);

} // namespace pluvex
