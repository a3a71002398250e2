#include "datawarnings.h"

#include "numbers.h"
#include "rainunit.h"
#include "stationtexts.h"

#include <cmath>

namespace pluvex {

namespace {

// The first few places of one kind, then how many there are in all.
class Places
{
public:
    explicit Places(const QString &message, bool showValues) : m_message(message), m_showValues(showValues) {}

    void add(const RainfallList &raw, qsizetype index)
    {
        if (m_shown.size() < shownPlaces) {
            const qsizetype line = raw.sourceLine(index);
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

QStringList calculationWarnings(const RainfallList &raw, quint8 unit, QChar separator)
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

    for (qsizetype i = 0; i < raw.count(); ++i) {
        const std::optional<double> value = raw.number(i, separator);
        if (!value)
            continue;
        const double v = *value;
        if (tenths && v == 32700)
            trace.add(raw, i);
        else if (tenths && v == 32766)
            missing.add(raw, i);
        else if (tenths && v >= 30000 && v <= 32699 && v == std::floor(v))
            codes.add(raw, i);
        else if (!tenths && v >= 999990 && v <= 999999 && v == std::floor(v))
            portalCodes.add(raw, i);
        else if (v > record)
            aboveRecord.add(raw, i);
        else if (v < 0)
            negative.add(raw, i);
        if (v > threshold) {
            ++aboveThreshold;
            if (v != std::floor(v))
                ++withDecimals;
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
