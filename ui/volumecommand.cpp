#include "volumecommand.h"

#include "volumedialog.h"

#include <algorithm>

namespace pluvex {

VolumeCommand::VolumeCommand(QWidget *window, QChar separator)
    : QObject(window)
    , m_window(window)
    , m_separator(separator)
{
}

void VolumeCommand::open(std::vector<RatePoint> curveMm, const RainfallBasis &basis,
                         std::optional<double> proposedRate, const QString &folder)
{
    if (!m_dialog) {
        m_dialog = new VolumeDialog(m_window, folder, m_separator);
        m_dialog->openLastProject();
    }
    m_dialog->setCurve(std::move(curveMm), basis);
    m_dialog->proposeTargetRate(std::clamp(proposedRate.value_or(85), 0.0, 100.0));
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void VolumeCommand::followCurve(std::vector<RatePoint> curveMm, const RainfallBasis &basis)
{
    if (m_dialog)
        m_dialog->setCurve(std::move(curveMm), basis);
}

} // namespace pluvex
