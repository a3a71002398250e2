/*
 * Holds the fixed wording of the report and the calculation sheet as inline functions that return
 * a string or a list. Many texts are patterns with %1, %2 and so on for QString::arg, which
 * returns a new string and leaves the pattern as it was. Markers go by number, not by position,
 * and may repeat, so a rewording must keep what each number stands for. Formulas are spelled out
 * with their operands, and the header functions fix the number and order of table columns.
 */
#pragma once

#include <QString>
#include <QStringList>

namespace pluvex {

// The texts of the calculation report: its placeholders and the lines and messages it shows.

// The placeholders of the report template, each "[*" name "*]" and each there once.
inline QString rawCountPlaceholder() { return QStringLiteral("[*原始降雨量日值数据条数*]"); }
inline QString rawTablePlaceholder() { return QStringLiteral("[*原始降雨量日值数据表*]"); }
// This placeholder and the next begin alike and differ at the end, 数据条数 for the count and 数据表 for
// the table. They are matched as text, so a character changed here must be changed in the template
// too.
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
                           "（按《指南》表4-3雨量径流系数取值），F为汇水面积(hm²)。"),
            QStringLiteral("渗透设施：计入降雨过程中的渗透量Wp = K·J·As·ts（《指南》式(4-3)、(4-4)，第51–52页），"
                           "各设施的Vs + Wp之和不小于V即达标；并按日降雨资料逐日连续计算校核（见九）。")};
}

inline QString sheetRainfallHeading() { return QStringLiteral("三、降雨资料"); }
inline QString sheetOrigin() { return QStringLiteral("资料来源：%1"); }
// A day of exactly 2 mm stays out of the second number: of days with 1.5, 2.0 and 2.1 mm, one is
// counted.
inline QString sheetDays() { return QStringLiteral("资料长度：日降雨量%1日，其中大于2mm的降雨日%2日参与统计。"); }
inline QString sheetRules() { return QStringLiteral("统计规则：日降雨量小于等于2mm的降雨日不参与统计；降雪不计入降雨量，纯降雪日剔除。"); }
inline QString sheetQuality() { return QStringLiteral("数据质量：%1"); }
inline QString sheetBandTitle() { return QStringLiteral("重抽样区间（90%）"); }
// Cutting 5% off each end leaves the 90% that sheetBandTitle names, so the two texts must change
// together.
inline QString sheetBandMethod()
{
    return QStringLiteral("从所选年份中整年有放回地抽取同样多的年份，每次重算设计降雨量；区间为各次结果的5%到95%分位数。"
                          "它反映年份抽样带来的波动，不反映气候的变化。");
}
// This table rounds to the nearest 0.01 mm, while sheetTargetRainfall rounds up: 25.231 mm reads
// 25.23 here and 25.24 there, so the two may differ by 0.01 on one sheet.
inline QString sheetRateTableTitle() { return QStringLiteral("年径流总量控制率与设计降雨量对应关系（设计降雨量四舍五入至0.01 mm）"); }
inline QString sheetRateHeader() { return QStringLiteral("年径流总量控制率(%)"); }
inline QString sheetRainfallHeader() { return QStringLiteral("设计降雨量(mm)"); }
// The second argument comes first in the sentence: %2 is whose design rainfall it is and %1 the
// source it is taken from.
inline QString sheetCityOrigin() { return QStringLiteral("资料来源：%2的设计降雨量，取自%1（无本地日降雨资料，按《指南》采用表中城市的数值）"); }
inline QString sheetCityTableTitle() { return QStringLiteral("年径流总量控制率与设计降雨量对应关系（表F2-1，%1）"); }
// The point 0 mm, 0% closes the table at its lower end. If the lowest tabled point were 60% at 10
// mm, 5 mm would give 30%. A chord lies below a curve that flattens as it rises, which is why the
// interpolated rate errs low.
inline QString sheetCityInterpolation()
{
    return QStringLiteral("注：表F2-1只给出五个控制率的设计降雨量。校核时，实际控制降雨量对应的控制率在相邻两点（含0 mm、0%）之间"
                          "按直线内插：控制率随降雨量增大而增长渐缓，直线位于曲线下方，内插的控制率偏低，偏于安全；"
                          "大于85%对应的降雨量时按85%计。");
}
inline QString sheetPublishedRow() { return QStringLiteral("表F2-1（%1）(mm)"); }
inline QString sheetDifferenceRow() { return QStringLiteral("差值(mm)"); }
// The sign follows from the order of the subtraction: 25.3 mm computed against 25.0 mm published
// gives +0.3, so a positive difference means that this record asks for more rainfall.
inline QString sheetPublishedNote() { return QStringLiteral("注：表F2-1（%1）为%2公布的设计降雨量；差值 = 本资料计算值 − 公布值。"); }
inline QString sheetCityTargetRainfall() { return QStringLiteral("对应设计降雨量：H = %1 mm（表F2-1，%2）"); }
inline QString sheetDailyWithoutRecord() { return QStringLiteral("设计降雨量取自表F2-1，没有日降雨资料，不能进行连续模拟校核。"); }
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
// An area-weighted mean: 8000 m² at 0.9 and 2000 m² at 0.15 give 7500 / 10000 = 0.75.
inline QString sheetComposite() { return QStringLiteral("综合雨量径流系数 φ = Σφ·F / ΣF = %1 / %2 = %3"); }
// %1 is the total area and appears twice, as F and as the divisor; arg fills both places from one
// argument.
inline QString sheetSiteComposite() { return QStringLiteral("全场地：F = %1 m²，综合雨量径流系数 φ = %2 / %1 = %3"); }

