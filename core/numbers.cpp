/*
 * Converts between numbers and text with a decimal separator chosen by the caller, independently
 * of the C locale. Reading checks the form by hand and leaves hard conversions to std::from_chars;
 * a failure gives nothing, except in toNumber, which throws. Writing rounds on 15 significant
 * decimal digits, half away from zero, so a value typed as 1.005 rounds as its decimal text
 * suggests and not as its binary neighbour would. Clear cases take a faster arithmetic path with
 * the same result.
 */
#include "numbers.h"

#include "error.h"
#include "messagequote.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace pluvex {

namespace {

// The value's 15 significant digits and the power of ten of the first one:
// value = 0.d1d2...d15 x 10^(exponent + 1).
struct Digits
{
    // Always 15 characters without a point: 1234.5 is held as "123450000000000" with exponent 3.
    std::string digits;
    int exponent = 0;
};

// Powers of ten up to this size are exact doubles. An index must lie in 0 to 15.
constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

Digits significantDigits(double magnitude)
{
    char buffer[64];
    // A precision of 14 counts the digits after the point, which with the one before it makes 15.
    // The argument must be finite and not negative, since the slicing below expects a digit first.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    Digits d;
    // Skips the point at index 1; 1234.5 arrives as "1.23450000000000e+03".
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.exponent = std::stoi(text.substr(e + 1));
    return d;
}

} // namespace

QChar systemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

