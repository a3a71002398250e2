#include "xmltext.h"

namespace pluvex {

namespace {

bool allowedInXml(char16_t c)
{
    return c == 0x9 || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD);
}

} // namespace

void appendXmlText(QString &xml, QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'&') {
            xml += QLatin1String("&amp;");
        } else if (c == u'<') {
            xml += QLatin1String("&lt;");
        } else if (c == u'>') {
            xml += QLatin1String("&gt;");
        } else if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            xml += c;
            xml += text.at(++i);
        } else {
            xml += allowedInXml(c.unicode()) ? c : QChar(QChar::ReplacementCharacter);
        }
    }
}

} // namespace pluvex
