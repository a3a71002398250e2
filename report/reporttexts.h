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

} // namespace pluvex
