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

void RainfallList::append(const QString &name, const QString &value)
{
    // A name never holds "=": the entry's text is re-split as a whole.
    if (name.contains(QLatin1Char('=')))
        append(name + QLatin1Char('=') + value);
    else
        m_entries.append({name, value});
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
