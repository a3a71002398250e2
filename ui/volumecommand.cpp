#include "volumecommand.h"

#include "core/numbers.h"
#include "core/ratecurve.h"
#include "readoffbar.h"
#include "volumedialog.h"
#include "volumetexts.h"

#include <QFileInfo>

#include <algorithm>

namespace pluvex {

void openVolumeDialog(QWidget *parent, const CalculationResult &results, quint8 unit, QChar separator,
                      const ReadOffBar &readOffBar, const QString &dataFile)
{
    double rate = 85;
    if (readOffBar.kind() == ReadOffKind::DesignRainfall)
        rate = parseNumber(readOffBar.typedText(), separator).value_or(rate);
    const std::vector<RatePoint> curve = rateCurve(results);
    const QString dataName = dataFile.isEmpty() ? volumetexts::generatedData : QFileInfo(dataFile).fileName();
    VolumeDialog dialog(parent, millimetreCurve(curve, unit), dataName, std::clamp(rate, 0.0, 100.0),
                        dataFile.isEmpty() ? QString() : QFileInfo(dataFile).absolutePath(), separator);
    dialog.exec();
}

} // namespace pluvex
