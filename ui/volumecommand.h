#pragma once

#include "volumedialog.h"

#include "core/dailyrecord.h"
#include "core/ratecurve.h"
#include "report/volumesheet.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

class QWidget;

namespace pluvex {

class OriginLine;
class RainfallDocument;

// The 调蓄容积计算 command: one volume dialog beside the window, opened on the document's curve
// and kept on the curve of each calculation that completes.
class VolumeCommand : public QObject
{
    Q_OBJECT

public:
    // `origin` tells where the document's rainfall came from, for the sheet.
    VolumeCommand(QWidget *window, const RainfallDocument &document, const OriginLine &origin);

    // Shows the dialog (made on first use, with the project last worked on). `proposedRate`
    // becomes the target of a project without one, else 85 %. Without a curve it opens on
    // none, for a city of the guideline's table to stand in.
    void open(std::optional<double> proposedRate);

    VolumeDialog *dialog() const { return m_dialog; }

private:
    std::vector<RatePoint> curve() const;
    RainfallBasis basis() const;
    std::optional<BandSource> bandSource() const;
    // The record day by day: a station's days by date, a file's lines as consecutive days.
    DailyRecord record() const;

    QWidget *m_window;
    const RainfallDocument &m_document;
    const OriginLine &m_origin;
    QPointer<VolumeDialog> m_dialog;
};

} // namespace pluvex
