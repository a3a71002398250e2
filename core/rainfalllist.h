#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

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
//
// Millions of entries are held compactly. The entries' texts lie back to back in one UTF-8
// buffer, shared by every list made from it; an entry is the index of its text plus a value
// code. The usual values are not stored as texts: a raw entry's value is the list's common
// value ("0.00"), a rated entry's value is its rate in hundredths of a percent, formatted
// when it is read. Only other values are kept as texts. An entry text that holds "=" keeps
// the part after it in front of its raw value, as "name=value" splits at the first "=".
// The file line of each text is kept as the runs of consecutive lines: a file with few blank
// lines costs a few steps, not a number per entry.
// Copies are cheap (implicitly shared), so a view can keep the list it shows. The texts of one
// list are limited to 4 GB; a larger text throws Error.
class RainfallList
{
public:
    // Value code of an entry: >= 0 a rate in hundredths of a percent; RawValue the list's
    // common value; NoValue none (an entry text "name=value" holds its value itself);
    // below that an index into the list's other value texts.
    static constexpr qint32 RawValue = -1;
    static constexpr qint32 NoValue = -2;

    explicit RainfallList(const QString &commonValue = QStringLiteral("0.00"));

    // The raw list of a text buffer: one entry per line (lines end in LF, CR LF or CR), each
    // line trimmed of characters with codes 32 and below, blank lines skipped, each entry
    // with the common value. Takes the buffer over and compacts it in place.
    static RainfallList fromUtf8Lines(QByteArray text, const QString &commonValue = QStringLiteral("0.00"));

    qsizetype count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }

    // Appends an entry from its text, split at the first "=" (a text without "=" is all name).
    void append(const QString &entryText);
    // Appends name=value, from file line sourceLine (0: from no file); a name holding "=" is
    // re-split as a whole entry text.
    void append(const QString &name, const QString &value, qsizetype sourceLine = 0);
    // Appends the entry text given in UTF-8 with the common value, as append(QString) would
    // split it, from file line sourceLine.
    void appendUtf8(QByteArrayView entryText, qsizetype sourceLine) { appendText(entryText, RawValue, sourceLine); }
    void appendAll(const RainfallList &other);
    void clear();
    void reserve(qsizetype n);

    QString name(qsizetype i) const;
    QString value(qsizetype i) const;
    RainfallEntry at(qsizetype i) const { return {name(i), value(i), sourceLine(i)}; }
    qsizetype sourceLine(qsizetype i) const { return textLine(textIndex(i)); }
    void setValue(qsizetype i, const QString &value);

    // The name of entry i as UTF-8 bytes, and as a rainfall value (nothing when it is not a number).
    QByteArrayView nameUtf8(qsizetype i) const
    {
        const QByteArrayView whole = text(i);
        if (!m_hasSplitText)
            return whole;
        const qsizetype separator = whole.indexOf('=');
        return separator < 0 ? whole : whole.first(separator);
    }
    std::optional<double> number(qsizetype i, QChar separator) const;
    // The stored text of entry i: its whole entry text as appended by appendUtf8.
    QByteArrayView utf8Text(qsizetype i) const { return text(i); }

    // Rated entries: the rate in hundredths of a percent, formatted as "0.00%" with the
    // list's rate separator; -1 when entry i holds no rate.
    void setRateSeparator(QChar separator) { m_rateSeparator = separator; }
    QChar rateSeparator() const { return m_rateSeparator; }
    void setRate(qsizetype i, qint32 hundredths);
    qint32 rate(qsizetype i) const;
    // The value code of entry i, and the text a code stands for (without an entry text's own part).
    qint32 valueCode(qsizetype i) const { return m_codes.isEmpty() ? RawValue : m_codes.at(i); }
    QString codeText(qint32 code) const;
    // True when no entry's text holds "=" and no value is stored as a text.
    bool isPlain() const { return m_otherValues.isEmpty() && !m_hasSplitText; }

    // True while the list is as the calculation left it: ascending by rainfall value. Any
    // change other than a rate clears it.
    void markAscending() { m_ascending = true; }
    bool isAscending() const { return m_ascending; }

    // The entries at `picks` (indices into this list), in that order, sharing this list's texts.
    RainfallList picked(const QList<quint32> &picks) const;

    // Every entry as its two texts, made anew: for small lists and tests.
    QList<RainfallEntry> entries() const;
    QStringList names() const;
    // Every entry as "name=value", in order.
    QStringList lines() const;

    friend bool operator==(const RainfallList &a, const RainfallList &b);

private:
    QByteArrayView text(qsizetype i) const
    {
        const qsizetype k = textIndex(i);
        const qsizetype begin = k == 0 ? 0 : m_textEnds.at(k - 1);
        return QByteArrayView(m_texts.constData() + begin, m_textEnds.at(k) - begin);
    }
    qsizetype textIndex(qsizetype i) const { return m_order.isEmpty() ? i : qsizetype(m_order.at(i)); }
    void appendText(QByteArrayView utf8, qint32 code, qsizetype sourceLine = 0);
    void noteLine(qsizetype sourceLine);
    qsizetype textLine(qsizetype k) const;
    qint32 codeFor(const QString &value);
    void keepNameAlone(qsizetype i);

    QByteArray m_texts;          // every entry text, back to back, in UTF-8
    QList<quint32> m_textEnds;   // end of text k in m_texts; text k starts where text k-1 ends
    QList<quint32> m_order;      // text index of entry i; empty: entry i has text i
    QList<qint32> m_codes;       // value code of entry i; empty: every entry has RawValue
    // A run of texts from consecutive file lines: text `text` came from `line` (0: no file),
    // each later text up to the next run from the line after (or from no file).
    struct LineRun
    {
        quint32 text;
        quint32 line;
    };
    QList<LineRun> m_lineRuns;
    QStringList m_otherValues;   // the value texts that are neither common nor rates
    QString m_commonValue;
    QChar m_rateSeparator = QLatin1Char('.');
    qsizetype m_count = 0;
    bool m_hasSplitText = false; // some entry text holds "="
    bool m_ascending = false;
};

} // namespace pluvex
