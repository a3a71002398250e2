#include "recordbuffer.h"

#include <QtEndian>

namespace pluvex {

void RecordBuffer::u16(quint16 value)
{
    const qsizetype at = m_bytes.size();
    m_bytes.resize(at + 2);
    patchU16(at, value);
}

void RecordBuffer::u32(quint32 value)
{
    const qsizetype at = m_bytes.size();
    m_bytes.resize(at + 4);
    patchU32(at, value);
}

void RecordBuffer::patchU16(qsizetype at, quint16 value)
{
    qToLittleEndian(value, m_bytes.data() + at);
}

void RecordBuffer::patchU32(qsizetype at, quint32 value)
{
    qToLittleEndian(value, m_bytes.data() + at);
}

} // namespace pluvex
