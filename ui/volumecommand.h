#pragma once

#include "core/ratecurve.h"
#include "report/volumesheet.h"

#include <QChar>
#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

class QWidget;

namespace pluvex {

class VolumeDialog;

// The 调蓄容积计算 command: one volume dialog beside the window, opened on the current curve
// and kept on the curve of each new calculation.
class VolumeCommand : public QObject
{
    Q_OBJECT

public:
    VolumeCommand(QWidget *window, QChar separator);

    // Shows the dialog (made on first use, with the project last worked on) on `curveMm`
    // (rainfall in mm). `proposedRate` becomes the target of a project without one, else 85 %.
    void open(std::vector<RatePoint> curveMm, const RainfallBasis &basis, std::optional<double> proposedRate,
              const QString &folder);
    // A new curve: the dialog, once made, follows it.
    void followCurve(std::vector<RatePoint> curveMm, const RainfallBasis &basis);

    VolumeDialog *dialog() const { return m_dialog; }

private:
    QWidget *m_window;
    QChar m_separator;
    QPointer<VolumeDialog> m_dialog;
};

} // namespace pluvex
