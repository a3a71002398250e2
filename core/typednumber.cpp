#include "typednumber.h"

namespace pluvex {

QString halfWidthText(QStringView text)
{
    constexpr char16_t fullWidthFirst = 0xFF01;
    constexpr char16_t fullWidthLast = 0xFF5E;
    constexpr char16_t fullWidthOffset = 0xFF01 - 0x21;
    constexpr char16_t ideographicSpace = 0x3000;
    constexpr char16_t ideographicFullStop = 0x3002;
    QString result = text.toString();
    for (QChar &c : result) {
        const char16_t unit = c.unicode();
        if (unit >= fullWidthFirst && unit <= fullWidthLast)
            c = QChar(char16_t(unit - fullWidthOffset));
        else if (unit == ideographicSpace)
            c = QLatin1Char(' ');
        else if (unit == ideographicFullStop)
            c = QLatin1Char('.');
    }
    return result;
}

} // namespace pluvex
