#include "calculation.h"

#include "error.h"
#include "numbers.h"
#include "rainunit.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace pluvex {

namespace {

const QString tooLargeMessage()
{
    return QStringLiteral("降雨量数值过大，无法计算");
}

// Entries between two chances for the window to process its events.
constexpr qsizetype keepAliveInterval = 1 << 16;

// A surviving day: its value and its index in the raw list.
struct Day
{
    double value;
    quint32 index;
};

// The error of entries that are not numbers, the last of them at `last`: it names the first
// one, and how many there are when there is more than one.
Error notANumberError(const RainfallList &raw, qsizetype last, QChar separator, CalculationListener &listener)
{
    qsizetype first = last;
    qsizetype count = 1;
    for (qsizetype i = last - 1; i >= 0; --i) {
        if (i % keepAliveInterval == 0)
            listener.keepAlive();
        if (!raw.number(i, separator)) {
            first = i;
            ++count;
        }
    }
    return Error(notANumberMessage(raw.name(first), raw.sourceLine(first), count));
}

// The days of the raw list above the threshold, in list order. The texts are checked from
// the last entry to the first; on a text that is not a number, `data` holds what a removal in
// place would have left (the entries up to that one untouched, the survivors after it) and
// the error of the texts that are not numbers is thrown. The survivors are counted first, so
// that their list is allocated once at its size.
std::vector<Day> survivingDays(const RainfallList &raw, RainfallList &data, quint8 unit, QChar separator,
                               CalculationListener &listener)
{
    const double threshold = discardThreshold(unit);
    const qsizetype n = raw.count();
    std::vector<bool> keep(std::size_t(n), false);
    qsizetype survivors = 0;
    for (qsizetype i = n - 1; i >= 0; --i) {
        if (i % keepAliveInterval == 0)
            listener.keepAlive();
        const std::optional<double> value = raw.number(i, separator);
        if (!value) {
            QList<quint32> rest;
            rest.reserve(i + 1 + survivors);
            for (qsizetype k = 0; k < n; ++k) {
                if (k <= i || keep[std::size_t(k)])
                    rest.append(quint32(k));
            }
            data = raw.picked(rest);
            throw notANumberError(raw, i, separator, listener);
        }
        if (*value > threshold) {
            keep[std::size_t(i)] = true;
            ++survivors;
        }
    }

    std::vector<Day> days;
    days.reserve(std::size_t(survivors));
    for (qsizetype i = 0; i < n; ++i) {
        if (i % keepAliveInterval == 0)
            listener.keepAlive();
        if (keep[std::size_t(i)])
            days.push_back({*raw.number(i, separator), quint32(i)});
    }
    return days;
}

QList<quint32> indicesOf(const std::vector<Day> &days)
{
    QList<quint32> indices(qsizetype(days.size()));
    std::transform(days.begin(), days.end(), indices.begin(), [](const Day &day) { return day.index; });
    return indices;
}

// Sorts the days ascending by value; equal values keep their list order (the index breaks
// ties). Sorted in blocks that are then merged, so the window stays alive on long lists.
void sortByValue(std::vector<Day> &days, CalculationListener &listener)
{
    const auto before = [](const Day &a, const Day &b) { return a.value < b.value || (a.value == b.value && a.index < b.index); };
    const std::size_t n = days.size();
    const std::size_t block = std::size_t(keepAliveInterval);
    for (std::size_t start = 0; start < n; start += block) {
        std::sort(days.begin() + std::ptrdiff_t(start), days.begin() + std::ptrdiff_t(std::min(n, start + block)), before);
        listener.keepAlive();
    }
    for (std::size_t width = block; width < n; width *= 2) {
        for (std::size_t start = 0; start + width < n; start += 2 * width) {
            const auto first = days.begin() + std::ptrdiff_t(start);
            std::inplace_merge(first, first + std::ptrdiff_t(width), days.begin() + std::ptrdiff_t(std::min(n, start + 2 * width)), before);
            listener.keepAlive();
        }
    }
}

} // namespace

CalculationOutcome calculateRates(const RainfallList &raw, RainfallList &data, quint8 unit, QChar separator,
                                  CalculationListener &listener)
{
    // The result list starts as a copy of the raw list; the copy is made without the small
    // days straight away, which gives the same list with one copy less of the whole data.
    // Its entries share the raw list's texts; the rates are kept as numbers.
    listener.log(QStringLiteral("√共有%1条数据").arg(raw.count()), false);
    listener.log(QStringLiteral("-去掉降雨量小于等于2mm的数据......"), false);
    std::vector<Day> days = survivingDays(raw, data, unit, separator, listener);
    data = raw.picked(indicesOf(days));
    listener.filtered();
    listener.log(QStringLiteral("√完成，降雨量大于2mm的数据有%1条").arg(data.count()), false);
    listener.step();
    listener.filterLogged();

    listener.log(QStringLiteral("-正在排序......"), false);
    sortByValue(days, listener);
    data = raw.picked(indicesOf(days));
    data.setRateSeparator(separator);
    data.markAscending();
    listener.sorted();
    listener.log(QStringLiteral("√排序完成"), false);
    listener.step();
    listener.sortLogged();

    listener.log(QStringLiteral("-正在计算大于2mm日降雨量总和......"), false);
    double total = 0;
    for (const Day &day : days)
        total += day.value;
    if (!std::isfinite(total))
        throw Error(tooLargeMessage());
    listener.log(QStringLiteral("√总和计算完成，大于2mm日降雨量总和=") + formatGeneral(total, separator), false);
    listener.step();

    listener.log(QStringLiteral("-开始逐日计算年径流总量控制率......"), false);
    const QString progressPattern = QStringLiteral("-逐日计算已经完成0.00%......");
    listener.log(formatPattern(0, u"-计算已完成0.00%......", separator), false);

    // The values are ascending, so the values below X are exactly those before the first
    // entry of X's run, and their sum in ascending order is the running sum up to there.
    const qsizetype n = data.count();
    bool stopped = false;
    double previous = 0;
    double sumBefore = 0;
    qint32 rate = 0;
    RateTerms terms;
    for (qsizetype i = 0; i < n; ++i) {
        const double x = days[std::size_t(i)].value;
        if (x != previous) {
            previous = x;
            if (listener.stopRequested()) {
                stopped = true;
                break;
            }
            terms.value = x;
            terms.below = sumBefore;
            terms.above = x * double(n - i);
            terms.total = total;
            terms.rate = (terms.below + terms.above) * 100 / total;
            const std::optional<qint32> hundredths = rateHundredths(terms.rate);
            if (!std::isfinite(terms.rate) || !hundredths)
                throw Error(tooLargeMessage());
            rate = *hundredths;
        }
        data.setRate(i, rate);
        terms.index = i;
        listener.rated(terms);
        sumBefore += x;
        if (i % 200 == 0) {
            listener.log(formatPattern(double(i) * 100 / double(n), progressPattern, separator), true);
            listener.step();
        }
    }
    listener.log(QStringLiteral("-逐日计算已经完成100.00%"), true);
    if (stopped || listener.stopRequested())
        return CalculationOutcome::Stopped;
    listener.log(QStringLiteral("√逐日计算年净流控制总量完成"), false);
    listener.ratesLogged();
    return CalculationOutcome::Completed;
}

int calculationStepCount(qsizetype kept)
{
    return int(3 + (kept + 199) / 200);
}

} // namespace pluvex
