#pragma once

#include <QString>
#include <QStringView>

namespace pluvex {

// The longest part of a text that a message quotes, in characters.
constexpr qsizetype MessageQuoteLength = 100;

// A text from a file as a message shows it: its first 100 characters, then "…" when there are
// more; characters that do not print are escaped (NUL as \0, U+001B as \x1B, U+200B as
// \u200B), so a terminal or a message box shows what the file holds.
QString messageQuote(QStringView text);

// The whole text with the characters that do not print escaped as messageQuote escapes them:
// a name from a file as a line on the terminal shows it.
QString printableText(QStringView text);

} // namespace pluvex
