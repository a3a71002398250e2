#include "rainfalldocument.h"

#include <QFileInfo>

#include "core/numbers.h"

namespace pluvex {

RainfallDocument::RainfallDocument(QObject *parent) : QObject(parent), m_separator(systemDecimalSeparator()) {}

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
    m_band.reset();
    m_output = CalculationOutput();
    m_calculated = false;
    emit seriesChanged();
    emit calculationStateChanged();
}

void RainfallDocument::setBand(const ResamplingBand &band)
{
    m_band = band;
    emit bandChanged();
}

void RainfallDocument::setCompleted(const CalculationOutput &output)
{
    m_output = output;
    m_calculated = true;
    m_complete = true;
    emit resultCompleted();
    emit calculationStateChanged();
}

void RainfallDocument::setStopped(const CalculationResult &result)
{
    m_output.result = result;
    m_calculated = true;
    m_complete = false;
    emit calculationStateChanged();
}

} // namespace pluvex
