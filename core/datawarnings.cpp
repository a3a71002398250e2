/*
 * Gives each distinct text of a series at most one kind of suspicion, then visits the days in
 * order so that each kind collects its first places and its total. The kinds are tied to the texts
 * by index: values, dayCounts and kinds all use the number that textOf returns for a day. The
 * finished warnings come out in a fixed order of kinds, whatever order the days had.
 */
#include "datawarnings.h"

#include "numbers.h"
#include "rainunit.h"
#include "stationtexts.h"

#include <cmath>
#include <vector>

namespace pluvex {

namespace {

// The first few places of one kind, then how many there are in all.
class Places
{
public:
    explicit Places(const QString &message, bool showValues) : m_message(message), m_showValues(showValues) {}

    void add(const RainfallSeries &raw, qsizetype index)
    {
        // Only the first five places are kept as text, but the count goes on, so with seven days
        // the message lists five, adds the "more" mark and gives 7 as the total.
        if (m_shown.size() < shownPlaces) {
            const qsizetype line = raw.sourceLine(index);
            // A day without a source line above 0 is named by its position in the series, counted
            // from 1.
            const QString number = QString::number(line > 0 ? line : index + 1);
            m_shown.append(m_showValues ? stationtexts::warnPlaceValue.arg(number, raw.name(index))
                                        : stationtexts::warnPlaceOne.arg(number));
        }
        ++m_count;
    }

    void appendTo(QStringList &warnings) const
    {
        if (m_count > 0)
            warnings.append(m_message.arg(m_shown.join(stationtexts::listSeparator) +
                                          (m_count > m_shown.size() ? stationtexts::andMore : QString()) +
                                          stationtexts::warnCount.arg(m_count)));
    }

private:
    static constexpr qsizetype shownPlaces = 5;
    QString m_message;
    bool m_showValues;
    QStringList m_shown;
    qsizetype m_count = 0;
};

} // namespace

QStringList calculationWarnings(const RainfallSeries &raw, quint8 unit, QChar separator)
{
    const bool tenths = unit != RainUnitMillimetre;
    const double record = tenths ? 20000 : 2000;
    const double threshold = discardThreshold(unit);
    Places trace(stationtexts::warnTrace, false);
    Places missing(stationtexts::warnMissing, false);
    Places codes(stationtexts::warnCodes, true);
    Places portalCodes(stationtexts::warnPortalCodes, true);
    Places aboveRecord(stationtexts::warnAboveRecord, true);
    Places negative(stationtexts::warnNegative, true);
    qsizetype aboveThreshold = 0;
    qsizetype withDecimals = 0;

    // Each distinct text is judged once; the days are visited only when some text is suspect.
    const std::vector<std::optional<double>> values = raw.textValues(separator);
    const QList<qsizetype> &dayCounts = raw.textDayCounts();
    std::vector<Places *> kinds(values.size(), nullptr);
    bool anySuspect = false;
    for (std::size_t t = 0; t < values.size(); ++t) {
        if (!values[t])
            continue;
        const double v = *values[t];
        // The order of the tests matters, because the codes are also above the record of 20000 and
        // would be reported as rainfall. In tenths, 31005 is a code, 25000 is above the record,
        // and 30000.5 is no whole number and so falls through to the record test.
        if (tenths && v == 32700)
            kinds[t] = &trace;
        else if (tenths && v == 32766)
            kinds[t] = &missing;
        else if (tenths && v >= 30000 && v <= 32699 && v == std::floor(v))
            kinds[t] = &codes;
        else if (!tenths && v >= 999990 && v <= 999999 && v == std::floor(v))
            kinds[t] = &portalCodes;
        else if (v > record)
            kinds[t] = &aboveRecord;
        else if (v < 0)
            kinds[t] = &negative;
        anySuspect = anySuspect || kinds[t];
        // Days are weighed here, not texts. With 100 days above the threshold, 5 with decimals
        // give 5 x 20 = 100 and no warning, while 6 give 120 and one.
        if (v > threshold) {
            aboveThreshold += dayCounts[qsizetype(t)];
            if (v != std::floor(v))
                withDecimals += dayCounts[qsizetype(t)];
        }
    }
    if (anySuspect) {
        for (qsizetype d = 0; d < raw.count(); ++d) {
            if (Places *kind = kinds[std::size_t(raw.textOf(d))])
                kind->add(raw, d);
        }
    }

    QStringList warnings;
    for (const Places *kind : {&trace, &missing, &codes, &portalCodes, &aboveRecord, &negative})
        kind->appendTo(warnings);
    // Data in tenths of a millimetre are whole numbers; data in millimetres mostly are not.
    if (tenths && withDecimals * 20 > aboveThreshold)
        warnings.append(stationtexts::warnDecimals.arg(aboveThreshold).arg(withDecimals));
    return warnings;
}

} // namespace pluvex
