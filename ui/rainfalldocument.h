#pragma once

#include "calculationjob.h"
#include "core/rainunit.h"
#include "core/resamplingband.h"
#include "stationdata.h"

#include <QObject>

#include <memory>
#include <optional>

namespace pluvex {

// What the window shows: the loaded rainfall series with its origin and unit, the state of the
// calculation on it with the list of its newest stage, and the latest complete result of these
// data (its result, standard table and curve). Parts read from it and format at their own
// edge; it signals every change.
//
// One rule after a stop: the last complete result is kept when it was calculated on the same
// data, otherwise there is none; the grid keeps the list of the stage the run had reached.
class RainfallDocument : public QObject
{
    Q_OBJECT

public:
    enum class CalculationState { None, Running, Stopped, Completed, Failed };

    explicit RainfallDocument(QObject *parent = nullptr);
    ~RainfallDocument() override;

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

    CalculationState calculationState() const { return m_state; }
    // A calculation has ended since the series was replaced, completed or stopped.
    bool isCalculated() const { return m_state == CalculationState::Stopped || m_state == CalculationState::Completed; }
    // The list of the newest stage of a run under way or stopped: the days kept after the
    // filter, then the same days sorted.
    const CalculationResult &stageList() const { return m_stage; }
    // There is a complete result of these data: the result, its table and its curve.
    bool isComplete() const { return m_hasResult; }
    const CalculationResult &result() const { return m_output.result; }
    const StandardTable &standardTable() const { return m_output.standardTable; }
    const CurvePoints &curve() const { return m_output.curve; }

    void setSeparator(QChar separator);
    // New data in `unit`: no calculation on them yet, no curve and no band; `station` for
    // station data. The unit changes only with the data, so a result is always in the unit shown.
    void setSeries(const RainfallSeries &series, quint8 unit, const QString &dataFile,
                   std::shared_ptr<const StationData> station = nullptr);
    void setBand(const ResamplingBand &band);
    void setRunning();
    // The list of the stage the run has reached.
    void setStage(const CalculationResult &list);
    void setCompleted(const CalculationOutput &output);
    void setStopped();
    // The run ended with an error: what was there before it stays.
    void setFailed();

signals:
    // New data with their unit, and no curve.
    void seriesChanged();
    // The regional settings name another decimal separator: the numbers shown are written anew.
    void separatorChanged();
    // A calculation completed: a whole result with its table and curve.
    void resultCompleted();
    // A run under way reached its next stage.
    void stageChanged();
    // A run started or ended, or new data ended the calculation's state; the complete result
    // may be gone with it.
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
    CalculationState m_state = CalculationState::None;
    CalculationResult m_stage;
    CalculationOutput m_output;
    bool m_hasResult = false;
};

} // namespace pluvex
