#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pluvex {

// One entry of a rainfall list, "name=value": the name is the text before the first "=",
// the value everything after it.
struct RainfallEntry
{
    QString name;
    QString value;
    // The line of the rainfall file that the entry came from (1 is the first line), 0 when it
    // came from no file. Errors name it; it is not part of the entry's text or its equality.
    qsizetype sourceLine = 0;

    QString text() const { return name + QLatin1Char('=') + value; }
    friend bool operator==(const RainfallEntry &a, const RainfallEntry &b)
    {
        return a.name == b.name && a.value == b.value;
    }
};

// An ordered list of rainfall entries: the raw data, the results and their working copies.
// Copies are cheap (implicitly shared), so a view can keep the list it shows.
class RainfallList
{
public:
    RainfallList() = default;

    qsizetype count() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }

    // Appends an entry from its text, split at the first "=" (a text without "=" is all name).
    void append(const QString &entryText);
    void append(const QString &name, const QString &value, qsizetype sourceLine = 0);
    void appendAll(const RainfallList &other) { m_entries.append(other.m_entries); }
    void removeAt(qsizetype i) { m_entries.removeAt(i); }
    void clear() { m_entries.clear(); }
    void reserve(qsizetype n) { m_entries.reserve(n); }

    const QString &name(qsizetype i) const { return m_entries.at(i).name; }
    const QString &value(qsizetype i) const { return m_entries.at(i).value; }
    void setValue(qsizetype i, const QString &value) { m_entries[i].value = value; }
    const RainfallEntry &at(qsizetype i) const { return m_entries.at(i); }

    QStringList names() const;
    // Every entry as "name=value", in order.
    QStringList lines() const;

    const QList<RainfallEntry> &entries() const { return m_entries; }
    QList<RainfallEntry> &entries() { return m_entries; }

    friend bool operator==(const RainfallList &, const RainfallList &) = default;

private:
    QList<RainfallEntry> m_entries;
};

} // namespace pluvex
