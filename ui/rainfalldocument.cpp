/*
 * Holds the loaded series and the state and results of the calculation on it, and tells its
 * observers of changes. Each setter stores its values before it emits, so a receiver reading back
 * sees the new state whole. New data reset everything calculated; starting, stopping or failing
 * changes only the state.
 */
#include "rainfalldocument.h"

#include "inputfiles.h"

#include "core/error.h"
#include "core/numbers.h"
#include "core/stationreader.h"

#include <QFileInfo>

namespace pluvex {

RainfallDocument::RainfallDocument(QObject *parent) : QObject(parent), m_separator(systemDecimalSeparator()) {}

RainfallDocument::~RainfallDocument()
{
    // The input files are registered under this object's address, so the entry must go with the
    // object.
    inputfiles::clear(this);
}

void RainfallDocument::setSeparator(QChar separator)
{
    if (separator == m_separator)
        return;
    m_separator = separator;
    emit separatorChanged();
}

QString RainfallDocument::nameStem() const
{
    if (m_station)
        return m_station->station;
    // Only the last extension is dropped: "rain.2020.csv" gives "rain.2020".
    return m_dataFile.isEmpty() ? QString() : QFileInfo(m_dataFile).completeBaseName();
}

QString RainfallDocument::dataFolder() const
{
    return m_dataFile.isEmpty() ? QString() : QFileInfo(m_dataFile).absolutePath();
}

void RainfallDocument::setSeries(const RainfallSeries &series, quint8 unit, const QString &dataFile,
                                 std::shared_ptr<const StationData> station)
{
    m_series = series;
    m_unit = unit;
    m_dataFile = dataFile;
    m_station = std::move(station);
    // The rainfall file, or the files of a station folder, are what no save may replace.
    QStringList inputs{dataFile};
    if (QFileInfo(dataFile).isDir()) {
        // If the folder cannot be listed, the error is dropped, the folder path itself stays as
        // the only input and the data are still taken.
        try {
            inputs = stationDataFiles({dataFile});
        } catch (const Error &) {
        }
    }
    inputfiles::set(this, inputs);
    m_band.reset();
    m_state = CalculationState::None;
    m_stage = CalculationResult();
    m_output = CalculationOutput();
    m_hasResult = false;
    // Emitted after the resets, so receivers no longer find the old result or band.
    emit seriesChanged();
    emit calculationStateChanged();
}

void RainfallDocument::setBand(const ResamplingBand &band)
{
    m_band = band;
    emit bandChanged();
}

void RainfallDocument::setRunning()
{
    // An earlier result stays, so isComplete() can be true during a new run on the same data.
    m_state = CalculationState::Running;
    emit calculationStateChanged();
}

void RainfallDocument::setStage(const CalculationResult &list)
{
    m_stage = list;
    emit stageChanged();
}

void RainfallDocument::setCompleted(const CalculationOutput &output)
{
    m_output = output;
    m_hasResult = true;
    m_state = CalculationState::Completed;
    // The finished result takes the place of the stage list, which is emptied before the signals
    // go out.
    m_stage = CalculationResult();
    emit resultCompleted();
    emit calculationStateChanged();
}

void RainfallDocument::setStopped()
{
    // Neither the stage list nor an earlier result is touched, so both can still be read after a
    // stop.
    m_state = CalculationState::Stopped;
    emit calculationStateChanged();
}

void RainfallDocument::setFailed()
{
    m_state = CalculationState::Failed;
    emit calculationStateChanged();
}

} // namespace pluvex
