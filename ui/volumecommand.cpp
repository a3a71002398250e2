/*
 * Feeds the volume dialog from the rainfall document. The curve, basis, band source and record are
 * built afresh from the document and handed over together, when the command opens the dialog and
 * when the document signals a new result or band. The document and the origin line are held by
 * reference, so both must outlive this object.
 */
#include "volumecommand.h"

#include "originline.h"
#include "rainfalldocument.h"
#include "uitexts.h"
#include "volumedialog.h"

#include <QFileInfo>

#include <algorithm>

namespace pluvex {

VolumeCommand::VolumeCommand(QWidget *window, const RainfallDocument &document, const OriginLine &origin)
    : QObject(window)
    , m_window(window)
    , m_document(document)
    , m_origin(origin)
{
    const auto update = [this] {
        if (m_dialog && m_document.isComplete())
            m_dialog->setCurve(curve(), basis(), bandSource(), record());
    };
    connect(&m_document, &RainfallDocument::resultCompleted, this, update);
    connect(&m_document, &RainfallDocument::bandChanged, this, update);
}

void VolumeCommand::open(std::optional<double> proposedRate)
{
    // Closing only hides the dialog, so a later call finds it with its project still in it and
    // does not load the last one again.
    if (!m_dialog) {
        const QString &dataFile = m_document.dataFile();
        m_dialog = new VolumeDialog(m_window, dataFile.isEmpty() ? QString() : QFileInfo(dataFile).absolutePath(),
                                    m_document.separator());
        m_dialog->openLastProject();
    }
    // Without a curve the dialog still opens: a city of the guideline's table may stand in.
    if (m_document.isComplete())
        m_dialog->setCurve(curve(), basis(), bandSource(), record());
    else
        m_dialog->setCurve({}, {}, std::nullopt, {});
    // Must follow openLastProject(): the dialog ignores a proposal once its target field has text,
    // so a saved rate wins. No proposal gives 85, and 104 would be cut to 100.
    m_dialog->proposeTargetRate(std::clamp(proposedRate.value_or(85), 0.0, 100.0));
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

std::vector<RatePoint> VolumeCommand::curve() const
{
    return millimetreCurve(rateCurve(m_document.result()), m_document.unit());
}

RainfallBasis VolumeCommand::basis() const
{
    return {m_origin.text(), m_document.series().count(), m_document.result().count(), m_origin.qualitySummary()};
}

DailyRecord VolumeCommand::record() const
{
    if (const StationData *station = m_document.stationData())
        return dailyRecordOf(station->days, station->years);
    return dailyRecordOf(m_document.series(), m_document.unit(), m_document.separator());
}

std::optional<BandSource> VolumeCommand::bandSource() const
{
    const std::optional<ResamplingBand> &band = m_document.band();
    if (!band)
        return std::nullopt;
    return BandSource{m_document.stationDataShared(), band->runs, band->seed};
}

} // namespace pluvex
