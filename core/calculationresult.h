#pragma once

#include "rainfallseries.h"

#include <QList>

#include <optional>
#include <vector>

namespace pluvex {

// One distinct rainfall value of a result and its days, which take the rows firstRow to
// firstRow + days - 1. Values written differently ("5", "5.0") are one group.
struct RainfallGroup
{
    double value = 0;
    qsizetype firstRow = 0;
    qsizetype days = 0;
    qint32 rate = -1;      // the control rate in hundredths of a percent, as its two-decimal text reads; -1: not rated
    qint32 text = -1;      // the group's one text, or -1 when it has several
    qsizetype mixed = 0;   // with several texts: where the texts of its days start in the mixed list
};

// What the calculation makes of a series, as numbers: the days above the threshold in input
// order (Filtered), then ascending by value in groups of equal values, equal values in input
// order (Sorted), each group then getting its control rate (a stopped run rates only the
// groups before the one it stopped at). A row is one day; it shows the day's text, and its
// rate or, before it is rated, the day's value part. Copies share the series.
class CalculationResult
{
public:
    enum class Stage { Empty, Filtered, Sorted };

    CalculationResult() = default;

    // The days of `series` whose text is kept, and every day up to `allKeptUpTo` (-1: none).
    static CalculationResult filtered(const RainfallSeries &series, quint8 unit, std::vector<bool> keptTexts,
                                      qsizetype allKeptUpTo = -1);
    // The groups in ascending order with the texts of the mixed groups' days in input order.
    static CalculationResult sorted(const RainfallSeries &series, quint8 unit, std::vector<RainfallGroup> groups,
                                    QList<quint32> mixedTexts);

    Stage stage() const { return m_stage; }
    const RainfallSeries &series() const { return m_series; }
    quint8 unit() const { return m_unit; }
    qsizetype count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }

    // The distinct text of a row, and the row's rainfall text.
    qsizetype text(qsizetype row) const;
    QString name(qsizetype row) const { return QString::fromUtf8(m_series.nameUtf8(text(row))); }
    // The row's rate in hundredths of a percent; -1 when it is not rated.
    qint32 rate(qsizetype row) const;

    // Sorted: the groups, ascending by value; the group of a row.
    const std::vector<RainfallGroup> &groups() const { return m_groups; }
    qsizetype groupOf(qsizetype row) const;
    // The text of the k-th day of group g.
    qsizetype groupText(const RainfallGroup &group, qsizetype k) const
    {
        return group.text >= 0 ? group.text : qsizetype(m_mixedTexts.at(group.mixed + k));
    }

    // Rating, by the calculation: group g gets its rate.
    void setRate(std::size_t g, qint32 hundredths) { m_groups[g].rate = hundredths; }
    // True when the result is sorted and every group has its rate.
    bool isRated() const { return m_stage == Stage::Sorted && (m_groups.empty() || m_groups.back().rate >= 0); }

    // Makes the index by which a filtered row finds its day, which the first row asked for
    // would otherwise make: a walk over every day, better done before the rows are shown.
    void indexRows() const;

    // Every row as its rainfall text: for small results and tests.
    QStringList names() const;

private:
    qsizetype filteredDay(qsizetype row) const;
    bool isKept(qsizetype day) const { return day <= m_allKeptUpTo || m_keptTexts[std::size_t(m_series.textOf(day))]; }

    Stage m_stage = Stage::Empty;
    RainfallSeries m_series;
    quint8 m_unit = 0;
    qsizetype m_count = 0;
    // Filtered: which texts are kept, all days up to m_allKeptUpTo, and the rows before each
    // block of days.
    std::vector<bool> m_keptTexts;
    qsizetype m_allKeptUpTo = -1;
    mutable std::vector<qsizetype> m_blockRows; // made by indexRows()
    // Sorted.
    std::vector<RainfallGroup> m_groups;
    QList<quint32> m_mixedTexts;
};

// The row's second column as shown and written: its rate text ("78.46%") once it is rated,
// else the day's value part ("0.00").
QString valueText(const CalculationResult &result, qsizetype row, QChar separator);

} // namespace pluvex
