#include "strictjson.h"

#include "error.h"
#include "messagequote.h"
#include "volumetexts.h"

#include <QJsonDocument>
#include <QSet>
#include <QVarLengthArray>

#include <cctype>
#include <cmath>

namespace pluvex {

namespace {

// The length of the UTF-8 sequence at `i`, or 0 when it is not a valid one (overlong forms,
// surrogates and code points beyond U+10FFFF are not).
qsizetype utf8SequenceLength(QByteArrayView text, qsizetype i)
{
    const auto byte = [&text](qsizetype at) { return uchar(text[at]); };
    const auto continuation = [&](qsizetype at) { return at < text.size() && (byte(at) & 0xC0) == 0x80; };
    const uchar lead = byte(i);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(i + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continuation(i + 1) || !continuation(i + 2))
            return 0;
        const uchar second = byte(i + 1);
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0))
            return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!continuation(i + 1) || !continuation(i + 2) || !continuation(i + 3))
            return 0;
        const uchar second = byte(i + 1);
        if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
            return 0;
        return 4;
    }
    return 0;
}

class StrictJsonParser
{
public:
    StrictJsonParser(QByteArrayView text, const QString &fileName) : m_text(text), m_fileName(fileName) {}

    // Checks the whole text; throws at the first fault.
    void check()
    {
        for (qsizetype i = 0; i < m_text.size();) {
            const qsizetype length = utf8SequenceLength(m_text, i);
            if (length == 0)
                fail(i, volumetexts::jsonNotUtf8);
            i += length;
        }
        skipBlanks();
        if (peek() != '{' && peek() != '[')
            fail(m_at, m_at >= m_text.size() ? volumetexts::jsonEnd : volumetexts::jsonSyntax);
        value(0);
        skipBlanks();
        if (m_at < m_text.size())
            fail(m_at, volumetexts::jsonSyntax);
    }

private:
    // Throws `what` at the line and the column in characters of a byte offset.
    [[noreturn]] void fail(qsizetype at, const QString &what) const
    {
        qsizetype line = 1;
        qsizetype lineStart = 0;
        for (qsizetype i = 0; i < at; ++i) {
            if (m_text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        qsizetype column = 1;
        for (qsizetype i = lineStart; i < at; ++i) {
            if ((uchar(m_text[i]) & 0xC0) != 0x80)
                ++column;
        }
        throw Error(volumetexts::jsonPosition.arg(m_fileName).arg(line).arg(column).arg(what));
    }

    void skipBlanks()
    {
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                return;
            ++m_at;
        }
    }

    char peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }

    void expectWord(QByteArrayView word)
    {
        if (m_text.sliced(m_at).startsWith(word))
            m_at += word.size();
        else
            fail(m_at, volumetexts::jsonSyntax);
    }

    void value(int depth)
    {
        skipBlanks();
        if (m_at >= m_text.size())
            fail(m_at, volumetexts::jsonEnd);
        switch (peek()) {
        case '{':
            return object(depth + 1);
        case '[':
            return array(depth + 1);
        case '"':
            string(nullptr);
            return;
        case 't':
            return expectWord("true");
        case 'f':
            return expectWord("false");
        case 'n':
            return expectWord("null");
        default:
            return number();
        }
    }

    void enter(int depth) const
    {
        if (depth > MaxJsonDepth)
            fail(m_at, volumetexts::jsonTooDeep.arg(MaxJsonDepth));
    }

    void object(int depth)
    {
        enter(depth);
        ++m_at;
        // The keys so far, as UTF-8 (equal texts have equal bytes): a few compared in turn,
        // many in a set.
        QVarLengthArray<QByteArray, 16> keys;
        QSet<QByteArray> manyKeys;
        skipBlanks();
        if (peek() == '}') {
            ++m_at;
            return;
        }
        for (;;) {
            skipBlanks();
            if (peek() != '"')
                fail(m_at, m_at >= m_text.size() ? volumetexts::jsonEnd : volumetexts::jsonSyntax);
            const qsizetype keyAt = m_at;
            QByteArray key;
            string(&key);
            const bool seen = manyKeys.isEmpty() ? keys.contains(key) : manyKeys.contains(key);
            if (seen)
                fail(keyAt, volumetexts::jsonDuplicateKey.arg(messageQuote(QString::fromUtf8(key))));
            if (keys.size() < 16) {
                keys.append(key);
            } else {
                if (manyKeys.isEmpty())
                    manyKeys = QSet<QByteArray>(keys.begin(), keys.end());
                manyKeys.insert(key);
            }
            skipBlanks();
            if (peek() != ':')
                fail(m_at, m_at >= m_text.size() ? volumetexts::jsonEnd : volumetexts::jsonSyntax);
            ++m_at;
            value(depth);
            skipBlanks();
            if (peek() == ',') {
                ++m_at;
                continue;
            }
            if (peek() == '}') {
                ++m_at;
                return;
            }
            fail(m_at, m_at >= m_text.size() ? volumetexts::jsonEnd : volumetexts::jsonSyntax);
        }
    }

