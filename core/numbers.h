#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace pluvex {

// The decimal separator of the user's regional settings as they are now. The core never reads
// it itself: its owners (the window, the command line) read it and pass it in.
QChar systemDecimalSeparator();

// Reads a decimal number: optional blanks, an optional sign, digits with at most one decimal
// separator (at least one digit: "5." and ".5" are numbers), an optional exponent (E or e),
// optional blanks. Anything else, and any value beyond the double range, is not a number.
std::optional<double> parseNumber(QStringView text, QChar separator);

// As parseNumber, for UTF-8 text (the names of a rainfall list).
std::optional<double> parseNumberUtf8(QByteArrayView text, QChar separator);

// As parseNumber, but throws Error(notANumberMessage(text)).
double toNumber(QStringView text, QChar separator);

// "'TEXT' is not a valid floating point value", TEXT shortened and escaped by messageQuote;
// a line number above 0 puts "第N行：" in front. A count above 1 says how many lines (or,
// without a line number, entries) are not numbers: "（共2行不是数字）".
QString notANumberMessage(QStringView text, qsizetype sourceLine = 0, qsizetype count = 1);

// The one rounding rule of every written number: take the value's 15-significant-digit
// decimal form, then round it half away from zero to the places shown. A negative value
// that rounds to zero is written without a minus sign.

// 10 to the power `exponent`, exactly, for 0 to 15.
double powerOfTen(int exponent);

// Fixed-point text with exactly `decimals` decimals and at least one integer digit
// ("0.00", "%f", "%.2f").
QString formatFixed(double value, int decimals, QChar separator);

// A number pattern such as "0.00%" or "-计算已完成0.00%......": the value with as many
// decimals as the pattern has "0"s after its first ".", written where the first "0" stands;
// every further "." is dropped, every other character is copied. "%" does not multiply.
QString formatPattern(double value, QStringView pattern, QChar separator);

// The general format "%g": up to 15 significant digits, no trailing zeros, no decimal
// separator for a whole number; scientific notation ("1E20", "1.5E-7") only outside
// 1E-4 <= |value| < 1E15.
QString formatGeneral(double value, QChar separator);

// A control rate as its rate text: the pattern "0.00%" (78.456 gives "78.46%").
QString formatRate(double rate, QChar separator);

// A control rate as the whole number of hundredths its rate text shows (78.456 gives 7846);
// nothing for a rate below 0 or beyond 9 digits.
std::optional<qint32> rateHundredths(double rate);
// The rate text of a number of hundredths: 7846 gives "78.46%".
QString formatRateHundredths(qint32 hundredths, QChar separator);

// Reads a whole number the way the test-data dialog takes it: optional leading blanks, an
// optional sign, then decimal digits, or hexadecimal digits after "$" or "0x"; nothing may
// follow. Anything else, or a value beyond 32 bits, gives no number.
std::optional<qint32> parseInteger(QStringView text);

} // namespace pluvex
