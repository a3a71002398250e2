#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace pluvex {

// One field as a CSV file holds it (RFC 4180): a text holding a comma, a quote or a line end
// in quotes, its quotes doubled; any other text as it is.
QString csvField(QStringView text);

// Whether a CSV record that was inside a quoted field before `line` is still inside one after
// it (RFC 4180: a doubled quote inside quotes toggles twice). A record whose line ends inside
// quotes goes on with the next line.
bool csvInsideQuotes(QByteArrayView line, bool insideBefore);

// The fields of one CSV record (RFC 4180): separated by commas; a field that begins with a
// quote runs to the closing quote, and holds commas, line ends and doubled quotes ("" for one).
// Blanks around a field are kept.
class CsvFields
{
public:
    explicit CsvFields(QByteArrayView record) : m_rest(record) {}

    // The next field, its quotes undone; false after the last one. The field stays valid until
    // the next call.
    bool next(QByteArrayView &field);

private:
    QByteArrayView m_rest;
    bool m_done = false;
    QByteArray m_unquoted;
};

} // namespace pluvex
