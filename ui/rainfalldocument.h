#pragma once

#include "calculationjob.h"
#include "core/rainunit.h"
#include "core/resamplingband.h"
#include "stationdata.h"

#include <QObject>

#include <memory>
#include <optional>

namespace pluvex {

// What the window shows: the loaded rainfall series with its origin and unit, and the latest
// calculation on it (its result, standard table and curve). Parts read from it and format at
// their own edge; it signals every change.
class RainfallDocument : public QObject
{
    Q_OBJECT

public:
    explicit RainfallDocument(QObject *parent = nullptr);

    const RainfallSeries &series() const { return m_series; }
    // The rainfall file or station folder the series came from; empty for generated data.
    const QString &dataFile() const { return m_dataFile; }
    quint8 unit() const { return m_unit; }
    // What the names proposed for saved files start with: the station, or the data file's name
    // without its extension; empty for generated data.
    QString nameStem() const;
    // The folder that holds the data file or station folder; empty for generated data.
    QString dataFolder() const;
    // The station the series came from, or nothing for a rainfall file and generated data.
    const StationData *stationData() const { return m_station.get(); }
    std::shared_ptr<const StationData> stationDataShared() const { return m_station; }
    // The resampling band last computed for the series, if any.
    const std::optional<ResamplingBand> &band() const { return m_band; }
    // The decimal separator of the regional settings, with which numbers are read and written.
    QChar separator() const { return m_separator; }

    // A calculation has ended since the series was replaced, completed or stopped.
    bool isCalculated() const { return m_calculated; }
    // It completed: the result is whole, and the table and the curve are its own. A stopped
    // run leaves a half-rated result beside the table and curve of an earlier run.
    bool isComplete() const { return m_calculated && m_complete; }
    const CalculationResult &result() const { return m_output.result; }
    const StandardTable &standardTable() const { return m_output.standardTable; }
    const CurvePoints &curve() const { return m_output.curve; }

    void setSeparator(QChar separator);
    // New data in `unit`: no calculation on them yet, no curve and no band; `station` for
    // station data. The unit changes only with the data, so a result is always in the unit shown.
    void setSeries(const RainfallSeries &series, quint8 unit, const QString &dataFile,
                   std::shared_ptr<const StationData> station = nullptr);
    void setBand(const ResamplingBand &band);
    void setCompleted(const CalculationOutput &output);
    void setStopped(const CalculationResult &result);

signals:
    // New data with their unit, and no curve.
    void seriesChanged();
    // The regional settings name another decimal separator: the numbers shown are written anew.
    void separatorChanged();
    // A calculation completed: a whole result with its table and curve.
    void resultCompleted();
    // Whether there is a calculation, and whether it is complete.
    void calculationStateChanged();
    // A resampling band was computed for the series.
    void bandChanged();

private:
    RainfallSeries m_series;
    QString m_dataFile;
    std::shared_ptr<const StationData> m_station;
    std::optional<ResamplingBand> m_band;
    // Millimetres at every start, never saved; set with the data by loading and by the
    // test-data command.
    quint8 m_unit = RainUnitMillimetre;
    QChar m_separator;
    CalculationOutput m_output;
    bool m_calculated = false;
    bool m_complete = false;
};

} // namespace pluvex
