#pragma once

#include "core/calculationresult.h"
#include "core/numbers.h"

#include <QStringList>

#include <algorithm>

// A rated result of the given entries "rainfall=rate%" ("12.3=78.46%"), ordered by rainfall
// (stable), the texts read with `separator`, each run of equal rainfalls one group with the first entry's rate.
inline pluvex::CalculationResult ratedResult(const QStringList &entries, QChar separator = QLatin1Char('.'),
                                             quint8 unit = 0)
{
    using namespace pluvex;
    struct Entry
    {
        QString text;
        double rainfall;
        qint32 rate;
    };
    QList<Entry> parsed;
    for (const QString &entry : entries) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        const QString rate = entry.section(QLatin1Char('='), 1).chopped(1);
        parsed.append({name, toNumber(name, separator), *rateHundredths(toNumber(rate, separator))});
    }
    std::stable_sort(parsed.begin(), parsed.end(), [](const Entry &a, const Entry &b) { return a.rainfall < b.rainfall; });
    RainfallSeries series;
    std::vector<RainfallGroup> groups;
    QList<quint32> mixed;
    for (const Entry &entry : parsed) {
        series.append(entry.text);
        const qint32 text = qint32(series.textOf(series.count() - 1));
        if (groups.empty() || groups.back().value != entry.rainfall) {
            RainfallGroup group;
            group.value = entry.rainfall;
            group.firstRow = series.count() - 1;
            group.rate = entry.rate;
            group.text = text;
            groups.push_back(group);
        } else if (groups.back().text != text) {
            // Texts of one value written differently: list every day of the group.
            RainfallGroup &group = groups.back();
            if (group.text >= 0) {
                group.mixed = mixed.size();
                for (qsizetype k = 0; k < group.days; ++k)
                    mixed.append(quint32(group.text));
                group.text = -1;
            }
            mixed.append(quint32(text));
        } else if (groups.back().text < 0) {
            mixed.append(quint32(text));
        }
        ++groups.back().days;
    }
    return CalculationResult::sorted(series, unit, std::move(groups), std::move(mixed));
}
