/*
 * Holds the Chinese wording for facility kinds as ready strings: names, contribution phrases, the
 * rules behind them, emptying notes, refusals and notices about older project files. No logic runs
 * here; a caller picks a text and fills its %1, %2 and %3 with QString::arg. The constants are
 * inline, so the files that include the header share one object per text. Corner brackets 「」
 * enclose words quoted from a source, while the text outside them is the program's own.
 */
#pragma once

#include <QString>

// The texts of the facility kinds: their names, what each contributes to the plan with the
// guideline's words and page, the emptying notes, and the refusals of a facility's figures.
namespace pluvex::facilitytexts {

// 表4-1 (p.46) of the guideline, and the kind of the designer's own.
inline const QString sunkenGreen = QStringLiteral("下沉式绿地");
inline const QString simpleBioretention = QStringLiteral("简易型生物滞留设施");
inline const QString complexBioretention = QStringLiteral("复杂型生物滞留设施");
inline const QString infiltrationPond = QStringLiteral("渗透塘");
inline const QString infiltrationWell = QStringLiteral("渗井");
inline const QString wetPond = QStringLiteral("湿塘");
inline const QString wetland = QStringLiteral("雨水湿地");
inline const QString cistern = QStringLiteral("蓄水池");
inline const QString rainBarrel = QStringLiteral("雨水罐");
inline const QString drySwale = QStringLiteral("干式植草沟");
inline const QString wetSwale = QStringLiteral("湿式植草沟");
inline const QString infiltrationPipe = QStringLiteral("渗管/渠");
inline const QString detentionPond = QStringLiteral("调节塘");
inline const QString detentionTank = QStringLiteral("调节池");
inline const QString conveyanceSwale = QStringLiteral("转输型植草沟");
inline const QString firstFlush = QStringLiteral("初期雨水弃流设施");
inline const QString bufferStrip = QStringLiteral("植被缓冲带");
inline const QString soilFiltration = QStringLiteral("人工土壤渗滤");
inline const QString permeablePaving = QStringLiteral("透水铺装");
inline const QString greenRoof = QStringLiteral("绿色屋顶");
// The names above follow the order of the FacilityKind enumerators, ending with Own, so a new kind
// needs an entry in both places.
inline const QString ownKind = QStringLiteral("自定义设施");

// What a kind contributes, as the facility list and the sheet name it.
inline const QString storageCounted = QStringLiteral("计入总调蓄容积");
// Two statements in one: what infiltrates is counted, the storage is not. It answers to
// FacilityContribution::InfiltrationOnly, where storageCounted answers to Storage.
inline const QString infiltrationCounted = QStringLiteral("渗透量计入总调蓄容积，调蓄容积不计入");
inline const QString notCounted = QStringLiteral("不计入总调蓄容积");
inline const QString ownCounted = QStringLiteral("自定义设施，按输入的调蓄容积计入");

// The rules behind the contributions, in the guideline's words where it has them.
inline const QString guidelineSection = QStringLiteral("《海绵城市建设技术指南》第四章第八节");
inline const QString storageRule = QStringLiteral(
    "设施的有效调蓄容积计入总调蓄容积；各设施的设计调蓄容积之和（不含调节容积）不应低于单位面积控制容积");
// K is in m/s and ts in hours, so ts has to be turned into seconds for Wp in cubic metres: K =
// 0.00001 m/s, J = 1, As = 200 m² and ts = 2 h give 0.00001 × 200 × 7200 = 14.4 m³.
inline const QString infiltrationRule =
    QStringLiteral("「顶部和结构内部有蓄水空间的渗透设施（如复杂型生物滞留设施、渗管/渠等）的渗透量应计入总调蓄容积。」"
                   "渗透量Wp=K·J·As·ts，J取1，ts一般取2 h");
// Joins two quotations because the pipe falls under both: its infiltration counts, its storage
// does not. The second is repeated in smallContributionRule, so a correction to the wording
// belongs in both. Adjacent literals are joined without a space or line break.
inline const QString pipeRule =
    QStringLiteral("「顶部和结构内部有蓄水空间的渗透设施（如复杂型生物滞留设施、渗管/渠等）的渗透量应计入总调蓄容积。」"
                   "「转输型植草沟、渗管/渠、初期雨水弃流、植被缓冲带、人工土壤渗滤等对径流总量削减贡献较小的设施，"
                   "其调蓄容积也不计入总调蓄容积。」");
inline const QString detentionRule =
    QStringLiteral("「调节塘、调节池对径流总量削减没有贡献，其调节容积不应计入总调蓄容积」");
inline const QString smallContributionRule =
    QStringLiteral("「转输型植草沟、渗管/渠、初期雨水弃流、植被缓冲带、人工土壤渗滤等对径流总量削减贡献较小的设施，"
                   "其调蓄容积也不计入总调蓄容积。」");
inline const QString surfaceRule =
    QStringLiteral("「透水铺装和绿色屋顶仅参与综合雨量径流系数的计算，其结构内的空隙容积一般不再计入总调蓄容积。」"
                   "请在下垫面表中按其雨量径流系数计入");
inline const QString ownRule =
    QStringLiteral("不在指南表4-1中的设施，按设计人输入的有效调蓄容积计入总调蓄容积，请核实其能否计入");
inline const QString page49 = QStringLiteral("第49页");
inline const QString page49to52 = QStringLiteral("第49、51–52页");
inline const QString rainGardenNote =
    QStringLiteral("雨水花园是生物滞留设施按应用位置的名称（第34页），按其构造选简易型或复杂型");

// Emptying.
inline const QString emptiesWithinDay = QStringLiteral("一天内排空（与控制率曲线的假定相同）");
inline const QString emptyingHours = QStringLiteral("%1 h");
// The 24 h and 36 h texts are separate findings: at 30 h only this one is true, at 40 h both are.
inline const QString over24Hours = QStringLiteral(
    "排空时间超过24 h：控制率曲线假定设施一天内排空，以连续模拟校核为准；「渗透塘排空时间不应大于 24 h」（第36–37页）");
inline const QString over36Hours =
    QStringLiteral("排空时间超过36 h：生物滞留设施、下沉式绿地、渗透塘、渗井「当调蓄空间雨水的排空时间超过 36 h 时」，"
                   "应置换覆盖层、种植土或填料（第58页）");
// The unit follows %2 in the text, so the caller passes the bare number.
inline const QString permeabilityOutOfRange =
    QStringLiteral("设施“%1”的渗透系数K=%2 m/s不在10⁻⁶～10⁻³ m/s之间：《建筑与小区雨水控制及利用工程技术规范》"
                   "GB 50400-2016第4.1.3条要求渗透系统的土壤渗透系数在此范围内");
// %1 is the facility's name, %2 stands in brackets after it, and %3 gives the reason after the
// colon. Chained arg calls fill the lowest number left, so the values must come in this order.
inline const QString notCountedNote = QStringLiteral("设施“%1”（%2）不计入总调蓄容积：%3");

// Refusals of a facility's figures.
inline const QString permeabilityNotPositive = QStringLiteral("设施“%1”的渗透系数须大于0：%2");
inline const QString infiltrationAreaNotPositive = QStringLiteral("设施“%1”的有效渗透面积须大于0：%2");
inline const QString infiltrationHoursNotPositive = QStringLiteral("设施“%1”的渗透时间须大于0：%2");
inline const QString releaseRateNotPositive = QStringLiteral("设施“%1”的排放或回用流量须大于0：%2");
inline const QString emptyingHoursNotPositive = QStringLiteral("设施“%1”的排空时间须大于0：%2");
// The limits are written into the text, not passed in, so they must change together with the check
// that uses them. 10000000000 m² divided by 1000000 is the 10000 km² in the brackets.
inline const QString infiltrationAreaOutOfRange =
    QStringLiteral("设施“%1”的有效渗透面积须在0.01到10000000000平方米（1万平方千米）之间：%2");
inline const QString infiltrationOutOfRange =
    QStringLiteral("设施“%1”的渗透量Wp=K·J·As·ts超过10000000000立方米：%2");
// One year is taken as 365 × 24 = 8760 h.
inline const QString emptyingTimeOutOfRange = QStringLiteral("设施“%1”的排空时间超过一年（8760 h）：%2 h");
inline const QString infiltrationNeedsBoth = QStringLiteral("设施“%1”须同时给出渗透系数K和有效渗透面积As");
inline const QString notInfiltrating = QStringLiteral("设施“%1”（%2）不是渗透设施，不能计入渗透量");
// The three ways of giving the emptying exclude one another; K and As together make up one of
// them.
inline const QString oneEmptying =
    QStringLiteral("设施“%1”的排空只能给出一种：渗透（K、As）、排放或回用流量、排空时间");

// A project file of version 1: what its facilities now mean.
inline const QString versionOneIntro =
    QStringLiteral("此项目文件由旧版本保存，设施按《海绵城市建设技术指南》表4-1的类型读入，以下设施的计入方式有变化：");
inline const QString versionOneSurfaceKind =
    QStringLiteral("设施“%1”（%2）不再计入总调蓄容积：透水铺装和绿色屋顶仅参与综合雨量径流系数的计算（第49页），"
                   "请在下垫面表中计入");
inline const QString versionOneSwale =
    QStringLiteral("设施“%1”读作转输型植草沟，不计入总调蓄容积（第49页）；若为干式或湿式植草沟，请选择其类型");
inline const QString versionOneBioretention =
    QStringLiteral("设施“%1”读作简易型生物滞留设施，计入方式不变；若为复杂型，请选择其类型");
inline const QString versionOneKept = QStringLiteral("文件中的数据均已保留。");

} // namespace pluvex::facilitytexts
