/*
 * Counts daily depths per distinct value and turns the counts into the rate curve and the standard
 * table. Integer thousandths of a mm are used while counting, so equal depths meet exactly, and
 * they become mm only in the result. The curve relies on the ascending order that both counting
 * functions produce.
 */
#include "depthcurve.h"

#include "error.h"
#include "numbers.h"
#include "rainunit.h"
#include "stationseries.h"
#include "stationtexts.h"

#include <algorithm>
#include <memory>

namespace pluvex {

namespace {

// Days counted per distinct depth in an open-addressed table that doubles when half full.
class DepthTally
{
public:
    void add(qint32 depth)
    {
        std::size_t at = find(depth);
        if (m_slots[at].depth < 0) {
            // The table must keep empty slots, since an empty one is what ends a failed search.
            // With 1024 slots the 513th distinct depth makes it grow, and the slot found before is
            // then stale and must be searched again.
            if (2 * (m_distinct.size() + 1) > m_slots.size()) {
                grow();
                at = find(depth);
            }
            m_slots[at].depth = depth;
            m_distinct.push_back(depth);
        }
        ++m_slots[at].days;
    }

    quint32 days(qint32 depth) const { return m_slots[find(depth)].days; }
    std::vector<qint32> &distinct() { return m_distinct; }

private:
    struct Slot
    {
        qint32 depth = -1;
        quint32 days = 0;
    };

    // Returns the slot that holds the depth, or the empty slot where it belongs. A negative depth
    // marks an empty slot, so stored depths must not be negative, and the mask works only while
    // the size is a power of two.
    std::size_t find(qint32 depth) const
    {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t at = (quint32(depth) * 0x9E3779B1u >> 7) & mask;
        while (m_slots[at].depth != depth && m_slots[at].depth >= 0)
            at = (at + 1) & mask;
        return at;
    }

    void grow()
    {
        std::vector<Slot> old(2 * m_slots.size());
        // After the swap m_slots is the empty table of double size and old holds the entries,
        // which are placed anew because the mask has changed.
        old.swap(m_slots);
        for (const Slot &slot : old) {
            if (slot.depth >= 0)
                m_slots[find(slot.depth)] = slot;
        }
    }

    std::vector<Slot> m_slots = std::vector<Slot>(1024);
    std::vector<qint32> m_distinct;
};

} // namespace

DepthCounts countDepths(const std::vector<qint32> &depths)
{
    // Daily depths repeat a few hundred distinct values: each day is counted in a table
    // addressed by its depth, and only the distinct depths are sorted.
    // Most days are at or below the threshold: they are dropped without a branch to guess.
    const auto kept = std::make_unique_for_overwrite<qint32[]>(depths.size());
    std::size_t count = 0;
    for (const qint32 depth : depths) {
        // Each depth is written, but the count moves on only past a kept one, so the next depth
        // overwrites a dropped one. The count never passes the reading position, so the buffer
        // cannot overflow.
        kept[count] = depth;
        count += depth > thresholdDepth ? 1 : 0;
    }
    DepthTally tally;
    for (std::size_t i = 0; i < count; ++i)
        tally.add(kept[i]);
    std::vector<qint32> &distinct = tally.distinct();
    std::sort(distinct.begin(), distinct.end());
    DepthCounts counts;
    counts.values.reserve(distinct.size());
    counts.days.reserve(distinct.size());
    for (const qint32 depth : distinct) {
        counts.values.push_back(double(depth) / 1000);
        counts.days.push_back(tally.days(depth));
    }
    return counts;
}

DepthCounts countStationDepths(const StationDays &days, const YearRange &years)
{
    // Daily depths in tenths of a mm up to 204.7 mm are counted in a table; the few others,
    // finer or deeper, are counted apart and merged in.
    std::vector<quint32> tenths(2048);
    std::vector<qint32> others;
    for (int year = years.first; year <= years.last; ++year)
        days.tallyUsedDepths(year, tenths, others);
    const DepthCounts apart = countDepths(others);
    DepthCounts counts;
    std::size_t next = 0;
    const auto add = [&counts](double value, quint32 days) {
        if (!counts.values.empty() && counts.values.back() == value) {
            counts.days.back() += days;
        } else {
            counts.values.push_back(value);
            counts.days.push_back(days);
        }
    };
    for (std::size_t t = std::size_t(thresholdDepth / 100) + 1; t < tenths.size(); ++t) {
        if (tenths[t] == 0)
            continue;
        // This is the same conversion as in countDepths, so equal depths give identical doubles
        // and the comparison in add can join them. Finer depths go in first: 2.15 mm lands between
        // 2.1 and 2.2.
        const double value = double(qint32(t) * 100) / 1000;
        for (; next < apart.values.size() && apart.values[next] <= value; ++next)
            add(apart.values[next], apart.days[next]);
        add(value, tenths[t]);
    }
    for (; next < apart.values.size(); ++next)
        add(apart.values[next], apart.days[next]);
    return counts;
}

std::vector<RatePoint> countedCurve(const std::vector<double> &values, const std::vector<quint32> &days)
{
    double total = 0;
    qsizetype n = 0;
    // Repeated addition can round differently from value x days, and a tiny difference could move
    // a rate to another hundredth.
    for (std::size_t k = 0; k < values.size(); ++k) {
        for (quint32 d = 0; d < days[k]; ++d)
            total += values[k];
        n += days[k];
    }
    std::vector<RatePoint> curve;
    double sumBefore = 0;
    qsizetype before = 0;
    qint32 runRate = -1;
    double runLast = 0;
    bool runHasMore = false;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (days[k] == 0)
            continue;
        const double x = values[k];
        // For 10 mm on two days and 20 mm on one, the total is 40. The rate at 10 is (0 + 10 x 3)
        // x 100 / 40 = 75, and at 20 it is (20 + 20 x 1) x 100 / 40 = 100.
        const std::optional<qint32> hundredths = rateHundredths((sumBefore + x * double(n - before)) * 100 / total);
        if (!hundredths)
            throw Error(stationtexts::noStandardRate);
        if (*hundredths == runRate) {
            runLast = x;
            runHasMore = true;
        } else {
            if (runHasMore)
                curve.push_back({runLast, runRate / 100.0});
            curve.push_back({x, *hundredths / 100.0});
            runRate = *hundredths;
            // A value with several days is a run by itself, so its point is given twice: the
            // example above yields (10, 75), (10, 75), (20, 100).
            runHasMore = days[k] > 1;
            runLast = x;
        }
        for (quint32 d = 0; d < days[k]; ++d)
            sumBefore += x;
        before += days[k];
    }
    if (runHasMore)
        curve.push_back({runLast, runRate / 100.0});
    return curve;
}

StandardTable depthStandardTable(const std::vector<qint32> &depths)
{
    const DepthCounts counts = countDepths(depths);
    StandardTable table;
    table.built = true;
    table.unit = RainUnitMillimetre;
    table.rainfalls = standardRainfalls(countedCurve(counts.values, counts.days));
    return table;
}

} // namespace pluvex
