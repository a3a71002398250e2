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
    QStringView rateText;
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

} // namespace

QStringList makeStandardTable(const RainfallList &data, quint8 unit, QChar separator)
{
    QStringList table{csvHeader(unit)};

    // The working copy: every entry in ascending order of rainfall, its rate text without the
    // percent sign. An entry that does not convert leaves the table with its header alone,
    // as every rate's computation would fail on it.
    std::vector<CurvePoint> curve;
    curve.reserve(std::size_t(data.count()));
    for (const RainfallEntry &entry : data.entries()) {
        const QStringView rateText = QStringView(entry.value).chopped(entry.value.isEmpty() ? 0 : 1);
        const std::optional<double> rainfall = parseNumber(entry.name, separator);
        const std::optional<double> rate = parseNumber(rateText, separator);
        if (!rainfall || !rate)
            return table;
        curve.push_back({*rainfall, *rate, rateText});
    }
    std::stable_sort(curve.begin(), curve.end(),
                     [](const CurvePoint &a, const CurvePoint &b) { return a.rainfall < b.rainfall; });

    for (int s = 5; s <= 95; s += 5) {
        const QString exactText = QString::number(s) + separator + QStringLiteral("00");
        if (const std::optional<double> rainfall = designRainfall(curve, s, exactText))
            table.append(formatFixed(*rainfall, 2, separator) + QLatin1Char(',') + QString::number(s) + QLatin1Char('%'));
    }
    return table;
}

QString emptyStandardTableMessage()
{
    return QStringLiteral("标准数据表为空：控制率曲线上不同的控制率少于两个，无法插值推算设计降雨量");
}

} // namespace pluvex
