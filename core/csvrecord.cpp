#include "csvrecord.h"

#include <algorithm>

namespace pluvex {

QString csvField(QStringView text)
{
    const auto special = [](QChar c) { return c == u',' || c == u'"' || c == u'\r' || c == u'\n'; };
    if (std::none_of(text.begin(), text.end(), special))
        return text.toString();
    return QLatin1Char('"') + text.toString().replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

bool csvInsideQuotes(QByteArrayView line, bool insideBefore)
{
    bool inside = insideBefore;
    for (const char c : line) {
        if (c == '"')
            inside = !inside;
    }
    return inside;
}

bool CsvFields::next(QByteArrayView &field)
{
    if (m_done)
        return false;
    qsizetype start = 0;
    while (start < m_rest.size() && (m_rest[start] == ' ' || m_rest[start] == '\t'))
        ++start;
    if (start == m_rest.size() || m_rest[start] != '"') {
        const qsizetype comma = m_rest.indexOf(',');
        if (comma < 0) {
            field = m_rest;
            m_done = true;
        } else {
            field = m_rest.first(comma);
            m_rest = m_rest.sliced(comma + 1);
        }
        return true;
    }
    // A quoted field: its text up to the closing quote, doubled quotes made single; anything
    // between the closing quote and the next comma is kept after it.
    m_unquoted.clear();
    qsizetype i = start + 1;
    while (i < m_rest.size()) {
        const char c = m_rest[i++];
        if (c != '"') {
            m_unquoted.append(c);
        } else if (i < m_rest.size() && m_rest[i] == '"') {
            m_unquoted.append('"');
            ++i;
        } else {
            break;
        }
    }
    const qsizetype comma = m_rest.indexOf(',', i);
    m_unquoted.append(m_rest.sliced(i, (comma < 0 ? m_rest.size() : comma) - i));
    if (comma < 0)
        m_done = true;
    else
        m_rest = m_rest.sliced(comma + 1);
    field = m_unquoted;
    return true;
}

} // namespace pluvex
