#pragma once

#include <QString>

namespace pluvex {

// The texts of the calculation report: its placeholders and the lines and messages it shows.

// The placeholders of the report template, each "[*" name "*]" and each there once.
inline QString rawCountPlaceholder() { return QStringLiteral("[*原始降雨量日值数据条数*]"); }
inline QString rawTablePlaceholder() { return QStringLiteral("[*原始降雨量日值数据表*]"); }
inline QString filteredCountPlaceholder() { return QStringLiteral("[*删除小于等于2mm降雨量日值后数据条数*]"); }
inline QString filteredTablePlaceholder() { return QStringLiteral("[*删除小于等于2mm降雨量日值后数据表*]"); }
inline QString sortedTablePlaceholder() { return QStringLiteral("[*排序后数据表*]"); }
inline QString dailyTablePlaceholder() { return QStringLiteral("[*逐日计算年径流总量控制率表*]"); }
inline QString standardTablePlaceholder() { return QStringLiteral("[*标准数据表*]"); }

// The first line of the day-by-day table, above one formula line per value.
inline QString formulaHeading() { return QStringLiteral("降雨量日值:(小于值和+大于等于值和)/总和×100%=年径流总量控制率"); }

// A template whose parts are missing or not in the expected shape.
inline QString brokenTemplateMessage() { return QStringLiteral("报告模板已损坏"); }

// When the report cannot be opened: the information box, then the log line.
inline QString openFailedMessage() { return QStringLiteral("打开WORD出错，WORD没有安装或没有正确安装"); }
inline QString openFailedCaption() { return QStringLiteral("提示"); }
inline QString openFailedLogLine() { return QStringLiteral("×打开WORD失败"); }

// The placeholders of the storage-volume calculation sheet and the lines that replace them.
inline QString sheetDataPlaceholder() { return QStringLiteral("[*降雨数据*]"); }
inline QString sheetSurfacesPlaceholder() { return QStringLiteral("[*下垫面表*]"); }
inline QString sheetCoefficientPlaceholder() { return QStringLiteral("[*综合雨量径流系数*]"); }
inline QString sheetVolumePlaceholder() { return QStringLiteral("[*设计调蓄容积*]"); }
inline QString sheetCheckPlaceholder() { return QStringLiteral("[*达标校核*]"); }

inline QString sheetDataLine() { return QStringLiteral("降雨数据：%1，年径流总量控制率曲线由日降雨量统计得出。"); }
inline QString sheetSurfaceLine() { return QStringLiteral("%1、%2：面积Fᵢ = %3 m²，雨量径流系数φᵢ = %4"); }
inline QString sheetGivenCatchmentLine() { return QStringLiteral("汇水面积及综合雨量径流系数按给定值取用。"); }
inline QString sheetAreaLine() { return QStringLiteral("汇水面积 F = ΣFᵢ = %1 m² = %2 hm²"); }
inline QString sheetGivenAreaLine() { return QStringLiteral("汇水面积 F = %1 m² = %2 hm²"); }
inline QString sheetCoefficientLine() { return QStringLiteral("综合雨量径流系数 φ = Σφᵢ·Fᵢ / ΣFᵢ = %1 / %2 = %3"); }
inline QString sheetGivenCoefficientLine() { return QStringLiteral("综合雨量径流系数 φ = %1"); }
inline QString sheetTargetLine() { return QStringLiteral("目标年径流总量控制率 %1，由曲线读取设计降雨量 H = %2 mm"); }
inline QString sheetVolumeLine() { return QStringLiteral("设计调蓄容积 V = 10·H·φ·F = 10 × %1 × %2 × %3 = %4 m³"); }
inline QString sheetStorageLine() { return QStringLiteral("设施总有效调蓄容积 V = %1 m³"); }
inline QString sheetAchievedRainfallLine() { return QStringLiteral("实现的设计降雨量 H = V / (10·φ·F) = %1 / (10 × %2 × %3) = %4 mm"); }
inline QString sheetAchievedRateLine() { return QStringLiteral("由曲线读取对应的年径流总量控制率 %1"); }
inline QString sheetMetLine() { return QStringLiteral("结论：%1 ≥ %2，达标。"); }
inline QString sheetNotMetLine() { return QStringLiteral("结论：%1 < %2，未达标。"); }
inline QString sheetNoCheckLine() { return QStringLiteral("未给出设施调蓄容积，不作校核。"); }

} // namespace pluvex
