#pragma once

#include "core/calculationresult.h"

#include <QChar>
#include <QString>

class QWidget;

namespace pluvex {

class ReadOffBar;

// Opens 调蓄容积计算 on the curve of `results`, at the rate typed in the read-off bar when it
// reads off a design rainfall, else at 85 %.
void openVolumeDialog(QWidget *parent, const CalculationResult &results, quint8 unit, QChar separator,
                      const ReadOffBar &readOffBar, const QString &dataFile);

} // namespace pluvex
