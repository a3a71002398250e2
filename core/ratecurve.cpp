#include "ratecurve.h"

#include "error.h"
#include "numbers.h"
#include "typednumber.h"

#include <algorithm>

namespace pluvex {

namespace {

// The straight line through two points, evaluated at `at`: points of (key, value) where the key
// is the known coordinate. Both directions of the read-off share this rule.
template<typename Key, typename Value>
std::optional<double> onCurveLine(const std::vector<RatePoint> &curve, double at, Key key, Value value)
{
    const qsizetype n = qsizetype(curve.size());
    if (n == 0)
        return std::nullopt;
    for (const RatePoint &point : curve) {
        if (key(point) == at)
            return value(point);
    }
    const RatePoint &first = curve.front();
    const RatePoint &last = curve.back();
    if (at > key(last)) {
        for (qsizetype b = n - 2; b >= 0; --b) {
            const RatePoint &p = curve[std::size_t(b)];
            if (key(p) != key(last))
                return value(p) + (value(p) - value(last)) * (at - key(p)) / (key(p) - key(last));
        }
        return std::nullopt;
    }
    if (at < key(first)) {
        for (qsizetype b = 1; b < n; ++b) {
            const RatePoint &p = curve[std::size_t(b)];
            if (key(p) != key(first))
                return value(first) - (key(first) - at) * (value(p) - value(first)) / (key(p) - key(first));
        }
        return std::nullopt;
    }
    for (qsizetype b = 0; b + 1 < n; ++b) {
        const RatePoint &p = curve[std::size_t(b)];
        const RatePoint &q = curve[std::size_t(b + 1)];
        if (key(p) < at && at < key(q))
            return value(p) + (at - key(p)) * (value(q) - value(p)) / (key(q) - key(p));
    }
    return std::nullopt;
}

double rainfallOf(const RatePoint &point)
{
    return point.rainfall;
}

double rateOf(const RatePoint &point)
{
    return point.rate;
}

} // namespace

namespace {

// The curve of a list that the calculation left ascending with every entry rated: the first
// and the last point of each run of equal rates. Both read-offs give the same results as on
// the whole curve: an exact rate is first met at a run's first point; a line between two
// points of one run is flat, so a rainfall inside a run reads that run's rate; and a search
// for the nearest point of another key ends at a run's end either way. Only these points'
// rainfall is read.
std::optional<std::vector<RatePoint>> runEndsCurve(const RainfallList &data, QChar separator)
{
    std::vector<RatePoint> curve;
    const qsizetype n = data.count();
    for (qsizetype runStart = 0; runStart < n;) {
        const qint32 rate = data.rate(runStart);
        if (rate < 0)
            return std::nullopt;
        qsizetype runEnd = runStart + 1;
        while (runEnd < n && data.valueCode(runEnd) == rate)
            ++runEnd;
        for (qsizetype i : {runStart, runEnd - 1}) {
            const std::optional<double> rainfall = data.number(i, separator);
            if (!rainfall)
                return std::nullopt;
            // The value the rate text reads: both are the double nearest to hundredths / 100.
            curve.push_back({*rainfall, rate / 100.0});
            if (runEnd - 1 == runStart)
                break;
        }
        runStart = runEnd;
    }
    return curve;
}

} // namespace

std::optional<std::vector<RatePoint>> readRateCurve(const RainfallList &data, QChar separator)
{
    if (data.isAscending() && data.rateSeparator() == separator) {
        if (std::optional<std::vector<RatePoint>> curve = runEndsCurve(data, separator))
            return curve;
    }
    std::vector<RatePoint> curve;
    curve.reserve(std::size_t(data.count()));
    for (qsizetype i = 0; i < data.count(); ++i) {
        const QString value = data.value(i);
        const std::optional<double> rainfall = data.number(i, separator);
        const std::optional<double> rate = parseNumber(QStringView(value).chopped(value.isEmpty() ? 0 : 1), separator);
        if (!rainfall || !rate)
            return std::nullopt;
        curve.push_back({*rainfall, *rate});
    }
    std::stable_sort(curve.begin(), curve.end(),
                     [](const RatePoint &a, const RatePoint &b) { return a.rainfall < b.rainfall; });
    return curve;
}

std::optional<double> designRainfallAt(const std::vector<RatePoint> &curve, double rate)
{
    return onCurveLine(curve, rate, rateOf, rainfallOf);
}

std::optional<double> controlRateAt(const std::vector<RatePoint> &curve, double rainfall)
{
    const std::optional<double> rate = onCurveLine(curve, rainfall, rainfallOf, rateOf);
    if (!rate)
        return std::nullopt;
    return std::clamp(*rate, 0.0, 100.0);
}

double readOffInput(QStringView text, ReadOffKind kind, QChar separator)
{
    const bool byRate = kind == ReadOffKind::DesignRainfall;
    QString typed = halfWidthText(text).trimmed();
    // A rate is often typed with its percent sign, as it is printed.
    if (byRate && typed.endsWith(QLatin1Char('%')))
        typed.chop(1);
    const std::optional<double> value = parseNumber(typed, separator);
    if (byRate && (!value || *value < 0 || *value > 100))
        throw Error(QStringLiteral("请输入0到100之间的控制率，例如85"));
    if (!byRate && (!value || *value < 0))
        throw Error(QStringLiteral("请输入不小于0的日降雨量，例如30"));
    return *value;
}

double readOff(const std::vector<RatePoint> &curve, ReadOffKind kind, double input)
{
    const std::optional<double> result =
        kind == ReadOffKind::DesignRainfall ? designRainfallAt(curve, input) : controlRateAt(curve, input);
    if (!result)
        throw Error(QStringLiteral("曲线上没有两个不同的点，无法读取"));
    return *result;
}

QString readOffResultText(ReadOffKind kind, double result, QChar separator)
{
    return kind == ReadOffKind::DesignRainfall ? formatFixed(result, 2, separator) : formatRate(result, separator);
}

} // namespace pluvex
