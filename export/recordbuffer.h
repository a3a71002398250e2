#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace pluvex {

// Bytes of metafile records: little-endian integers appended in order.
class RecordBuffer
{
public:
    void u8(quint8 value) { m_bytes.append(char(value)); }
    void u16(quint16 value);
    void i16(qint16 value) { u16(quint16(value)); }
    void u32(quint32 value);
    void i32(qint32 value) { u32(quint32(value)); }
    void bytes(const QByteArray &data) { m_bytes.append(data); }
    void zeros(qsizetype count) { m_bytes.append(count, '\0'); }

    qsizetype size() const { return m_bytes.size(); }
    const QByteArray &data() const { return m_bytes; }
    // Overwrites a 16- or 32-bit field written earlier, at byte offset `at`.
    void patchU16(qsizetype at, quint16 value);
    void patchU32(qsizetype at, quint32 value);

private:
    QByteArray m_bytes;
};

} // namespace pluvex
