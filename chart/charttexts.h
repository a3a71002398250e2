#pragma once

#include <QString>

// The texts of the charts drawn for the dialogs and the calculation sheet.
namespace pluvex::charttexts {

// The capture curves by emptying time.
inline const QString captureDepthAxis = QStringLiteral("调蓄深度 H (mm)");
inline const QString captureRateAxis = QStringLiteral("年径流总量控制率 (%)");
inline const QString captureCurve = QStringLiteral("排空%1 h");
inline const QString captureDayCurve = QStringLiteral("排空%1 h（即控制率曲线）");
inline const QString captureTarget = QStringLiteral("目标%1");

} // namespace pluvex::charttexts
