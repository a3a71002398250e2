#pragma once

#include <QString>

// The texts of station data: reading errors, the quality summary, the summary file and the
// warnings before a calculation.
namespace pluvex::stationtexts {

inline const QString fileNotFound = QStringLiteral("找不到文件或文件夹\"%1\"");
inline const QString noDataFiles = QStringLiteral("文件夹\"%1\"中没有数据文件（*.txt、*.csv）");
inline const QString notStationData = QStringLiteral("文件\"%1\"不是站点降水数据（国家站日值数据集或数据门户的CSV文件）");
inline const QString cannotListFolder = QStringLiteral("无法列出文件夹\"%1\"中的文件：%2");
inline const QString badLine = QStringLiteral("文件\"%1\"第%2行无法识别（%3）：\"%4\"");
inline const QString lineTooLong = QStringLiteral("文件\"%1\"第%2行超过1MB，不是站点数据");
inline const QString otherElement =
    QStringLiteral("文件\"%1\"是国家站日值数据集中%2的文件，不是降水数据；降水数据的文件名中为PRE-13011");
inline const QString reasonFieldCount = QStringLiteral("应为13个整数");
inline const QString reasonDate = QStringLiteral("日期无效");
inline const QString reasonCode = QStringLiteral("降水量或其代码无效");
inline const QString reasonQuality = QStringLiteral("质量控制码无效");
inline const QString reasonColumns = QStringLiteral("列数不足");
inline const QString reasonStation = QStringLiteral("区站号为空");
inline const QString reasonStationName = QStringLiteral("区站号只能由字母和数字组成");
inline const QString missingColumn = QStringLiteral("文件\"%1\"缺少列%2");
inline const QString unknownStation = QStringLiteral("数据中没有区站号%1");
inline const QString noDataInYears = QStringLiteral("区站号%1在%2–%3年没有降水数据");
inline const QString noUsableDays = QStringLiteral("区站号%1没有可用的降水数据");
inline const QString duplicateDay = QStringLiteral("区站号%1的%2在数据中出现了不止一次，且数值不同");
inline const QString duplicateDayPlaces = QStringLiteral("%1：%2");
inline const QString linePlace = QStringLiteral("文件\"%1\"第%2行");
inline const QString noStandardRate = QStringLiteral("大于2mm的降雨日太少，无法得出设计降雨量");

inline const QString qualityStation = QStringLiteral("区站号%1：%2–%3年，共%4年");
inline const QString qualityDays = QStringLiteral("读入%1日，采用%2日（其中微量%3日、纯雾露霜%4日按0计）");
inline const QString qualityLeftOut = QStringLiteral("剔除：缺测%1日，质量控制码为错误%2日，纯降雪%3日");
inline const QString qualityOtherCodes = QStringLiteral("，其他代码%1日");
inline const QString qualityNoRecord = QStringLiteral("无记录%1日（这些年份中没有数据行的日子）");
inline const QString qualityDuplicates = QStringLiteral("重复记录%1日，已按一日计");
inline const QString qualitySparseYears = QStringLiteral("缺测、错误和无记录超过10%的年份：%1");
inline const QString conflictsOutside =
    QStringLiteral("警告：区站号%1在所选年份之外有%2日的数据行互相矛盾，这些日子未采用");
inline const QString fewerYears = QStringLiteral("警告：区站号%1只有%2年数据，规范要求至少30年");
inline const QString fewerYearsSummary = QStringLiteral("警告：%1个站点不足30年数据：%2");
inline const QString listSeparator = QStringLiteral("、");
inline const QString andMore = QStringLiteral("等");

inline const QString summaryHeader = QStringLiteral("区站号,起始年,终止年,有效日数,缺测日数");
inline const QString windowsHeader = QStringLiteral("起始年,终止年,有效日数,缺测日数");
inline const QString bandHeader = QStringLiteral("控制率,设计降雨量,下限,上限");
inline const QString bandLine = QStringLiteral("%1%：%2 mm（90%区间 %3–%4 mm，%5次重抽样）");
inline const QString summarySparseYears = QStringLiteral("缺测超过10%的年份");
inline const QString summaryReason = QStringLiteral("区站号%1：%2");
inline const QString summaryRowsWithReason = QStringLiteral("警告：%1个站点无法计算，汇总文件中这些行只有原因");
inline const QString summaryNothing = QStringLiteral("%1个站点都无法计算，未写出汇总文件");

inline const QString warnTrace = QStringLiteral("警告：数据中有微量降水的代码32700，不是降雨量：%1");
inline const QString warnMissing = QStringLiteral("警告：数据中有缺测的代码32766，不是降雨量：%1");
inline const QString warnCodes = QStringLiteral("警告：数据中有雨雪或雾露霜的代码（30000～32699），不是降雨量：%1");
inline const QString warnPortalCodes = QStringLiteral("警告：数据中有微量或缺测的代码（999990～999999），不是降雨量：%1");
inline const QString warnAboveRecord = QStringLiteral("警告：数据中有超过2000mm的日降雨量（超过世界日降雨量纪录）：%1");
inline const QString warnDecimals =
    QStringLiteral("警告：单位为0.1mm，但大于20的%1个数据中有%2个带小数，文件可能是以mm为单位的");
inline const QString warnNegative = QStringLiteral("警告：数据中有负值，不是降雨量，计算时与2mm以下的日子一样剔除：%1");
inline const QString warnPlaceOne = QStringLiteral("第%1行");
inline const QString warnPlaceValue = QStringLiteral("第%1行（%2）");
inline const QString warnCount = QStringLiteral("，共%1条");

} // namespace pluvex::stationtexts
