/*
 * Builds the filtered and sorted stages of a result and answers questions about single rows.
 * Neither stage stores a list of rows: a filtered row is found by counting kept days from a block
 * index, a sorted one by binary search over the groups' first rows. Row lookups check no range, so
 * callers pass rows from 0 to count() - 1.
 */
#include "calculationresult.h"

#include "numbers.h"

#include <algorithm>

namespace pluvex {

namespace {

// Days per block of the filtered rows' index: a row is found by its block, then a short scan.
constexpr qsizetype blockDays = 1024;

} // namespace

CalculationResult CalculationResult::filtered(const RainfallSeries &series, quint8 unit, std::vector<bool> keptTexts,
                                              qsizetype allKeptUpTo)
{
    CalculationResult result;
    result.m_stage = Stage::Filtered;
    result.m_series = series;
    result.m_unit = unit;
    result.m_keptTexts = std::move(keptTexts);
    result.m_allKeptUpTo = allKeptUpTo;
    // Without a day limit all days of a text share its fate, so the counts per text give the
    // total. With one, days of the same text can differ, so each day is tested; isKept() reads the
    // members set above.
    if (allKeptUpTo < 0) {
        const QList<qsizetype> &days = series.textDayCounts();
        for (qsizetype t = 0; t < days.size(); ++t)
            result.m_count += result.m_keptTexts[std::size_t(t)] ? days.at(t) : 0;
    } else {
        for (qsizetype d = 0; d < series.count(); ++d)
            result.m_count += result.isKept(d) ? 1 : 0;
    }
    return result;
}

CalculationResult CalculationResult::sorted(const RainfallSeries &series, quint8 unit, std::vector<RainfallGroup> groups,
                                            QList<quint32> mixedTexts)
{
    CalculationResult result;
    result.m_stage = Stage::Sorted;
    result.m_series = series;
    result.m_unit = unit;
    result.m_count = groups.empty() ? 0 : groups.back().firstRow + groups.back().days;
    result.m_groups = std::move(groups);
    result.m_mixedTexts = std::move(mixedTexts);
    return result;
}

void CalculationResult::indexRows() const
{
    // A filled index is kept, since the filter of a result does not change once built.
    if (m_stage != Stage::Filtered || !m_blockRows.empty())
        return;
    m_blockRows.reserve(std::size_t(m_series.count() / blockDays + 1));
    qsizetype rows = 0;
    for (qsizetype d = 0; d < m_series.count(); ++d) {
        if (d % blockDays == 0)
            m_blockRows.push_back(rows);
        rows += isKept(d) ? 1 : 0;
    }
}

qsizetype CalculationResult::filteredDay(qsizetype row) const
{
    indexRows();
    // Blocks without kept days repeat the count before them, and the last of equal counts is
    // taken: with counts 0, 300, 300, 900, row 300 starts in block 2, at day 2048. The scan below
    // has no end of its own and relies on the row existing.
    const auto block = std::upper_bound(m_blockRows.cbegin(), m_blockRows.cend(), row) - 1;
    qsizetype rows = *block;
    for (qsizetype d = qsizetype(block - m_blockRows.cbegin()) * blockDays;; ++d) {
        if (isKept(d)) {
            if (rows == row)
                return d;
            ++rows;
        }
    }
}

qsizetype CalculationResult::groupOf(qsizetype row) const
{
    // With first rows 0, 3 and 4, row 3 stops at the third group, and one back is group 1.
    const auto after = std::upper_bound(m_groups.cbegin(), m_groups.cend(), row,
                                        [](qsizetype r, const RainfallGroup &group) { return r < group.firstRow; });
    return qsizetype(after - m_groups.cbegin()) - 1;
}

qsizetype CalculationResult::text(qsizetype row) const
{
    if (m_stage == Stage::Filtered)
        return m_series.textOf(filteredDay(row));
    const RainfallGroup &group = m_groups[std::size_t(groupOf(row))];
    return groupText(group, row - group.firstRow);
}

qint32 CalculationResult::rate(qsizetype row) const
{
    if (m_stage != Stage::Sorted)
        return -1;
    return m_groups[std::size_t(groupOf(row))].rate;
}

QStringList CalculationResult::names() const
{
    QStringList result;
    result.reserve(m_count);
    if (m_stage == Stage::Sorted) {
        // Walking the groups spares a search for each row.
        for (const RainfallGroup &group : m_groups) {
            for (qsizetype k = 0; k < group.days; ++k)
                result.append(QString::fromUtf8(m_series.nameUtf8(groupText(group, k))));
        }
        return result;
    }
    for (qsizetype d = 0; d < m_series.count(); ++d) {
        if (isKept(d))
            result.append(m_series.name(d));
    }
    return result;
}

QString valueText(const CalculationResult &result, qsizetype row, QChar separator)
{
    const qint32 rate = result.rate(row);
    // A rate of 0 counts as rated; only -1 falls back to the day's value part.
    return rate >= 0 ? formatRateHundredths(rate, separator) : result.series().textValue(result.text(row));
}

} // namespace pluvex
