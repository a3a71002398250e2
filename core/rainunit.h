#pragma once

#include <QString>

namespace pluvex {

// The unit of the rainfall values: 0 = millimetres, 1 = tenths of a millimetre.
// Every value other than 0 reads as tenths of a millimetre.
enum : quint8 { RainUnitMillimetre = 0, RainUnitTenthMillimetre = 1 };

// Days at or below this depth are discarded: 2 mm, or 20 in tenths of a millimetre.
int discardThreshold(quint8 unit);

// "日降雨量(mm)" or "日降雨量(0.1mm)": the grid's rainfall header and the read-out's wording.
QString rainfallCaption(quint8 unit);
// "设计降雨量(mm)" or "设计降雨量(0.1mm)": the chart's bottom-axis title.
QString designRainfallCaption(quint8 unit);
// "年径流总量控制率(%)": the grid's rate header and the chart's left-axis title.
QString controlRateCaption();
// "日降雨量(mm),年径流总量控制率(%)": the first line of both CSV files.
QString csvHeader(quint8 unit);
// Why a run without days above the threshold has no curve: "没有大于2mm的日降雨量，无法计算控制率曲线"
// or "没有大于20(0.1mm)的日降雨量，无法计算控制率曲线".
QString noRainfallAboveThresholdMessage(quint8 unit);

} // namespace pluvex