inline QString sheetVolumeHeading() { return QStringLiteral("六、设计调蓄容积"); }
inline QStringList sheetVolumeHeader()
{
    return {QStringLiteral("汇水分区"), QStringLiteral("H(mm)"), QStringLiteral("φ"), QStringLiteral("F(hm²)"),
            QStringLiteral("10·H·φ(m³/hm²)"), QStringLiteral("V(m³)")};
}
// The 10 converts units, since 1 mm of water on 1 hm² is 10 m³. With H = 20, φ = 0.6 and F = 2 the
// line reads 10 × 20 × 0.6 × 2 = 240 m³. F must be in hm² here, although the surfaces table gives
// m².
inline QString sheetVolumeLine() { return QStringLiteral("%1：设计调蓄容积 V = 10·H·φ·F = 10 × %2 × %3 × %4 = %5 m³"); }
inline QString sheetVolumeNote() { return QStringLiteral("注：H与V向上取至0.01，按V设置调蓄设施即达到控制目标。"); }

inline QString sheetFacilitiesHeading() { return QStringLiteral("七、设施有效调蓄容积"); }
// Eight columns, or nine with the zone in third place. The rows below need the same cells in the
// same order for the same value of zoned.
inline QStringList sheetFacilitiesHeader(bool zoned)
{
    QStringList header{QStringLiteral("序号"), QStringLiteral("设施")};
    if (zoned)
        header << QStringLiteral("汇水分区");
    return header << QStringLiteral("面积(m²)") << QStringLiteral("有效深度(m)") << QStringLiteral("调蓄容积(m³)")
                  << QStringLiteral("计入Vs(m³)") << QStringLiteral("渗透量Wp(m³)") << QStringLiteral("排空时间(h)");
}
inline QString sheetOwnFacility() { return QStringLiteral("%1（自定义设施）"); }
inline QString sheetWithinKind() { return QStringLiteral("%1（%2）"); }
inline QString sheetNumbered() { return QStringLiteral("%1. %2"); }
inline QString sheetNotCounted() { return QStringLiteral("不计入"); }
inline QString sheetWithinDay() { return QStringLiteral("一天内"); }
inline QString sheetGivenStorage() { return QStringLiteral("设施有效调蓄容积按给定值取用：Vs = %1 m³，按一天内排空计（与控制率曲线的假定相同）"); }
inline QString sheetNoFacilities() { return QStringLiteral("未给出设施有效调蓄容积，不作校核。"); }
inline QString sheetNotApplicable() { return QStringLiteral("—"); }
inline QString sheetInfiltrationTitle() { return QStringLiteral("渗透量与排空时间"); }
// The literal 1 is J, and 3600 turns the hours of ts into seconds to match K in m/s. With K =
// 0.00001, As = 100 and ts = 2 the result is 7.2 m³.
inline QString sheetInfiltrationLine() { return QStringLiteral("%1：Wp = K·J·As·ts = %2 × 1 × %3 × %4 × 3600 = %5 m³"); }
// K·As is a flow per second, so 3600 makes it hourly: 36 / (0.00001 × 100 × 3600) = 36 / 3.6 = 10
// h.
inline QString sheetInfiltrationEmptying() { return QStringLiteral("%1：排空时间 = Vs / (K·As) = %2 / (%3 × %4 × 3600) = %5 h"); }
// Q is a daily amount, hence the 24: a store of 50 m³ released at 100 m³/d is empty after 50 / 100
// × 24 = 12 h.
inline QString sheetReleaseEmptying() { return QStringLiteral("%1：排空时间 = Vs / Q × 24 = %2 / %3 × 24 = %4 h（Q为回用或排放水量，m³/d）"); }
inline QString sheetGivenEmptying() { return QStringLiteral("%1：排空时间按给定值取%2 h"); }
inline QString sheetWithinDayEmptying() { return QStringLiteral("%1：未给出排空方式，%2"); }
inline QString sheetFacilityNote() { return QStringLiteral("注：%1：%2"); }
inline QString sheetRulesTitle() { return QStringLiteral("计入规则"); }
inline QString sheetRuleLine() { return QStringLiteral("%1：%2。%3（《指南》%4）"); }
inline QString sheetOwnRuleLine() { return QStringLiteral("%1：%2。%3"); }
inline QString sheetExcludedTitle() { return QStringLiteral("不计入总调蓄容积的设施"); }
// Four columns, or five with the zone in third place, as in sheetFacilitiesHeader.
inline QStringList sheetExcludedHeader(bool zoned)
{
    QStringList header{QStringLiteral("序号"), QStringLiteral("设施")};
    if (zoned)
        header << QStringLiteral("汇水分区");
    return header << QStringLiteral("调蓄容积(m³)") << QStringLiteral("不计入的原因");
}
inline QString sheetExcludedReason() { return QStringLiteral("%1（《指南》%2）"); }

