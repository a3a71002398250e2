#pragma once

#include <QString>
#include <QStringList>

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

// The storage-volume calculation sheet: its headings, lines and table headers.
inline QString sheetTitle() { return QStringLiteral("调蓄容积计算书"); }
inline QString sheetBlank() { return QStringLiteral("________"); }
inline QString sheetProjectHeading() { return QStringLiteral("一、项目概况"); }
inline QString sheetProjectName() { return QStringLiteral("项目名称：%1"); }
inline QString sheetLocation() { return QStringLiteral("建设地点：%1"); }
inline QString sheetLandArea() { return QStringLiteral("用地面积：%1"); }
inline QString sheetOrganisation() { return QStringLiteral("编制单位：%1"); }
inline QString sheetSignatures() { return QStringLiteral("设计：%1　　校对：%2　　审核：%3"); }
inline QString sheetDate() { return QStringLiteral("日期：%1"); }

inline QString sheetBasisHeading() { return QStringLiteral("二、设计依据"); }
inline QStringList sheetBasisLines()
{
    return {QStringLiteral("1. 《海绵城市建设技术指南——低影响开发雨水系统构建（试行）》（住房和城乡建设部，2014年10月）"),
            QStringLiteral("2. 《室外排水设计标准》GB 50014-2021"),
            QStringLiteral("3. 《建筑与小区雨水控制及利用工程技术规范》GB 50400-2016"),
            QStringLiteral("计算方法：容积法，V = 10·H·φ·F。式中V为设计调蓄容积(m³)，H为设计降雨量(mm)，φ为综合雨量径流系数"
                           "（按《指南》表4-3雨量径流系数取值），F为汇水面积(hm²)。")};
}

inline QString sheetRainfallHeading() { return QStringLiteral("三、降雨资料"); }
inline QString sheetOrigin() { return QStringLiteral("资料来源：%1"); }
inline QString sheetDays() { return QStringLiteral("资料长度：日降雨量%1日，其中大于2mm的降雨日%2日参与统计。"); }
inline QString sheetRules() { return QStringLiteral("统计规则：日降雨量小于等于2mm的降雨日不参与统计；降雪不计入降雨量，纯降雪日剔除。"); }
inline QString sheetQuality() { return QStringLiteral("数据质量：%1"); }
inline QString sheetRateTableTitle() { return QStringLiteral("年径流总量控制率与设计降雨量对应关系（设计降雨量四舍五入至0.01 mm）"); }
inline QString sheetRateHeader() { return QStringLiteral("年径流总量控制率(%)"); }
inline QString sheetRainfallHeader() { return QStringLiteral("设计降雨量(mm)"); }
inline QString sheetPictureCaption() { return QStringLiteral("图1 年径流总量控制率曲线（虚线为目标控制率%1，设计降雨量%2 mm）"); }

inline QString sheetTargetHeading() { return QStringLiteral("四、控制目标"); }
inline QString sheetTarget() { return QStringLiteral("年径流总量控制率目标：%1"); }
inline QString sheetTargetSource() { return QStringLiteral("目标来源（规划条件）：%1"); }
inline QString sheetTargetRainfall() { return QStringLiteral("对应设计降雨量：H = %1 mm（由年径流总量控制率曲线插值，向上取至0.01 mm）"); }

inline QString sheetSurfacesHeading() { return QStringLiteral("五、下垫面及综合雨量径流系数"); }
inline QString sheetSurfacesNote() { return QStringLiteral("注：按建设后下垫面计算，雨量径流系数按《指南》表4-3取值。"); }
inline QString sheetZone() { return QStringLiteral("汇水分区：%1"); }
inline QString sheetSite() { return QStringLiteral("全场地"); }
inline QStringList sheetSurfacesHeader()
{
    return {QStringLiteral("序号"), QStringLiteral("下垫面种类"), QStringLiteral("面积(m²)"), QStringLiteral("雨量径流系数φ"),
            QStringLiteral("φ·F(m²)")};
}
inline QString sheetTotal() { return QStringLiteral("合计"); }
inline QString sheetComposite() { return QStringLiteral("综合雨量径流系数 φ = Σφ·F / ΣF = %1 / %2 = %3"); }
inline QString sheetSiteComposite() { return QStringLiteral("全场地：F = %1 m²，综合雨量径流系数 φ = %2 / %1 = %3"); }

inline QString sheetVolumeHeading() { return QStringLiteral("六、设计调蓄容积"); }
inline QStringList sheetVolumeHeader()
{
    return {QStringLiteral("汇水分区"), QStringLiteral("H(mm)"), QStringLiteral("φ"), QStringLiteral("F(hm²)"),
            QStringLiteral("10·H·φ(m³/hm²)"), QStringLiteral("V(m³)")};
}
inline QString sheetVolumeLine() { return QStringLiteral("%1：设计调蓄容积 V = 10·H·φ·F = 10 × %2 × %3 × %4 = %5 m³"); }
inline QString sheetVolumeNote() { return QStringLiteral("注：H与V向上取至0.01，按V设置调蓄设施即达到控制目标。"); }

inline QString sheetFacilitiesHeading() { return QStringLiteral("七、设施有效调蓄容积"); }
inline QStringList sheetFacilitiesHeader(bool zoned)
{
    QStringList header{QStringLiteral("序号"), QStringLiteral("设施")};
    if (zoned)
        header << QStringLiteral("汇水分区");
    return header << QStringLiteral("面积(m²)") << QStringLiteral("有效深度(m)") << QStringLiteral("有效调蓄容积(m³)");
}
inline QString sheetGivenStorage() { return QStringLiteral("设施有效调蓄容积按给定值取用：Vs = %1 m³"); }
inline QString sheetNoFacilities() { return QStringLiteral("未给出设施有效调蓄容积，不作校核。"); }
inline QString sheetNotApplicable() { return QStringLiteral("—"); }

inline QString sheetCheckHeading() { return QStringLiteral("八、校核"); }
inline QStringList sheetCheckHeader()
{
    return {QStringLiteral("汇水分区"), QStringLiteral("设计调蓄容积V(m³)"), QStringLiteral("设施有效调蓄容积Vs(m³)"),
            QStringLiteral("实际控制降雨量(mm)"), QStringLiteral("实际年径流总量控制率"), QStringLiteral("结论")};
}
inline QString sheetMetComparison() { return QStringLiteral("%1：Vs = %2 m³ ≥ V = %3 m³，达标"); }
inline QString sheetNotMetComparison() { return QStringLiteral("%1：Vs = %2 m³ < V = %3 m³，未达标"); }
inline QString sheetAchievedRainfall() { return QStringLiteral("　实际控制降雨量 Hs = Vs / (10·φ·F) = %1 / (10 × %2 × %3) = %4 mm，实际年径流总量控制率 %5"); }
inline QString sheetMet() { return QStringLiteral("达标"); }
inline QString sheetNotMet() { return QStringLiteral("未达标"); }
inline QString sheetConclusionMet() { return QStringLiteral("结论：设施有效调蓄容积不小于设计调蓄容积，年径流总量控制率达到目标%1，达标。"); }
inline QString sheetConclusionNotMet() { return QStringLiteral("结论：%1的设施有效调蓄容积小于设计调蓄容积，年径流总量控制率未达到目标%2，未达标。"); }
inline QString sheetListSeparator() { return QStringLiteral("、"); }

} // namespace pluvex
