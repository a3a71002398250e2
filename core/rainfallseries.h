#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pluvex {

// One day of a series as texts: its rainfall text, its value part and its file line.
struct RainfallEntry
{
    QString name;
    QString value;
    qsizetype sourceLine = 0;

    QString text() const { return name + QLatin1Char('=') + value; }
};

// The daily rainfall as loaded: one text per day, in input order, and the file line of each.
//
// Daily rainfall repeats a few thousand distinct texts, so each distinct text is kept once
// (UTF-8, back to back) and a day is the small index of its text: 16 bits while there are
// fewer than 65536 texts, 32 bits beyond. The file lines are kept as the runs of consecutive
// lines, so a file with few blank lines costs a few steps, not a number per day. Copies are
// cheap (implicitly shared). The texts of one series are limited to 4 GB; more throws Error.
//
// A day's text is its trimmed line. Its rainfall text (its name) is the part before the first
// "=", if any; the rest after it, followed by "=" and the placeholder, is the value part that
// a day shows before it is rated ("0.00" for a file, "0" for test data).
class RainfallSeries
{
public:
    explicit RainfallSeries(const QString &placeholder = QStringLiteral("0.00"));

    // The series of a text buffer: one day per line (lines end in LF, CR LF or CR), each line
    // trimmed of characters with codes 32 and below, blank lines skipped; the days come from
    // no file.
    static RainfallSeries fromUtf8Lines(QByteArrayView text, const QString &placeholder = QStringLiteral("0.00"));

    qsizetype count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }

    // Appends a day of the given text, from file line sourceLine (0: from no file).
    void append(const QString &text, qsizetype sourceLine = 0);
    void appendUtf8(QByteArrayView text, qsizetype sourceLine = 0);
    void reserve(qsizetype days);

    // The distinct texts: how many, each one's whole text and its rainfall text, in UTF-8.
    qsizetype textCount() const { return m_textEnds.size(); }
    QByteArrayView textUtf8(qsizetype t) const
    {
        const qsizetype begin = t == 0 ? 0 : m_textEnds.at(t - 1);
        return QByteArrayView(m_texts.constData() + begin, m_textEnds.at(t) - begin);
    }
    QByteArrayView nameUtf8(qsizetype t) const
    {
        const QByteArrayView whole = textUtf8(t);
        if (!m_hasSplitText)
            return whole;
        const qsizetype separator = whole.indexOf('=');
        return separator < 0 ? whole : whole.first(separator);
    }
    // Each distinct text's rainfall value under the decimal separator, nothing where it is
    // not a number.
    std::vector<std::optional<double>> textValues(QChar separator) const;
    // How many days each distinct text has.
    const QList<qsizetype> &textDayCounts() const { return m_textDays; }

    // The text of day d.
    qsizetype textOf(qsizetype d) const { return m_wide.isEmpty() ? qsizetype(m_narrow.at(d)) : qsizetype(m_wide.at(d)); }
    QString name(qsizetype d) const { return QString::fromUtf8(nameUtf8(textOf(d))); }
    QString value(qsizetype d) const { return textValue(textOf(d)); }
    // The value part of text t.
    QString textValue(qsizetype t) const;
    qsizetype sourceLine(qsizetype d) const;
    const QString &placeholder() const { return m_placeholder; }

    // True when some text holds "=".
    bool hasSplitText() const { return m_hasSplitText; }

    // Every day as its texts, as its rainfall text, and as "name=value", in order: for small
    // series and tests.
    RainfallEntry at(qsizetype d) const { return {name(d), value(d), sourceLine(d)}; }
    QList<RainfallEntry> entries() const;
    QStringList names() const;
    QStringList lines() const;

    friend bool operator==(const RainfallSeries &a, const RainfallSeries &b) { return a.lines() == b.lines(); }

private:
    qsizetype findOrAdd(QByteArrayView text);
    void addDay(qsizetype t, qsizetype sourceLine);
    void grow();

    QByteArray m_texts;         // every distinct text, back to back, in UTF-8
    QList<quint32> m_textEnds;  // end of text t in m_texts; text t starts where text t-1 ends
    // Open addressing by text: a text of up to 8 bytes is found by its bytes packed into the
    // key, a longer one by its hash and then its bytes.
    struct Slot
    {
        quint64 key;
        quint32 id;     // 0 empty, else the text's index + 1
        quint32 length;
    };
    QList<Slot> m_slots;
    QList<qsizetype> m_textDays; // the days of each text
    // The text of each day, while there are fewer than 65536 texts, and once there are more;
    // days from m_count on are room for the next ones.
    QList<quint16> m_narrow;
    QList<quint32> m_wide;
    // A run of days from consecutive file lines: day `day` came from `line` (0: no file), each
    // later day up to the next run from the line after (or from no file).
    struct LineRun
    {
        quint32 day;
        quint32 line;
    };
    QList<LineRun> m_lineRuns;
    QString m_placeholder;
    quint32 m_lastLine = 0;     // the line of the last day
    qsizetype m_count = 0;
    bool m_hasSplitText = false;
};

} // namespace pluvex