inline QString sheetCheckHeading() { return QStringLiteral("八、校核"); }
inline QStringList sheetCheckHeader()
{
    return {QStringLiteral("汇水分区"), QStringLiteral("设计调蓄容积V(m³)"), QStringLiteral("Vs + Wp(m³)"),
            QStringLiteral("实际控制降雨量(mm)"), QStringLiteral("实际年径流总量控制率"), QStringLiteral("结论")};
}
// Equality counts as met: 240 m³ against 240 m³ belongs here, not in sheetNotMetComparison.
inline QString sheetMetComparison() { return QStringLiteral("%1：Vs = %2 m³ ≥ V = %3 m³，达标"); }
inline QString sheetNotMetComparison() { return QStringLiteral("%1：Vs = %2 m³ < V = %3 m³，未达标"); }
// The comparison takes the sum, so 200 + 50 = 250 m³ meets V = 240 m³ although Vs alone would not.
inline QString sheetMetSumComparison() { return QStringLiteral("%1：Vs + Wp = %2 + %3 = %4 m³ ≥ V = %5 m³，达标"); }
inline QString sheetNotMetSumComparison() { return QStringLiteral("%1：Vs + Wp = %2 + %3 = %4 m³ < V = %5 m³，未达标"); }
// A site of zones whose summed storage and weighted rate disagree is judged by the rate: a store
// in one zone cannot hold the runoff of another.
inline QString sheetSiteRateMet() { return QStringLiteral("%1：加权控制率%2 ≥ 目标%3，达标（按加权控制率判定）"); }
// Take two zones that need 50 m³ each, with 100 m³ stored in the first and nothing in the second.
// The sum equals the need, yet the second zone's runoff is not held, so the weighted rate falls
// short.
inline QString sheetSiteRateNotMet()
{
    return QStringLiteral("%1：加权控制率%2 < 目标%3，未达标（一个汇水分区的调蓄容积不能控制其他分区的径流，按加权控制率判定）");
}
// This is the volume formula solved for H: 120 / (10 × 0.6 × 2) = 10 mm. The leading full-width
// space indents the line below the comparison it continues.
inline QString sheetAchievedRainfall() { return QStringLiteral("　实际控制降雨量 Hs = Vs / (10·φ·F) = %1 / (10 × %2 × %3) = %4 mm，实际年径流总量控制率 %5"); }
inline QString sheetAchievedSumRainfall() { return QStringLiteral("　实际控制降雨量 Hs = (Vs + Wp) / (10·φ·F) = %1 / (10 × %2 × %3) = %4 mm，实际年径流总量控制率 %5"); }
// %1 and %2 are whole sums, and the pattern supplies their brackets. Zones with F·φ of 1 and 3 and
// rates of 80% and 60% give (0.8 + 1.8) / 4 = 65%.
inline QString sheetWeightedRate()
{
    return QStringLiteral("　全场地实际年径流总量控制率按各分区F·φ加权（《指南》第22页）：Σ(F·φ·α) / Σ(F·φ) = (%1) / (%2) = %3，"
                          "对应实际控制降雨量%4 mm");
}
inline QString sheetWeightedTerm() { return QStringLiteral("%1 × %2"); }
inline QString sheetMet() { return QStringLiteral("达标"); }
inline QString sheetNotMet() { return QStringLiteral("未达标"); }
inline QString sheetNotChecked() { return QStringLiteral("未校核"); }
inline QString sheetConclusionMet() { return QStringLiteral("结论：设施有效调蓄容积不小于设计调蓄容积，年径流总量控制率达到目标%1，达标。"); }
inline QString sheetConclusionNotMet() { return QStringLiteral("结论：%1的设施有效调蓄容积小于设计调蓄容积，年径流总量控制率未达到目标%2，未达标。"); }

