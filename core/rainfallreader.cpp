#include "rainfallreader.h"

#include "error.h"
#include "platform.h"
#include "textlines.h"

#include <algorithm>
#include <cstring>

namespace pluvex {

namespace {

// The encoding is decided on this many first bytes (or the whole file when it is shorter).
constexpr qsizetype HeadSize = 1024;

// "Every other byte zero" over the whole pairs of the head: UTF-16 of the order whose high
// bytes are the zeros. A head of zeros alone says nothing.
std::optional<QStringConverter::Encoding> utf16WithoutMark(QByteArrayView head)
{
    const qsizetype size = std::min(head.size(), HeadSize) & ~qsizetype(1);
    if (size < 2)
        return std::nullopt;
    bool evenZero = true;
    bool oddZero = true;
    for (qsizetype i = 0; i < size; i += 2) {
        evenZero = evenZero && head.at(i) == 0;
        oddZero = oddZero && head.at(i + 1) == 0;
    }
    if (oddZero && !evenZero)
        return QStringConverter::Utf16LE;
    if (evenZero && !oddZero)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

bool isAscii(QByteArrayView bytes)
{
    // Eight bytes at a time: any byte with its high bit set is not ASCII.
    quint64 high = 0;
    qsizetype i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        quint64 word;
        std::memcpy(&word, bytes.data() + i, 8);
        high |= word;
    }
    for (; i < bytes.size(); ++i)
        high |= uchar(bytes.at(i));
    return (high & 0x8080808080808080ull) == 0;
}

} // namespace

RainfallReader::RainfallReader() : m_utf8Check(QStringConverter::Utf8) {}

void RainfallReader::feed(QByteArrayView bytes)
{
    if (m_encoding != Encoding::Undecided) {
        consume(bytes);
        return;
    }
    m_head.append(bytes);
    if (m_head.size() >= HeadSize)
        decideEncoding();
}

void RainfallReader::decideEncoding()
{
    qsizetype mark = 0;
    if (m_head.startsWith("\xEF\xBB\xBF")) {
        m_encoding = Encoding::Utf8Mark;
        mark = 3;
    } else if (m_head.startsWith("\xFF\xFE")) {
        m_encoding = Encoding::Utf16LE;
        mark = 2;
    } else if (m_head.startsWith("\xFE\xFF")) {
        m_encoding = Encoding::Utf16BE;
        mark = 2;
    } else if (const auto utf16 = utf16WithoutMark(m_head)) {
        m_encoding = *utf16 == QStringConverter::Utf16LE ? Encoding::Utf16LE : Encoding::Utf16BE;
    } else {
        m_encoding = Encoding::EightBit;
    }
    const QByteArray head = std::exchange(m_head, QByteArray());
    consume(QByteArrayView(head).sliced(mark));
}

void RainfallReader::checkUtf8(QByteArrayView bytes)
{
    // The decoded text is not needed; decoding sets the error flag.
    const QString decoded = m_utf8Check.decode(bytes);
}

void RainfallReader::consume(QByteArrayView bytes)
{
    if (m_encoding == Encoding::Utf16LE || m_encoding == Encoding::Utf16BE) {
        const bool littleEndian = m_encoding == Encoding::Utf16LE;
        for (const char c : bytes) {
            const uchar b = uchar(c);
            if (m_pendingByte < 0) {
                m_pendingByte = b;
                continue;
            }
            take(littleEndian ? char16_t(b << 8 | m_pendingByte) : char16_t(m_pendingByte << 8 | b));
            m_pendingByte = -1;
        }
        return;
    }
    // An 8-bit file that has shown itself not to be UTF-8 needs no further checking. A piece
    // of ASCII alone is valid: its first byte still ends a character cut short before it.
    if (m_encoding == Encoding::Utf8Mark || !m_utf8Check.hasError())
        checkUtf8(isAscii(bytes) ? bytes.first(std::min<qsizetype>(1, bytes.size())) : bytes);
    const auto lineEnd = [](char c) { return c == '\r' || c == '\n'; };
    while (takeWholeLines(bytes)) {
        // The rest of a line begun in an earlier piece, or a long line, goes unit by unit up
        // to its end; the lines after it go whole again.
        const auto end = std::find_if(bytes.begin(), bytes.end(), lineEnd);
        takeRun(QByteArrayView(bytes.begin(), end));
        if (end == bytes.end())
            return;
        take(char16_t(uchar(*end)));
        bytes = QByteArrayView(end + 1, bytes.end());
    }
}

bool RainfallReader::takeWholeLines(QByteArrayView &bytes)
{
    // The usual line, whole in this piece and not too long, goes straight into the series;
    // what take() would do unit by unit comes to the same. Leaves in `bytes` what is left for
    // the unit by unit path: the rest of a line begun before, a long line, or the last line.
    const char *at = bytes.begin();
    const char *const end = bytes.end();
    while (at != end && m_kept.empty() && m_blanks.empty() && !m_cut && !m_blanksOverflow) {
        if (m_afterCr && *at == '\n') {
            m_afterCr = false;
            ++at;
            continue;
        }
        const char *lineEnd = at;
        while (lineEnd != end && *lineEnd != '\n' && *lineEnd != '\r')
            ++lineEnd;
        if (lineEnd == end)
            break;
        const char *first = at;
        const char *last = lineEnd;
        while (first < last && uchar(*first) <= ' ')
            ++first;
        while (last > first && uchar(last[-1]) <= ' ')
            --last;
        if (last - first > MaxKeptLineUnits)
            break;
        if (first != last)
            m_list.appendUtf8(QByteArrayView(first, last), m_lineNumber);
        ++m_lineNumber;
        m_afterCr = *lineEnd == '\r';
        at = lineEnd + 1;
    }
    bytes = QByteArrayView(at, end);
    return !bytes.isEmpty();
}

void RainfallReader::takeRun(QByteArrayView run)
{
    // Does what take() does unit by unit; the usual case, text that fits, goes in one piece.
    if (run.isEmpty())
        return;
    m_afterCr = false;
    if (m_cut)
        return;
    qsizetype first = 0;
    if (m_kept.empty()) {
        while (first < run.size() && uchar(run.at(first)) <= ' ')
            ++first;
    }
    qsizetype last = run.size();
    while (last > first && uchar(run.at(last - 1)) <= ' ')
        --last;
    const qsizetype held = qsizetype(m_kept.size() + m_blanks.size());
    if (first < last && !m_blanksOverflow && held + (last - first) <= MaxKeptLineUnits) {
        m_kept += m_blanks;
        m_blanks.clear();
        for (qsizetype k = first; k < last; ++k)
            m_kept += char16_t(uchar(run.at(k)));
        first = last;
    }
    for (qsizetype k = first; k < run.size(); ++k)
        take(char16_t(uchar(run.at(k))));
}

void RainfallReader::take(char16_t unit)
{
    if (unit == u'\n' && m_afterCr) {
        m_afterCr = false;
        return;
    }
    m_afterCr = unit == u'\r';
    if (unit == u'\r' || unit == u'\n') {
        endLine();
        return;
    }
    if (m_cut)
        return;
    const qsizetype held = qsizetype(m_kept.size() + m_blanks.size());
    if (unit <= u' ') {
        // Blanks before the text are dropped; blanks after it are kept only if text follows.
        if (m_kept.empty())
            return;
        if (m_blanksOverflow || held >= MaxKeptLineUnits)
            m_blanksOverflow = true;
        else
            m_blanks += unit;
        return;
    }
    if (m_blanksOverflow || held >= MaxKeptLineUnits) {
        m_cut = true;
        return;
    }
    m_kept += m_blanks;
    m_blanks.clear();
    m_kept += unit;
}

void RainfallReader::endLine()
{
    if (!m_kept.empty()) {
        if (m_encoding == Encoding::Utf8Mark || m_encoding == Encoding::EightBit) {
            m_lineBytes.resize(qsizetype(m_kept.size()));
            std::copy(m_kept.begin(), m_kept.end(), m_lineBytes.begin());
            if (m_cut)
                m_cutEntries.append(m_list.count());
            m_list.appendUtf8(m_lineBytes, m_lineNumber);
        } else {
            // A cut between the halves of a surrogate pair drops the first half.
            if (m_cut && QChar::isHighSurrogate(m_kept.back()))
                m_kept.pop_back();
            appendEntry(QString::fromUtf16(m_kept.data(), qsizetype(m_kept.size())), m_lineNumber, m_cut);
        }
    }
    m_kept.clear();
    m_blanks.clear();
    m_blanksOverflow = false;
    m_cut = false;
    ++m_lineNumber;
}

void RainfallReader::appendEntry(QString text, qsizetype number, bool cut)
{
    // Decoding can turn bytes into characters of codes 32 and below (GBK's substitute), so the
    // text is trimmed once more.
    const QStringView trimmed = trimmedOfControls(text);
    if (trimmed.isEmpty())
        return;
    if (trimmed.size() < text.size())
        text = trimmed.toString();
    if (cut)
        text += QChar(0x2026);
    m_list.append(text, number);
}

RainfallSeries RainfallReader::decodedEightBitLines(bool utf8)
{
    const RainfallSeries lines = std::exchange(m_list, RainfallSeries());
    const auto eightBitDecoder = [this, utf8](QStringConverter::Flags flags) {
        return m_encoding == Encoding::Utf8Mark ? QStringDecoder(QStringConverter::Utf8, flags)
                                                : unmarkedTextDecoder(utf8, flags);
    };
    QStringDecoder whole = eightBitDecoder(QStringConverter::Flag::Stateless);
    // A cut line's last character may be incomplete: a decoder that keeps state holds it back.
    QStringDecoder partial = eightBitDecoder(QStringConverter::Flag::Default);
    // Each distinct text of whole lines is decoded once.
    std::vector<std::optional<QString>> decoded(std::size_t(lines.textCount()));
    qsizetype nextCut = 0;
    for (qsizetype d = 0; d < lines.count(); ++d) {
        const qsizetype t = lines.textOf(d);
        const QByteArrayView bytes = lines.textUtf8(t);
        if (nextCut < m_cutEntries.size() && m_cutEntries.at(nextCut) == d) {
            ++nextCut;
            partial.resetState();
            appendEntry(partial.decode(bytes), lines.sourceLine(d), true);
        } else {
            // A whole line keeps a line end: it lets the decoder finish a character cut short
            // (GBK's lone lead byte becomes U+FFFD instead of vanishing); trimming removes it.
            std::optional<QString> &text = decoded[std::size_t(t)];
            if (!text)
                text = whole.decode(bytes.toByteArray() + '\n');
            appendEntry(*text, lines.sourceLine(d), false);
        }
    }
    m_cutEntries.clear();
    return std::exchange(m_list, RainfallSeries());
}

RainfallSeries RainfallReader::finish()
{
    if (m_encoding == Encoding::Undecided)
        decideEncoding();
    // An odd last byte of UTF-16 is half a character: it becomes U+FFFD, so the line shows it
    // and the calculation refuses it instead of losing it silently.
    if (m_pendingByte >= 0) {
        m_pendingByte = -1;
        take(u'\uFFFD');
    }
    endLine();

    if (m_encoding == Encoding::Utf8Mark || m_encoding == Encoding::EightBit) {
        // A line end after the last byte ends any character cut short at the end of the file.
        checkUtf8("\n");
        const bool utf8 = !m_utf8Check.hasError();
        if (m_encoding == Encoding::Utf8Mark && !utf8)
            throw Error(QStringLiteral("No mapping for the Unicode character exists in the target multi-byte code page"));
        // Lines already in the list as their bytes stay so when those bytes are the UTF-8 the
        // list keeps; otherwise they are decoded anew.
        const bool keptAsRead = utf8 && (m_encoding == Encoding::Utf8Mark || readsValidUtf8AsUtf8());
        if (!keptAsRead || !m_cutEntries.isEmpty())
            m_list = decodedEightBitLines(utf8);
    }
    return std::exchange(m_list, RainfallSeries());
}

} // namespace pluvex
