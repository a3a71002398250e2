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

QChar readSystemSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

QChar g_separator = readSystemSeparator();

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The value's 15 significant digits and the power of ten of the first one:
// value = 0.d1d2...d15 x 10^(exponent + 1).
struct Digits
{
    std::string digits;
    int exponent = 0;
};

Digits significantDigits(double magnitude)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    Digits d;
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.exponent = std::stoi(text.substr(e + 1));
    return d;
}

} // namespace

QChar decimalSeparator()
{
    return g_separator;
}

void refreshDecimalSeparator()
{
    g_separator = readSystemSeparator();
}

std::optional<double> parseNumber(QStringView text, QChar separator)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;

    std::string ascii;
    ascii.reserve(std::size_t(end - begin));
    qsizetype i = begin;
    bool negative = false;
    if (i < end && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    std::string integerDigits;
    std::string fractionDigits;
    while (i < end && isDigit(text.at(i)))
        integerDigits += char(text.at(i++).unicode());
    if (i < end && text.at(i) == separator) {
        ++i;
        while (i < end && isDigit(text.at(i)))
            fractionDigits += char(text.at(i++).unicode());
    }
    if (integerDigits.empty() && fractionDigits.empty())
        return std::nullopt;
    ascii += integerDigits.empty() ? std::string("0") : integerDigits;
    if (!fractionDigits.empty())
        ascii += '.' + fractionDigits;

    long long exponent = 0;
    if (i < end && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        ++i;
        std::string exponentText;
        if (i < end && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
            exponentText += char(text.at(i++).unicode());
        const qsizetype digitsStart = i;
        while (i < end && isDigit(text.at(i))) {
            // Saturate: any exponent this large is out of range either way.
            if (exponent < 100000000)
                exponent = exponent * 10 + (text.at(i).unicode() - '0');
            ++i;
        }
        if (i == digitsStart)
            return std::nullopt;
        if (exponentText == "-")
            exponent = -exponent;
        ascii += 'e' + std::to_string(exponent);
    }
    if (i != end)
        return std::nullopt;

    double value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, std::chars_format::general);
    if (result.ptr != ascii.data() + ascii.size())
        return std::nullopt;
    if (result.ec == std::errc::result_out_of_range) {
        // Too large is no number; too small is zero. The decimal order of the first
        // significant digit tells which.
        const std::size_t firstNonZero = integerDigits.find_first_not_of('0');
        long long order;
        if (firstNonZero != std::string::npos)
            order = (long long)(integerDigits.size() - firstNonZero);
        else
            order = -(long long)fractionDigits.find_first_not_of('0');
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

double toNumber(QStringView text, QChar separator)
{
    if (const std::optional<double> value = parseNumber(text, separator))
        return *value;
    throw Error(notANumberMessage(text));
}

QString notANumberMessage(QStringView text, qsizetype sourceLine)
{
    const QString message = QStringLiteral("'%1' is not a valid floating point value").arg(messageQuote(text));
    if (sourceLine <= 0)
        return message;
    return QStringLiteral("第%1行：").arg(sourceLine) + message;
}

QString formatFixed(double value, int decimals, QChar separator)
{
    // The result is N / 10^decimals, N a whole number: the 15 digits d shifted by
    // (exponent - 14 + decimals) places, rounded half away from zero where digits drop.
    std::string n = "0";
    if (value != 0 && std::isfinite(value)) {
        const Digits d = significantDigits(std::fabs(value));
        const int shift = d.exponent - 14 + decimals;
        if (shift >= 0) {
            n = d.digits + std::string(std::size_t(shift), '0');
        } else if (-shift <= 15) {
            const std::size_t kept = std::size_t(15 + shift);
            n = "0" + d.digits.substr(0, kept);
            if (d.digits[kept] >= '5') {
                std::size_t k = n.size();
                while (n[--k] == '9')
                    n[k] = '0';
                ++n[k];
            }
        }
        n.erase(0, std::min(n.find_first_not_of('0'), n.size()));
        if (n.empty())
            n = "0";
    }
    const bool negative = value < 0 && n != "0";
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

QString formatPattern(double value, QStringView pattern, QChar separator)
{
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
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string text;
    if (d.exponent >= -4 && d.exponent < 15) {
        if (d.exponent < 0) {
            text = "0";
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
    while (i < text.size() && text.at(i).unicode() <= ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    int base = 10;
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