// The numeral is fixed, and sheetBasisLines refers to it as 见九. The method text below likewise
// refers to the facilities section as 见七, so renumbering a heading means changing these references
// too.
inline QString sheetDailyHeading() { return QStringLiteral("九、连续模拟校核"); }
// F is in m² in this text, hence the division by 1000: φ = 0.6, F = 10000 and P = 20 give 120 m³,
// the same as 10 × 20 × 0.6 × 1 with F in hm².
inline QString sheetDailyMethod()
{
    return QStringLiteral(
        "容积法假定每个降雨日开始时调蓄空间已经腾空。为检验这一假定，按载入的日降雨资料（%1日，%2）逐日连续计算："
        "日降雨量大于2 mm的降雨日（降雪不计）产生径流φ·F·P/1000 m³；各汇水分区的径流由其设施按各自Vs + Wp的比例分担，"
        "每个设施先计降雨过程中的渗透量Wp，再蓄满其剩余的调蓄空间，超出部分溢流，不计入控制量；每天末各设施按各自的"
        "排空能力排空（渗透设施按K·As，蓄水设施按回用或排放水量或给定排空时间，未给出的一天内排空，见七），"
        "日降雨量不大于2 mm的日子不产生径流，设施照常排空。年径流总量控制率 = 控制量 / 径流总量；全场地为各分区之和，"
        "即各分区控制率按F·φ加权（《指南》第22页）。达标所需容积为各设施按同一比例增减、排空时间不变时，"
        "控制率达到目标所需的最小Vs + Wp。");
}
inline QString sheetCalendarYears() { return QStringLiteral("%1–%2年"); }
inline QString sheetNumberedYears() { return QStringLiteral("按每年365.25日分为%1年"); }
inline QStringList sheetDailyHeader()
{
    return {QStringLiteral("汇水分区"), QStringLiteral("控制率"), QStringLiteral("最不利年份"), QStringLiteral("该年控制率"),
            QStringLiteral("达标所需Vs + Wp(m³)"), QStringLiteral("结论")};
}
inline QString sheetCalendarYear() { return QStringLiteral("%1年"); }
inline QString sheetNumberedYear() { return QStringLiteral("第%1年"); }
// %5 is the comparison in words, 不低于 or 低于, and %7 the verdict; the two have to agree or the
// sentence contradicts itself.
inline QString sheetDailyLine() { return QStringLiteral("%1：控制率 = 控制量 / 径流总量 = %2 / %3 = %4，%5目标%6，%7"); }
inline QString sheetAtLeast() { return QStringLiteral("不低于"); }
inline QString sheetBelow() { return QStringLiteral("低于"); }
inline QString sheetWorstYearLine() { return QStringLiteral("　最不利年份%1，控制率%2"); }
inline QString sheetNeededLine() { return QStringLiteral("　按相同排空时间，达标所需Vs + Wp = %1 m³（现为%2 m³）"); }
inline QString sheetCaptureTitle() { return QStringLiteral("不同排空时间的控制率曲线"); }
// With H = 30 and T = 48 a day's end frees 30 × 24 / 48 = 15 mm. At T = 24 the whole depth is
// freed, so each day starts empty, which is the assumption behind the plain rate curve.
inline QString sheetCaptureMethod()
{
    return QStringLiteral("以汇水面积上的调蓄深度H(mm)表示调蓄容积（V = 10·H·φ·F），逐日蓄纳降雨量，每天末排空H·24/T mm"
                          "（T为排空时间），φ与F不影响结果。排空24 h即年径流总量控制率曲线；排空越慢，达到同一控制率所需的H越大。");
}
inline QString sheetCaptureCaption() { return QStringLiteral("图2 不同排空时间的调蓄深度与年径流总量控制率（虚线为目标控制率%1，圆点为各排空时间达到目标所需的H）"); }
inline QString sheetDailyConclusionMet() { return QStringLiteral("结论：逐日连续计算，年径流总量控制率达到目标%1。"); }
inline QString sheetDailyConclusionNotMet()
{
    return QStringLiteral("结论：逐日连续计算，%1的年径流总量控制率未达到目标%2：连续降雨时调蓄空间未能及时腾空，"
                          "需增大调蓄容积至达标所需容积，或缩短排空时间。");
}
// The sections of the 规划条件's indicators, numbered after the sections before them.
inline QString sheetSectionNumber(int number)
{
    static const QStringList numerals{QStringLiteral("九"), QStringLiteral("十"), QStringLiteral("十一")};
    // The argument is the section's own number: 9 gives index 0 and 九, 11 gives index 2 and 十一.
    // Outside 9 to 11 value returns an empty string instead of failing.
    return numerals.value(number - 9);
}
inline QString sheetPollutionHeading() { return QStringLiteral("%1、径流污染控制"); }
// The weights are the volumes, not the number of facilities: 80% on 30 m³ and 50% on 10 m³ average
// (24 + 5) / 40 = 72.5%. A facility outside the total storage changes neither sum.
inline QString sheetPollutionMethod()
{
    return QStringLiteral(
        "年SS总量去除率 = 年径流总量控制率 × 设施对SS的平均去除率（《指南》第12页）。各设施的SS去除率取设计值，"
        "未填写的取《指南》表4-1（第46页）所列范围的下限（偏于安全）；平均去除率按各设施控制的容积Vs + Wp加权"
        "（《指南》未规定加权方式，此处按各设施分担的径流量，即其控制的容积），不计入总调蓄容积的设施不参与加权。");
}
// Annual rainfall is a common factor of both sums when the zones share it, so it cancels and φ·F
// is enough as the weight.
inline QString sheetPollutionSiteMethod()
{
    return QStringLiteral("全场地的年SS总量去除率为各汇水分区的年SS总量去除率按其年径流量（年降雨量 × φ × F）加权"
                          "（《指南》第12页）；各分区的年降雨量相同，故按φ·F加权。");
}
// Five columns, or six with the zone in third place.
inline QStringList sheetSsHeader(bool zoned)
{
    QStringList header{QStringLiteral("序号"), QStringLiteral("设施")};
    if (zoned)
        header << QStringLiteral("汇水分区");
    return header << QStringLiteral("表4-1 SS去除率(%)") << QStringLiteral("取值(%)") << QStringLiteral("Vs + Wp(m³)");
}
inline QString sheetSsRange() { return QStringLiteral("%1～%2"); }
inline QString sheetSsNoRange() { return QStringLiteral("无"); }
inline QString sheetSsNotWeighted() { return QStringLiteral("不参与加权"); }
inline QString sheetSsAverage() { return QStringLiteral("%1：平均去除率 = Σ(η·(Vs + Wp)) / Σ(Vs + Wp) = (%2) / (%3) = %4%"); }
inline QString sheetSsNoAverage() { return QStringLiteral("%1：没有可计入的设施SS去除率，不能计算年SS总量去除率"); }
// The percent signs after %3 and %4 are literal, but none follows %2, so that argument has to
// bring its own. A rate of 80% and an average of 72.5 read 80% × 72.5% = 58%.
inline QString sheetSsAnnual() { return QStringLiteral("%1：年SS总量去除率 = %2 × %3% = %4%"); }
inline QString sheetSsAnnualDaily() { return QStringLiteral("　按连续模拟校核的控制率：%1 × %2% = %3%"); }
inline QString sheetSsSite() { return QStringLiteral("全场地：年SS总量去除率 = Σ(φ·F·η) / Σ(φ·F) = (%1) / (%2) = %3%"); }
inline QString sheetSsNoSite() { return QStringLiteral("全场地：有汇水分区没有年SS总量去除率，不能按分区加权得出全场地的年SS总量去除率"); }
inline QString sheetSsSiteDaily() { return QStringLiteral("　按连续模拟校核：(%1) / (%2) = %3%"); }
inline QString sheetSsLeftOut() { return QStringLiteral("未计入平均去除率的设施（表4-1无数值，且未填写设计值）：%1"); }
inline QString sheetSsWithoutRate() { return QStringLiteral("没有SS去除率"); }

