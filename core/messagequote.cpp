/*
 * Makes text from files fit to show by walking it character by character and escaping what does
 * not print. Both public functions share escapedText and differ only in the limit they pass.
 */
#include "messagequote.h"

namespace pluvex {

namespace {

QString escaped(char32_t code)
{
    if (code == 0)
        return QStringLiteral("\\0");
    const auto hex = [code](int digits) { return QString::number(uint(code), 16).toUpper().rightJustified(digits, QLatin1Char('0')); };
    if (code < 0x100)
        return QStringLiteral("\\x") + hex(2);
    if (code < 0x10000)
        return QStringLiteral("\\u") + hex(4);
    return QStringLiteral("\\U") + hex(8);
}

} // namespace

namespace {

QString escapedText(QStringView text, qsizetype longest)
{
    QString quote;
    qsizetype characters = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        // Tested before the next character is taken, so a text of exactly 100 characters gets no
        // ellipsis. A limit of -1 never equals the count and so means no limit.
        if (characters == longest)
            return quote + QChar(0x2026);
        // A surrogate pair is one character; a lone surrogate is one that does not print.
        qsizetype length = 1;
        char32_t code = text.at(i).unicode();
        if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            length = 2;
        }
        if (QChar::isPrint(code) && !QChar::isSurrogate(code))
            quote += text.sliced(i, length);
        else
            quote += escaped(code);
        i += length;
        ++characters;
    }
    return quote;
}

} // namespace

QString messageQuote(QStringView text)
{
    return escapedText(text, MessageQuoteLength);
}

QString printableText(QStringView text)
{
    return escapedText(text, -1);
}

} // namespace pluvex
