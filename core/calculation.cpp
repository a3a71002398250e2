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

// The error of the days whose texts are not numbers, the last of them at `last`: it names the
// first one, and how many there are when there is more than one.
Error notANumberError(const RainfallSeries &raw, const std::vector<std::optional<double>> &values, qsizetype last)
{
    qsizetype first = last;
    qsizetype count = 1;
    for (qsizetype d = last - 1; d >= 0; --d) {
        if (!values[std::size_t(raw.textOf(d))]) {
            first = d;
            ++count;
        }
    }
    return Error(notANumberMessage(raw.name(first), raw.sourceLine(first), count));
}

// The distinct texts in ascending order of value, as groups of equal values: each single-text
// group names its text; the days of a group of several texts ("5", "5.0") are listed in input
// order, so that the rows keep the input order of equal values.
CalculationResult sortedResult(const RainfallSeries &raw, quint8 unit, const std::vector<std::optional<double>> &values,
                               const QList<qsizetype> &dayCounts, const std::vector<bool> &kept)
{
    std::vector<quint32> order;
    for (qsizetype t = 0; t < raw.textCount(); ++t) {
        if (kept[std::size_t(t)])
            order.push_back(quint32(t));
    }
    std::sort(order.begin(), order.end(),
              [&values](quint32 a, quint32 b) { return *values[a] < *values[b] || (*values[a] == *values[b] && a < b); });

    std::vector<RainfallGroup> groups;
    std::vector<qint32> groupOfText(std::size_t(raw.textCount()), -1);
    qsizetype rows = 0;
    qsizetype mixedDays = 0;
    for (quint32 t : order) {
        const double value = *values[t];
        if (groups.empty() || groups.back().value != value) {
            RainfallGroup group;
            group.value = value;
            group.firstRow = rows;
            group.text = qint32(t);
            groups.push_back(group);
        } else {
            RainfallGroup &group = groups.back();
            if (group.text >= 0) {
                group.text = -1;
                group.mixed = mixedDays;
                mixedDays += group.days;
            }
            mixedDays += dayCounts[t];
        }
        groups.back().days += dayCounts[t];
        groupOfText[t] = qint32(groups.size() - 1);
        rows += dayCounts[t];
    }

    // The mixed groups' days go to their places in input order: a counting sort.
    QList<quint32> mixedTexts;
    if (mixedDays > 0) {
        mixedTexts.resize(mixedDays);
        std::vector<qsizetype> next(groups.size());
        for (std::size_t g = 0; g < groups.size(); ++g)
            next[g] = groups[g].mixed;
        for (qsizetype d = 0; d < raw.count(); ++d) {
            const qsizetype t = raw.textOf(d);
            const qint32 g = groupOfText[std::size_t(t)];
            if (g >= 0 && groups[std::size_t(g)].text < 0)
                mixedTexts[next[std::size_t(g)]++] = quint32(t);
        }
    }
    return CalculationResult::sorted(raw, unit, std::move(groups), std::move(mixedTexts));
}

} // namespace

CalculationOutcome calculateRates(const RainfallSeries &raw, CalculationResult &result, quint8 unit, QChar separator,
                                  CalculationListener &listener)
{
    listener.log(QStringLiteral("√共有%1条数据").arg(raw.count()), false);
    listener.log(QStringLiteral("-去掉降雨量小于等于2mm的数据......"), false);
    const std::vector<std::optional<double>> values = raw.textValues(separator);
    const double threshold = discardThreshold(unit);
    std::vector<bool> kept(values.size(), false);
    bool allNumbers = true;
    for (std::size_t t = 0; t < values.size(); ++t) {
        kept[t] = values[t] && *values[t] > threshold;
        allNumbers = allNumbers && values[t];
    }
    if (!allNumbers) {
        // The filter removes days from the last to the first, so it meets the last text that
        // is not a number first: the days up to it stay, the small days after it are gone.
        qsizetype last = raw.count() - 1;
        while (values[std::size_t(raw.textOf(last))])
            --last;
        result = CalculationResult::filtered(raw, unit, kept, last);
        throw notANumberError(raw, values, last);
    }
    result = CalculationResult::filtered(raw, unit, kept);
    listener.filtered();
    listener.log(QStringLiteral("√完成，降雨量大于2mm的数据有%1条").arg(result.count()), false);
    listener.step();
    listener.filterLogged();

    listener.log(QStringLiteral("-正在排序......"), false);
    result = sortedResult(raw, unit, values, raw.textDayCounts(), kept);
    listener.sorted();
    listener.log(QStringLiteral("√排序完成"), false);
    listener.step();
    listener.sortLogged();

    // The sums add day by day in ascending order, as a pass over the sorted days would.
    listener.log(QStringLiteral("-正在计算大于2mm日降雨量总和......"), false);
    const std::vector<RainfallGroup> &groups = result.groups();
    double total = 0;
    for (const RainfallGroup &group : groups) {
        for (qsizetype k = 0; k < group.days; ++k)
            total += group.value;
    }
    if (!std::isfinite(total))
        throw Error(tooLargeMessage());
    listener.log(QStringLiteral("√总和计算完成，大于2mm日降雨量总和=") + formatGeneral(total, separator), false);
    listener.step();

    listener.log(QStringLiteral("-开始逐日计算年径流总量控制率......"), false);
    const QString progressPattern = QStringLiteral("-逐日计算已经完成0.00%......");
    listener.log(formatPattern(0, u"-计算已完成0.00%......", separator), false);

    // The values below X are exactly the days of the groups before X's, and their sum in
    // ascending order is the running sum up to there.
    const qsizetype n = result.count();
    bool stopped = false;
    double sumBefore = 0;
    RateTerms terms;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const RainfallGroup &group = groups[g];
        if (listener.stopRequested()) {
            stopped = true;
            break;
        }
        const double x = group.value;
        const qsizetype i = group.firstRow;
        terms.value = x;
        terms.below = sumBefore;
        terms.above = x * double(n - i);
        terms.total = total;
        terms.rate = (terms.below + terms.above) * 100 / total;
        const std::optional<qint32> hundredths = rateHundredths(terms.rate);
        if (!std::isfinite(terms.rate) || !hundredths)
            throw Error(tooLargeMessage());
        result.setRate(g, *hundredths);
        for (qsizetype row = i; row < i + group.days; ++row) {
            terms.index = row;
            listener.rated(terms);
            sumBefore += x;
            if (row % 200 == 0) {
                listener.log(formatPattern(double(row) * 100 / double(n), progressPattern, separator), true);
                listener.step();
            }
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
