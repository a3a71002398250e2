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

// The copy of the raw list without the days at or below the threshold, checked from the last
// entry to the first; returns the survivors' values in list order. On a text that is not a
// number, `data` holds what a removal in place would have left: the entries up to that one
// untouched, the survivors after it.
std::vector<double> copyWithoutSmallDays(const RainfallList &raw, RainfallList &data, quint8 unit, QChar separator)
{
    const double threshold = discardThreshold(unit);
    const QList<RainfallEntry> &entries = raw.entries();
    std::vector<double> values(std::size_t(entries.size()));
    std::vector<bool> keep(std::size_t(entries.size()), true);
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        const std::optional<double> value = parseNumber(entries.at(i).name, separator);
        if (!value) {
            QList<RainfallEntry> rest = entries.first(i + 1);
            for (qsizetype k = i + 1; k < entries.size(); ++k) {
                if (keep[std::size_t(k)])
                    rest.append(entries.at(k));
            }
            data.entries() = rest;
            toNumber(entries.at(i).name, separator);
        }
        values[std::size_t(i)] = *value;
        keep[std::size_t(i)] = *value > threshold;
    }

    QList<RainfallEntry> survivors;
    std::vector<double> survivorValues;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (keep[std::size_t(i)]) {
            survivors.append(entries.at(i));
            survivorValues.push_back(values[std::size_t(i)]);
        }
    }
    data.entries() = survivors;
    return survivorValues;
}

// Sorts the entries ascending by exact value; equal values keep their order.
void sortByValue(RainfallList &data, std::vector<double> &values)
{
    std::vector<qsizetype> order(values.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(),
                     [&values](qsizetype a, qsizetype b) { return values[std::size_t(a)] < values[std::size_t(b)]; });
    const QList<RainfallEntry> &entries = data.entries();
    QList<RainfallEntry> sorted;
    sorted.reserve(entries.size());
    std::vector<double> sortedValues;
    sortedValues.reserve(values.size());
    for (qsizetype k : order) {
        sorted.append(entries.at(k));
        sortedValues.push_back(values[std::size_t(k)]);
    }
    data.entries() = sorted;
    values = std::move(sortedValues);
}

} // namespace

CalculationOutcome calculateRates(const RainfallList &raw, RainfallList &data, quint8 unit, QChar separator,
                                  CalculationListener &listener)
{
    // The result list starts as a copy of the raw list; the copy is made without the small
    // days straight away, which gives the same list with one copy less of the whole data.
    listener.log(QStringLiteral("√共有%1条数据").arg(raw.count()), false);
    listener.log(QStringLiteral("-去掉降雨量小于等于2mm的数据......"), false);
    std::vector<double> values = copyWithoutSmallDays(raw, data, unit, separator);
    listener.filtered();
    listener.log(QStringLiteral("√完成，降雨量大于2mm的数据有%1条").arg(data.count()), false);
    listener.step();
    listener.filterLogged();

    listener.log(QStringLiteral("-正在排序......"), false);
    sortByValue(data, values);
    listener.sorted();
    listener.log(QStringLiteral("√排序完成"), false);
    listener.step();
    listener.sortLogged();

    listener.log(QStringLiteral("-正在计算大于2mm日降雨量总和......"), false);
    double total = 0;
    for (double value : values)
        total += value;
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
    QString rateText;
    RateTerms terms;
    for (qsizetype i = 0; i < n; ++i) {
        const double x = values[std::size_t(i)];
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
            if (!std::isfinite(terms.rate))
                throw Error(tooLargeMessage());
            rateText = formatRate(terms.rate, separator);
        }
        data.setValue(i, rateText);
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

} // namespace pluvex