namespace {

// The one reader of decimal numbers, over UTF-16 units or bytes: the form is checked here,
// the digits are converted by std::from_chars.
template <typename Char>
std::optional<double> parseDecimal(const Char *text, qsizetype size, char16_t separator)
{
    // Goes through the unsigned type so that a byte from 0x80 up is not sign-extended; it then
    // matches none of the ASCII tests.
    const auto at = [text](qsizetype k) { return char16_t(std::make_unsigned_t<Char>(text[k])); };
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
    const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    qsizetype begin = 0;
    qsizetype end = size;
    // Only spaces and tabs are trimmed. Any other white space stays and fails the end check
    // further down.
    while (begin < end && blank(at(begin)))
        ++begin;
    while (end > begin && blank(at(end - 1)))
        --end;

    qsizetype i = begin;
    bool negative = false;
    if (i < end && (at(i) == u'+' || at(i) == u'-')) {
        negative = at(i) == u'-';
        ++i;
    }
    const qsizetype integerStart = i;
    while (i < end && digit(at(i)))
        ++i;
    const qsizetype integerEnd = i;
    qsizetype fractionStart = i;
    if (i < end && at(i) == separator) {
        fractionStart = ++i;
        while (i < end && digit(at(i)))
            ++i;
    }
    // Without a separator, start and end coincide and the fraction is empty. One side of the
    // separator may be empty, so "5." and ".5" are numbers while a lone "." is not.
    const qsizetype fractionEnd = std::max(i, fractionStart);
    if (integerStart == integerEnd && fractionStart == fractionEnd)
        return std::nullopt;

    long long exponent = 0;
    bool hasExponent = false;
    if (i < end && (at(i) == u'e' || at(i) == u'E')) {
        hasExponent = true;
        ++i;
        bool negativeExponent = false;
        if (i < end && (at(i) == u'+' || at(i) == u'-'))
            negativeExponent = at(i++) == u'-';
        const qsizetype digitsStart = i;
        while (i < end && digit(at(i))) {
            // Saturate: any exponent this large is out of range either way.
            if (exponent < 100000000)
                exponent = exponent * 10 + (at(i) - u'0');
            ++i;
        }
        // An "e" must be followed by at least one digit, so "5e" and "5e+" are refused.
        if (i == digitsStart)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    // Everything must have been used up: "12 mm" and "1,234.5" with a point as separator both stop
    // early.
    if (i != end)
        return std::nullopt;

    double value = 0;
    // Up to 15 digits without an exponent: the digits as a whole number and the power of ten
    // are both exact doubles, so one division gives the correctly rounded value, as
    // std::from_chars would.
    const qsizetype digitCount = (integerEnd - integerStart) + (fractionEnd - fractionStart);
    if (!hasExponent && digitCount <= 15) {
        static constexpr double powersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        // For "12.34" the digits collect to 1234 and are divided by 10 to the power 2. At most 15
        // digits keep both the whole number and the table index in range.
        qint64 whole = 0;
        for (qsizetype k = integerStart; k < integerEnd; ++k)
            whole = whole * 10 + (at(k) - u'0');
        for (qsizetype k = fractionStart; k < fractionEnd; ++k)
            whole = whole * 10 + (at(k) - u'0');
        value = double(whole) / powersOfTen[fractionEnd - fractionStart];
        return negative ? -value : value;
    }

    // The number in the form std::from_chars reads: digits, ".", digits, "e", exponent.
    std::string ascii;
    // A text such as ".5e3" is handed over as "0.5e3".
    if (integerStart == integerEnd)
        ascii += '0';
    for (qsizetype k = integerStart; k < integerEnd; ++k)
        ascii += char(at(k));
    if (fractionStart != fractionEnd) {
        // Always a point here, whatever separator the caller's text used, because std::from_chars
        // knows no other.
        ascii += '.';
        for (qsizetype k = fractionStart; k < fractionEnd; ++k)
            ascii += char(at(k));
    }
    if (hasExponent) {
        char buffer[24];
        buffer[0] = 'e';
        const auto written = std::to_chars(buffer + 1, buffer + sizeof buffer, exponent);
        ascii.append(buffer, written.ptr);
    }

    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, std::chars_format::general);
    if (result.ptr != ascii.data() + ascii.size())
        return std::nullopt;
    // std::from_chars leaves `value` unchanged in this case and does not say in which direction
    // the number went out of range.
    if (result.ec == std::errc::result_out_of_range) {
        // Too large is no number; too small is zero. The decimal order of the first
        // significant digit tells which.
        qsizetype firstNonZero = integerStart;
        while (firstNonZero < integerEnd && at(firstNonZero) == u'0')
            ++firstNonZero;
        long long order;
        if (firstNonZero < integerEnd) {
            order = integerEnd - firstNonZero;
        } else {
            qsizetype k = fractionStart;
            while (k < fractionEnd && at(k) == u'0')
                ++k;
            // For 0.001 two zeros follow the point, so the order is -2. With e-400 the sum is -402
            // and the result is zero; 1e400 has order 1, the sum is 401, and nothing is returned.
            order = k < fractionEnd ? -(long long)(k - fractionStart) : 1;
        }
        if (order + exponent > 0)
            return std::nullopt;
        value = 0;
    } else if (result.ec != std::errc()) {
        return std::nullopt;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace

std::optional<double> parseNumber(QStringView text, QChar separator)
{
    return parseDecimal(text.utf16(), text.size(), separator.unicode());
}

std::optional<double> parseNumberUtf8(QByteArrayView text, QChar separator)
{
    // A separator outside ASCII spans several bytes: such texts are read as UTF-16.
    if (separator.unicode() >= 0x80)
        return parseNumber(QString::fromUtf8(text), separator);
    // Byte-wise reading suffices because every character of a valid number is ASCII here, the
    // separator included.
    return parseDecimal(text.data(), text.size(), separator.unicode());
}

double toNumber(QStringView text, QChar separator)
{
    if (const std::optional<double> value = parseNumber(text, separator))
        return *value;
    throw Error(notANumberMessage(text));
}

QString notANumberMessage(QStringView text, qsizetype sourceLine, qsizetype count)
{
    // Each piece has its marker filled before the pieces are joined, so a "%1" inside the quoted
    // text is not replaced by the line number or the count.
    QString message = QStringLiteral("'%1' is not a valid floating point value").arg(messageQuote(text));
    if (sourceLine > 0)
        message.prepend(QStringLiteral("第%1行：").arg(sourceLine));
    if (count > 1)
        message +=
            (sourceLine > 0 ? QStringLiteral("（共%1行不是数字）") : QStringLiteral("（共%1条不是数字）")).arg(count);
    return message;
}

double powerOfTen(int exponent)
{
    // The exponent must lie in 0 to 15, the bounds of the table.
    return powersOfTen[exponent];
}

namespace {

// The digits of N = |value| x 10^decimals, rounded: the 15 significant digits shifted by
// (exponent - 14 + decimals) places, rounded half away from zero where digits drop; "0" for
// zero, without leading zeros.
std::string roundedDigits(double value, int decimals)
{
    // Infinity and NaN also give "0", so the formatting functions show them as zero.
    if (value == 0 || !std::isfinite(value))
        return "0";
    // Scaled digits that lie clear of a half, by far more than rounding to 15 significant
    // digits can move them, round as the scaled value does.
    if (decimals >= 0 && decimals <= 15) {
        const double scaled = std::fabs(value) * powersOfTen[decimals];
        // Below 1e11 the 15th digit of the scaled value is worth at most 0.0001, far less than the
        // 0.001 margin. 1.005 with two decimals scales to about 100.5, fails this test and is
        // rounded on its digits below.
        if (scaled < 1e11 && std::fabs(scaled - std::floor(scaled) - 0.5) > 1e-3)
            return std::to_string(quint64(std::floor(scaled + 0.5)));
    }
    std::string n = "0";
    const Digits d = significantDigits(std::fabs(value));
    // The number of places by which the 15-digit whole number is shifted: zeros are added when
    // positive, digits dropped when negative. For 1.005 with two decimals it is 0 - 14 + 2 = -12,
    // so 3 digits are kept.
    const int shift = d.exponent - 14 + decimals;
    if (shift >= 0) {
        n = d.digits + std::string(std::size_t(shift), '0');
    } else if (-shift <= 15) {
        const std::size_t kept = std::size_t(15 + shift);
        // The leading "0" takes a carry: 9.995 with two decimals keeps "0999", and the following 5
        // turns it into "1000". It also ends the loop over nines. When nothing is kept, as for
        // 0.005, the first digit alone decides between 0 and 1.
        n = "0" + d.digits.substr(0, kept);
        if (d.digits[kept] >= '5') {
            std::size_t k = n.size();
            while (n[--k] == '9')
                n[k] = '0';
            ++n[k];
        }
    }
    // When only zeros are left, the search finds nothing and the minimum erases the whole string,
    // hence the "0" returned below.
    n.erase(0, std::min(n.find_first_not_of('0'), n.size()));
    return n.empty() ? "0" : n;
}

} // namespace

QString formatFixed(double value, int decimals, QChar separator)
{
    std::string n = roundedDigits(value, decimals);
    // A negative value that rounds to zero loses its sign: -0.004 with two decimals is "0.00".
    const bool negative = value < 0 && n != "0";
    // Pads so that one digit remains before the separator: "5" with two decimals becomes "005" and
    // prints as 0.05.
    if (n.size() < std::size_t(decimals) + 1)
        n.insert(0, std::size_t(decimals) + 1 - n.size(), '0');

    QString result;
    if (negative)
        result += QLatin1Char('-');
    const std::size_t integerCount = n.size() - std::size_t(decimals);
    result += QLatin1String(n.data(), qsizetype(integerCount));
    if (decimals > 0) {
        result += separator;
        result += QLatin1String(n.data() + integerCount, qsizetype(decimals));
    }
    return result;
}

std::optional<qint32> rateHundredths(double rate)
{
    // A rate up to 1000 whose hundredths lie clear of a half, by far more than rounding to 15
    // significant digits can move them, rounds as the hundredths themselves do.
    if (rate >= 0 && rate <= 1000) {
        const double hundredths = rate * 100;
        if (std::fabs(hundredths - std::floor(hundredths) - 0.5) > 1e-6)
            return qint32(std::floor(hundredths + 0.5));
    }
    const std::string n = roundedDigits(rate, 2);
    // A negative rate is refused unless it rounds to zero. Nine digits are the most that fit a
    // qint32 whatever they are.
    if ((rate < 0 && n != "0") || n.size() > 9)
        return std::nullopt;
    return qint32(std::stol(n));
}

QString formatRateHundredths(qint32 hundredths, QChar separator)
{
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, hundredths);
    std::string n(digits, written.ptr);
    // 5 becomes "005" and prints as 0.05%. The argument must not be negative, since a minus sign
    // would be treated as a digit; rateHundredths returns no negative value.
    if (n.size() < 3)
        n.insert(0, 3 - n.size(), '0');
    QString result = QLatin1String(n.data(), qsizetype(n.size() - 2));
    result += separator;
    result += QLatin1String(n.data() + n.size() - 2, 2);
    result += QLatin1Char('%');
    return result;
}

QString formatPattern(double value, QStringView pattern, QChar separator)
{
    // The whole number goes in at the first "0", and the zeros after the point set the decimals:
    // 3.14159 with "0.00 mm" gives "3.14 mm". Every other "0" or "." in the pattern is dropped, so
    // neither can serve as literal text.
    const qsizetype firstDigit = pattern.indexOf(QLatin1Char('0'));
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    int decimals = 0;
    if (point >= 0) {
        for (qsizetype k = point + 1; k < pattern.size() && pattern.at(k) == QLatin1Char('0'); ++k)
            ++decimals;
    }
    QString result;
    for (qsizetype k = 0; k < pattern.size(); ++k) {
        const QChar c = pattern.at(k);
        if (k == firstDigit)
            result += formatFixed(value, decimals, separator);
        if (c != QLatin1Char('0') && c != QLatin1Char('.'))
            result += c;
    }
    return result;
}

QString formatGeneral(double value, QChar separator)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    const Digits d = significantDigits(std::fabs(value));
    std::string digits = d.digits;
    // Trailing zeros go first; those that belong to the integer part are put back below, so 123000
    // passes through "123" and has three zeros added.
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string text;
    // From 0.0001 up to below 1e15 the number is written out; outside that it takes an exponent,
    // so 1e15 prints as "1E15".
    if (d.exponent >= -4 && d.exponent < 15) {
        if (d.exponent < 0) {
            text = "0";
            // The character 1 marks the place of the separator, which may not fit in one byte of
            // this string; the last loop replaces it.
            text += '\x01';
            text.append(std::size_t(-d.exponent - 1), '0');
            text += digits;
        } else {
            const std::size_t integerCount = std::size_t(d.exponent) + 1;
            if (digits.size() <= integerCount) {
                text = digits + std::string(integerCount - digits.size(), '0');
            } else {
                text = digits.substr(0, integerCount) + '\x01' + digits.substr(integerCount);
            }
        }
    } else {
        text = digits.substr(0, 1);
        if (digits.size() > 1)
            text += '\x01' + digits.substr(1);
        text += 'E' + std::to_string(d.exponent);
    }
    QString result = value < 0 ? QStringLiteral("-") : QString();
    for (char c : text)
        result += c == '\x01' ? separator : QLatin1Char(c);
    return result;
}

QString formatRate(double rate, QChar separator)
{
    return formatFixed(rate, 2, separator) + QLatin1Char('%');
}

std::optional<qint32> parseInteger(QStringView text)
{
    qsizetype i = 0;
    // Leading control characters and spaces are skipped, but nothing may follow the digits: a
    // trailing blank gives nothing.
    while (i < text.size() && text.at(i).unicode() <= ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    // The sign comes before the base prefix, so "-$1F" and "-0x1F" are both -31.
    if (i < text.size() && text.at(i) == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text.at(i) == QLatin1Char('0')
               && (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    const qsizetype digitsStart = i;
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checked at every digit, so the qint64 cannot overflow however long the text is. Exactly
        // 2^31 passes because -2147483648 is valid; the range check below refuses it without the
        // minus.
        if (magnitude > qint64(1) << 31)
            return std::nullopt;
    }
    if (i == digitsStart)
        return std::nullopt;
    const qint64 value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
        return std::nullopt;
    return qint32(value);
}

} // namespace pluvex
