#include "ratecurve.h"

#include "error.h"
#include "numbers.h"
#include "typednumber.h"

#include <algorithm>

namespace pluvex {

namespace {

// The straight line through two points, evaluated at `at`: points of (key, value) where the key
// is the known coordinate. Both directions of the read-off share this rule. On a curve whose
// keys ascend, the first point of a key and the one pair that encloses `at` are found by search.
template<typename Key, typename Value>
std::optional<double> onCurveLine(const std::vector<RatePoint> &curve, double at, Key key, Value value,
                                  bool keysAscend = false)
{
    const qsizetype n = qsizetype(curve.size());
    if (n == 0)
        return std::nullopt;
    // The first point whose key is not below `at`.
    const auto above = keysAscend ? std::lower_bound(curve.begin(), curve.end(), at,
                                                     [&key](const RatePoint &point, double at) { return key(point) < at; })
                                  : curve.end();
    if (keysAscend) {
        if (above != curve.end() && key(*above) == at)
            return value(*above);
    } else {
        for (const RatePoint &point : curve) {
            if (key(point) == at)
                return value(point);
        }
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
    const auto between = [&](const RatePoint &p, const RatePoint &q) {
        return value(p) + (at - key(p)) * (value(q) - value(p)) / (key(q) - key(p));
    };
    if (keysAscend) {
        if (above == curve.begin() || above == curve.end())
            return std::nullopt;
        return between(*(above - 1), *above);
    }
    for (qsizetype b = 0; b + 1 < n; ++b) {
        const RatePoint &p = curve[std::size_t(b)];
        const RatePoint &q = curve[std::size_t(b + 1)];
        if (key(p) < at && at < key(q))
            return between(p, q);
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

std::vector<RatePoint> rateCurve(const CalculationResult &result)
{
    std::vector<RatePoint> curve;
    const std::vector<RainfallGroup> &groups = result.groups();
    for (std::size_t g = 0; g < groups.size() && groups[g].rate >= 0;) {
        const qint32 rate = groups[g].rate;
        std::size_t runEnd = g + 1;
        qsizetype days = groups[g].days;
        while (runEnd < groups.size() && groups[runEnd].rate == rate)
            days += groups[runEnd++].days;
        // The value the rate text reads: both are the double nearest to hundredths / 100.
        curve.push_back({groups[g].value, rate / 100.0});
        if (days > 1)
            curve.push_back({groups[runEnd - 1].value, rate / 100.0});
        g = runEnd;
    }
    return curve;
}

// Below the curve's first point every day is held in full, so the curve is the straight line
// through the origin and that point: rate = H · n / total. A read-off there never goes negative.
template<typename Key, typename Value>
std::optional<double> readOffLine(const std::vector<RatePoint> &curve, double at, Key key, Value value, bool rising)
{
    if (!curve.empty() && at < key(curve.front()) && key(curve.front()) > 0)
        return value(curve.front()) * (at / key(curve.front()));
    return onCurveLine(curve, at, key, value, rising);
}

bool curveRises(const std::vector<RatePoint> &curve)
{
    return std::adjacent_find(curve.begin(), curve.end(), [](const RatePoint &a, const RatePoint &b) {
               return !(a.rainfall <= b.rainfall && a.rate <= b.rate);
           }) == curve.end();
}

std::optional<double> designRainfallAt(const std::vector<RatePoint> &curve, double rate, bool rising)
{
    return readOffLine(curve, rate, rateOf, rainfallOf, rising);
}

std::array<std::optional<double>, standardRateCount> standardRainfalls(const std::vector<RatePoint> &curve)
{
    // The curves of the calculation rise with the rainfall: one pass shows it, and each rate
    // is then searched instead of scanned.
    const bool ratesAscend = std::is_sorted(curve.begin(), curve.end(),
                                            [](const RatePoint &a, const RatePoint &b) { return a.rate < b.rate; });
    std::array<std::optional<double>, standardRateCount> rainfalls;
    for (int k = 0; k < standardRateCount; ++k)
        rainfalls[std::size_t(k)] = onCurveLine(curve, standardRate(k), rateOf, rainfallOf, ratesAscend);
    return rainfalls;
}

std::optional<double> controlRateAt(const std::vector<RatePoint> &curve, double rainfall, bool rising)
{
    const std::optional<double> rate = readOffLine(curve, rainfall, rainfallOf, rateOf, rising);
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

double readOff(const std::vector<RatePoint> &curve, ReadOffKind kind, double input, bool rising)
{
    const std::optional<double> result = kind == ReadOffKind::DesignRainfall ? designRainfallAt(curve, input, rising)
                                                                               : controlRateAt(curve, input, rising);
    if (!result)
        throw Error(QStringLiteral("曲线上没有两个不同的点，无法读取"));
    return *result;
}

QString readOffResultText(ReadOffKind kind, double result, QChar separator)
{
    return kind == ReadOffKind::DesignRainfall ? formatFixed(result, 2, separator) : formatRate(result, separator);
}

} // namespace pluvex
