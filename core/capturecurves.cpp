#include "capturecurves.h"

#include "csv.h"
#include "numbers.h"
#include "volumetexts.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace pluvex {

const std::vector<double> &defaultEmptyingHours()
{
    static const std::vector<double> hours{24, 48, 72};
    return hours;
}

double captureRate(const DailyRecord &record, double depth, double hours)
{
    const double emptying = depth * 24 / hours;
    double level = 0;
    double total = 0;
    double controlled = 0;
    for (std::size_t k = 0; k < record.depths.size(); ++k) {
        level = std::max(0.0, level - record.gaps[k] * emptying);
        const double rain = record.depths[k];
        const double kept = std::min(rain, depth - level);
        level += kept;
        total += rain;
        controlled += kept;
    }
    return total > 0 ? controlled * 100 / total : 0;
}

CaptureCurves captureCurves(const DailyRecord &record, const std::vector<double> &emptyingHours)
{
    CaptureCurves curves;
    const int largest = int(std::ceil(record.largest()));
    for (int depth = 1; depth <= largest; ++depth)
        curves.depths.push_back(depth);
    for (const double hours : emptyingHours) {
        CaptureCurve curve{hours, {}};
        curve.rates.reserve(curves.depths.size());
        for (const double depth : curves.depths)
            curve.rates.push_back(captureRate(record, depth, hours));
        curves.curves.push_back(std::move(curve));
    }
    return curves;
}

QByteArray captureCurvesCsv(const CaptureCurves &curves)
{
    QStringList header{volumetexts::captureDepthColumn};
    for (const CaptureCurve &curve : curves.curves)
        header.append(volumetexts::captureHoursColumn.arg(formatGeneral(curve.hours, QLatin1Char('.'))));
    QStringList lines{header.join(QLatin1Char(','))};
    for (std::size_t i = 0; i < curves.depths.size(); ++i) {
        QStringList fields{formatGeneral(curves.depths[i], QLatin1Char('.'))};
        for (const CaptureCurve &curve : curves.curves)
            fields.append(formatFixed(curve.rates[i], 2, QLatin1Char('.')));
        lines.append(fields.join(QLatin1Char(',')));
    }
    return csvLines(lines);
}

} // namespace pluvex