inline QString sheetIndicatorsHeading() { return QStringLiteral("%1、规划条件指标"); }
// Keeping the numerator and the denominator in separate tables prevents double counting: 2000 m²
// of sunken green within 10000 m² of green space is 20%, not 2000 / 12000.
inline QStringList sheetIndicatorDefinitions()
{
    return {QStringLiteral("下沉式绿地率 = 广义的下沉式绿地面积 / 绿地总面积。广义的下沉式绿地指下沉深度不小于100 mm的下沉式绿地，"
                           "以及生物滞留设施、渗透塘、湿塘、雨水湿地等（《指南》表3-1注，第21页），按设施表中的面积计。"),
            QStringLiteral("透水铺装率 = 透水铺装面积 / 硬化地面总面积（含透水铺装）；绿色屋顶率 = 绿色屋顶面积 / 建筑屋顶总面积"
                           "（含绿色屋顶）。"),
            QStringLiteral("单位面积控制容积 = 总调蓄容积Σ(Vs + Wp) / F（m³/hm²）。"),
            QStringLiteral("下垫面按《指南》表4-3的种类归为绿地、屋顶（含绿色屋顶）或硬化地面（含透水铺装），非铺砌的土路面和水面"
                           "不属于其中任何一类；自定义的下垫面按设计者指定的类别。"),
            QStringLiteral("不重复计算：绿地总面积、屋顶和硬化地面的面积只取自下垫面表，广义的下沉式绿地面积只取自设施表；"
                           "设在绿地上的下沉式绿地、生物滞留设施等是绿地的一部分，不另加到绿地总面积中；设施表中的透水铺装、"
                           "绿色屋顶不另计面积（其面积已在下垫面表中）。")};
}
inline QString sheetSunkenLine() { return QStringLiteral("%1：下沉式绿地率 = %2 / %3 = %4"); }
// The divisor includes the permeable paving itself: 3000 m² of it among 10000 m² of hard ground is
// 30%, not 3000 / 7000.
inline QString sheetPavingLine() { return QStringLiteral("%1：透水铺装率 = %2 / %3 = %4"); }
inline QString sheetGreenRoofLine() { return QStringLiteral("%1：绿色屋顶率 = %2 / %3 = %4"); }
// Only the area is divided out, not φ: 300 m³ on 2 hm² gives 150 m³/hm².
inline QString sheetUnitVolumeLine() { return QStringLiteral("%1：单位面积控制容积 = %2 / %3 = %4 m³/hm²"); }
// Stands in for a ratio whose divisor would be zero. %2 is the absent area and %3 the rate, as in
// 没有绿地，下沉式绿地率不适用.
inline QString sheetNoDenominator() { return QStringLiteral("%1：没有%2，%3不适用"); }
inline QString sheetGreenArea() { return QStringLiteral("绿地"); }
inline QString sheetHardArea() { return QStringLiteral("硬化地面"); }
inline QString sheetRoofArea() { return QStringLiteral("屋顶"); }
inline QString sheetSunkenRate() { return QStringLiteral("下沉式绿地率"); }
inline QString sheetPavingRate() { return QStringLiteral("透水铺装率"); }
inline QString sheetGreenRoofRate() { return QStringLiteral("绿色屋顶率"); }
inline QString sheetUnitVolumeRate() { return QStringLiteral("单位面积控制容积"); }
// Carries its unit in the pattern, unlike sheetAtLeastTarget, whose argument must bring any unit
// or percent sign.
inline QString sheetUnitVolumeTarget() { return QStringLiteral("≥%1 m³/hm²"); }
inline QString sheetSsRate() { return QStringLiteral("年SS总量去除率"); }
inline QString sheetIndicatorHeader() { return QStringLiteral("指标"); }
inline QString sheetTargetHeader() { return QStringLiteral("目标"); }
inline QString sheetAtLeastTarget() { return QStringLiteral("≥%1"); }
inline QString sheetValueVerdict() { return QStringLiteral("%1 %2"); }
inline QString sheetNoTarget() { return QStringLiteral("未给出"); }
inline QString sheetSunkenLeftOut() { return QStringLiteral("未计入下沉式绿地面积的设施：%1"); }
inline QString sheetTooShallow() { return QStringLiteral("%1（下沉深度小于100 mm）"); }
inline QString sheetVolumeOnly() { return QStringLiteral("%1（按容积给出，没有面积）"); }
inline QString sheetUnclassified() { return QStringLiteral("自定义下垫面未指定类别，不计入各项比率的面积：%1"); }
inline QString sheetIndicatorsConclusionMet() { return QStringLiteral("结论：给出目标的规划条件指标均达标。"); }
inline QString sheetIndicatorsConclusionNotMet() { return QStringLiteral("结论：%1未达标。"); }
inline QString sheetIndicatorShort() { return QStringLiteral("%1的%2"); }
inline QString sheetListSeparator() { return QStringLiteral("、"); }

} // namespace pluvex
