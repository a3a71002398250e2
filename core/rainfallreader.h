#pragma once

#include "rainfallseries.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>

#include <optional>
#include <string>

namespace pluvex {

// Most of a line kept, in code units (bytes, or UTF-16 units) of its trimmed text. A longer
// line is kept as its first units followed by "…": the rest could only make it longer, and no
// text that long is a number.
constexpr qsizetype MaxKeptLineUnits = 4096;

// Turns the bytes of a rainfall file, fed in pieces of any size, into the series: one day for
// every line that is not blank, trimmed of characters with codes 32 and below
// at both ends, with its line number. Holds at most MaxKeptLineUnits of any line, so a file
// of one endless line needs no more memory than a short one.
//
// Encodings: a byte-order mark picks UTF-8, UTF-16 LE or BE. Without one, a file whose first
// kilobyte has a zero in every other byte is UTF-16 of that order; otherwise the bytes are
// read through the platform's unmarked-text decoder (core/platform.h), without error checking.
// CR LF, LF and CR each end a line.
class RainfallReader
{
public:
    RainfallReader();

    void feed(QByteArrayView bytes);
    // The series of everything fed. Throws Error when bytes after a UTF-8 mark are not
    // valid UTF-8.
    RainfallSeries finish();

private:
    enum class Encoding { Undecided, Utf8Mark, EightBit, Utf16LE, Utf16BE };

    void decideEncoding();
    void consume(QByteArrayView bytes);
    void checkUtf8(QByteArrayView bytes);
    void take(char16_t unit);
    void takeRun(QByteArrayView run);
    void endLine();
    void appendEntry(QString text, qsizetype number, bool cut);
    RainfallSeries decodedEightBitLines(bool utf8);
    bool takeWholeLines(QByteArrayView &bytes);

    Encoding m_encoding = Encoding::Undecided;
    QByteArray m_head;               // the first bytes, held until the encoding is known
    QStringDecoder m_utf8Check;      // validates every byte of an 8-bit file as UTF-8
    int m_pendingByte = -1;          // UTF-16: the first byte of a unit split between pieces
    bool m_afterCr = false;

    // The line being read: its kept units, the blanks after them (kept while they fit),
    // whether it was cut, and the number of the line.
    std::u16string m_kept;
    std::u16string m_blanks;
    bool m_blanksOverflow = false;
    bool m_cut = false;
    qsizetype m_lineNumber = 1;

    // An 8-bit file's lines go into the series as their bytes: as they are when the file is
    // UTF-8, decoded anew when it is not, or when lines were cut (their days listed here).
    QList<qsizetype> m_cutEntries;
    QByteArray m_lineBytes;          // the line being appended, as bytes
    RainfallSeries m_list;
};

} // namespace pluvex
