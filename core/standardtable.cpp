#include "standardtable.h"

#include "numbers.h"
#include "rainunit.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace pluvex {

namespace {

struct CurvePoint
{
    double rainfall; // P(i)
    double rate;     // R(i), as its two-decimal text reads
    QString rateText;
};

std::optional<double> designRainfall(const std::vector<CurvePoint> &curve, int s, const QString &exactText)
{
    const qsizetype n = qsizetype(curve.size());
    if (n == 0)
        return std::nullopt;
    for (const CurvePoint &point : curve) {
        if (point.rateText == exactText)
            return point.rainfall;
    }
    const CurvePoint &first = curve.front();
    const CurvePoint &last = curve.back();
    if (s > last.rate) {
        for (qsizetype b = n - 2; b >= 0; --b) {
            const CurvePoint &p = curve[std::size_t(b)];
            if (p.rate != last.rate)
                return p.rainfall + (p.rainfall - last.rainfall) * (s - p.rate) / (p.rate - last.rate);
        }
        return std::nullopt;
    }
    if (s < first.rate) {
        for (qsizetype b = 1; b < n; ++b) {
            const CurvePoint &p = curve[std::size_t(b)];
            if (p.rate != first.rate)
                return first.rainfall - (first.rate - s) * (p.rainfall - first.rainfall) / (p.rate - first.rate);
        }
        return std::nullopt;
    }
    for (qsizetype b = 0; b + 1 < n; ++b) {
        const CurvePoint &p = curve[std::size_t(b)];
        const CurvePoint &q = curve[std::size_t(b + 1)];
        if (p.rate < s && s < q.rate)
            return p.rainfall + (s - p.rate) * (q.rainfall - p.rainfall) / (q.rate - p.rate);
    }
    return std::nullopt;
}

// The curve of a list that the calculation left ascending with every entry rated: one point
// for each run of equal rates, and a second for its last entry. The exact-rate rule takes the
// first point of a rate, and interpolation and extrapolation only use neighbours whose rates
// differ, so the table is the one of the whole curve; only these points' rainfall is read.
std::optional<std::vector<CurvePoint>> ratedCurve(const RainfallList &data, QChar separator)
{
    std::vector<CurvePoint> curve;
    const qsizetype n = data.count();
    qsizetype runStart = 0;
    while (runStart < n) {
        const qint32 rate = data.rate(runStart);
        if (rate < 0)
            return std::nullopt;
        qsizetype runEnd = runStart + 1;
        while (runEnd < n && data.valueCode(runEnd) == rate)
            ++runEnd;
        const QString text = formatRateHundredths(rate, separator).chopped(1);
        for (qsizetype i : {runStart, runEnd - 1}) {
            const std::optional<double> rainfall = data.number(i, separator);
            if (!rainfall)
                return std::nullopt;
            curve.push_back({*rainfall, rate / 100.0, text});
            if (runEnd - 1 == runStart)
                break;
        }
        runStart = runEnd;
    }
    return curve;
}

// The curve of any list: every entry, stable-sorted by rainfall, its rate read from its text.
// An entry that does not convert gives no curve.
std::optional<std::vector<CurvePoint>> textCurve(const RainfallList &data, QChar separator)
{
    std::vector<CurvePoint> curve;
    curve.reserve(std::size_t(data.count()));
    for (qsizetype i = 0; i < data.count(); ++i) {
        const QString value = data.value(i);
        const QString rateText = value.chopped(value.isEmpty() ? 0 : 1);
        const std::optional<double> rainfall = data.number(i, separator);
        const std::optional<double> rate = parseNumber(rateText, separator);
        if (!rainfall || !rate)
            return std::nullopt;
        curve.push_back({*rainfall, *rate, rateText});
    }
    std::stable_sort(curve.begin(), curve.end(),
                     [](const CurvePoint &a, const CurvePoint &b) { return a.rainfall < b.rainfall; });
    return curve;
}

} // namespace

QStringList makeStandardTable(const RainfallList &data, quint8 unit, QChar separator)
{
    QStringList table{csvHeader(unit)};

    // An entry that does not convert leaves the table with its header alone, as every rate's
    // computation would fail on it.
    std::optional<std::vector<CurvePoint>> curve;
    if (data.isAscending() && data.rateSeparator() == separator)
        curve = ratedCurve(data, separator);
    if (!curve)
        curve = textCurve(data, separator);
    if (!curve)
        return table;

    for (int s = 5; s <= 95; s += 5) {
        const QString exactText = QString::number(s) + separator + QStringLiteral("00");
        if (const std::optional<double> rainfall = designRainfall(*curve, s, exactText))
            table.append(formatFixed(*rainfall, 2, separator) + QLatin1Char(',') + QString::number(s) + QLatin1Char('%'));
    }
    return table;
}

} // namespace pluvex
