#include "rainfalllist.h"

namespace pluvex {

void RainfallList::append(const QString &entryText)
{
    const qsizetype separator = entryText.indexOf(QLatin1Char('='));
    if (separator < 0)
        m_entries.append({entryText, QString()});
    else
        m_entries.append({entryText.left(separator), entryText.mid(separator + 1)});
}

void RainfallList::append(const QString &name, const QString &value, qsizetype sourceLine)
{
    // A name never holds "=": the entry's text is re-split as a whole.
    const qsizetype separator = name.indexOf(QLatin1Char('='));
    if (separator < 0)
        m_entries.append({name, value, sourceLine});
    else
        m_entries.append({name.left(separator), name.mid(separator + 1) + QLatin1Char('=') + value, sourceLine});
}

QStringList RainfallList::names() const
{
    QStringList result;
    result.reserve(m_entries.size());
    for (const RainfallEntry &entry : m_entries)
        result.append(entry.name);
    return result;
}

QStringList RainfallList::lines() const
{
    QStringList result;
    result.reserve(m_entries.size());
    for (const RainfallEntry &entry : m_entries)
        result.append(entry.text());
    return result;
}

} // namespace pluvex