    void array(int depth)
    {
        enter(depth);
        ++m_at;
        skipBlanks();
        if (peek() == ']') {
            ++m_at;
            return;
        }
        for (;;) {
            value(depth);
            skipBlanks();
            if (peek() == ',') {
                ++m_at;
                continue;
            }
            if (peek() == ']') {
                ++m_at;
                return;
            }
            fail(m_at, m_at >= m_text.size() ? volumetexts::jsonEnd : volumetexts::jsonSyntax);
        }
    }

    int hexDigits()
    {
        if (m_at + 4 > m_text.size())
            fail(m_at, volumetexts::jsonSyntax);
        bool ok = false;
        const int code = m_text.sliced(m_at, 4).toByteArray().toInt(&ok, 16);
        for (qsizetype k = 0; k < 4; ++k) {
            if (!std::isxdigit(uchar(m_text[m_at + k])))
                ok = false;
        }
        if (!ok)
            fail(m_at, volumetexts::jsonSyntax);
        m_at += 4;
        return code;
    }

    // Checks a text; its characters go to `decoded` as UTF-8 when one is given (without a copy
    // for a text without escapes).
    void string(QByteArray *decoded)
    {
        ++m_at;
        // A text without escapes is its own bytes; from the first escape on they are gathered.
        const qsizetype start = m_at;
        bool escaped = false;
        QByteArray bytes;
        for (;;) {
            if (m_at >= m_text.size())
                fail(m_at, volumetexts::jsonEnd);
            const char c = m_text[m_at];
            if (c == '"') {
                if (decoded)
                    *decoded = escaped ? bytes : QByteArray::fromRawData(m_text.data() + start, m_at - start);
                ++m_at;
                return;
            }
            if (uchar(c) < 0x20)
                fail(m_at, volumetexts::jsonControlInText);
            if (c != '\\') {
                if (escaped)
                    bytes += c;
                ++m_at;
                continue;
            }
            if (!escaped) {
                bytes = m_text.sliced(start, m_at - start).toByteArray();
                escaped = true;
            }
            const qsizetype escapeAt = m_at;
            ++m_at;
            const char e = peek();
            ++m_at;
            switch (e) {
            case '"': bytes += '"'; break;
            case '\\': bytes += '\\'; break;
            case '/': bytes += '/'; break;
            case 'b': bytes += '\b'; break;
            case 'f': bytes += '\f'; break;
            case 'n': bytes += '\n'; break;
            case 'r': bytes += '\r'; break;
            case 't': bytes += '\t'; break;
            case 'u': {
                char32_t code = char32_t(hexDigits());
                if (QChar::isHighSurrogate(code)) {
                    if (!m_text.sliced(m_at).startsWith("\\u"))
                        fail(escapeAt, volumetexts::jsonLoneSurrogate);
                    m_at += 2;
                    const char32_t low = char32_t(hexDigits());
                    if (!QChar::isLowSurrogate(low))
                        fail(escapeAt, volumetexts::jsonLoneSurrogate);
                    code = QChar::surrogateToUcs4(char16_t(code), char16_t(low));
                } else if (QChar::isLowSurrogate(code)) {
                    fail(escapeAt, volumetexts::jsonLoneSurrogate);
                }
                bytes += QString::fromUcs4(&code, 1).toUtf8();
                break;
            }
            default:
                fail(escapeAt, volumetexts::jsonSyntax);
            }
        }
    }

    void number()
    {
        const qsizetype start = m_at;
        const auto digits = [this] {
            const qsizetype from = m_at;
            while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9')
                ++m_at;
            return m_at - from;
        };
        if (peek() == '-')
            ++m_at;
        if (peek() == '0')
            ++m_at;
        else if (digits() == 0)
            fail(start, volumetexts::jsonSyntax);
        if (peek() == '.') {
            ++m_at;
            if (digits() == 0)
                fail(m_at, volumetexts::jsonSyntax);
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_at;
            if (peek() == '+' || peek() == '-')
                ++m_at;
            if (digits() == 0)
                fail(m_at, volumetexts::jsonSyntax);
        }
        bool ok = false;
        const double value = m_text.sliced(start, m_at - start).toByteArray().toDouble(&ok);
        // A number beyond the range of a double, too large or too small, has no value here.
        if (!ok || !std::isfinite(value))
            fail(start, volumetexts::jsonNumberOutOfRange);
    }

    QByteArrayView m_text;
    const QString &m_fileName;
    qsizetype m_at = 0;
};

} // namespace

QJsonDocument readStrictJson(QByteArrayView text, const QString &fileName)
{
    StrictJsonParser(text, fileName).check();
    // Text that passed the strict check reads the same with Qt's reader, which builds the tree
    // in one pass without a copy of each text.
    return QJsonDocument::fromJson(text.toByteArray());
}

} // namespace pluvex
