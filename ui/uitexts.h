#pragma once

#include <QString>
#include <QStringList>

// The texts of the main window and its dialogs.
namespace pluvex::texts {

inline const QString windowTitle = QStringLiteral("年径流总量控制率计算");
inline const QString version = QStringLiteral("Ver:2.02");

inline const QString makeRandomData = QStringLiteral("生成测试数据");
inline const QString makeRandomDataHint = QStringLiteral("生成测试用的30年随机数据");
inline const QString loadData = QStringLiteral("载入数据");
inline const QString loadDataHint = QStringLiteral("数据要求是30年的每日降雨量\n每日一行");
inline const QString outputAllData = QStringLiteral("导出全部数据");
inline const QString outputAllDataHint = QStringLiteral("导出全部计算后的数据，格式为CSV\n可以用记事本或者EXCEL打开");
inline const QString outputStandData = QStringLiteral("导出标准数据");
inline const QString outputStandDataHint =
    QStringLiteral("导出以年径流总量控制率为5%、10%、15%……95%的标准数据\n部分数据可能以插值法计算");
inline const QString demo = QStringLiteral("动态演示");
inline const QString demoHint = QStringLiteral("在曲线图中动态演示，再按停止");
inline const QString startCalc = QStringLiteral("计算");
inline const QString startCalcHint = QStringLiteral("开始计算");
inline const QString outputDetail = QStringLiteral("输出详细计算过程，慢！");

inline const QString allFilesFilter = QStringLiteral("所有文件 (*)");
inline const QString textFilesFilter = QStringLiteral("文本文件 (*.txt)");
inline const QString csvFilesFilter = QStringLiteral("Excel文件 (*.csv)");
inline const QString replaceQuestion = QStringLiteral("%1 已存在。\n要替换它吗？");
inline const QString outputIsInput = QStringLiteral("不能保存到“%1”：它就是正在使用的文件“%2”，保存会把它替换掉。请另选文件名。");

inline const QString inputCaption = QStringLiteral("输入");
inline const QString randomMaximumPrompt = QStringLiteral("输入随机数据的最大降雨量，单位0.1mm");
inline const QString randomMaximumPreset = QStringLiteral("2000");
inline const QString ok = QStringLiteral("确定");
inline const QString cancel = QStringLiteral("取消");

inline const QString optionCaption = QStringLiteral("选项");
inline const QString optionRequirement = QStringLiteral("数据要求是30年的每日降雨量，每日一行");
inline const QString optionFormat = QStringLiteral("保存格式为文本文件(TXT文件)");
inline const QString rainUnitGroup = QStringLiteral("降雨量单位");
inline const QString rainUnitMillimetre = QStringLiteral("毫米(mm)");
inline const QString rainUnitTenth = QStringLiteral("0.1毫米(0.1mm)");

inline const QString stationCaption = QStringLiteral("选择站点");
inline const QStringList stationColumns{QStringLiteral("区站号"), QStringLiteral("纬度(°)"), QStringLiteral("经度(°)"),
                                        QStringLiteral("起止年份"), QStringLiteral("日数"), QStringLiteral("缺测日数")};
inline const QString stationNameColumn = QStringLiteral("站名");
inline const QString stationYears = QStringLiteral("年份：");
inline const QString qualityCaption = QStringLiteral("数据质量");
inline const QString warningQuestion = QStringLiteral("%1\n\n仍要计算吗？");
inline const QString continueCalc = QStringLiteral("继续计算");

inline const QString saveEmf = QStringLiteral("保存图片（EMF格式）");
inline const QString saveWmf = QStringLiteral("保存图片（WMF格式）");
inline const QString saveBmp = QStringLiteral("保存图片（BMP格式）");
inline const QString savePng = QStringLiteral("保存图片（PNG格式）");
inline const QString saveSvg = QStringLiteral("保存图片（SVG格式）");
inline const QString notAMenuItem = QStringLiteral("保存图片的命令不是来自菜单项");

// Keyboard shortcuts of the commands, shown on their own line in the buttons' hints.
inline const QString shortcutHint = QStringLiteral("\n快捷键：%1");
// The names the CSV exports propose, after the data file's name ("雨量-全部数据.csv").
inline const QString allDataName = QStringLiteral("全部数据");
inline const QString standDataName = QStringLiteral("标准数据");
inline const QString noPictureViewer = QStringLiteral("图片已保存到：\n%1\n\n系统中没有能打开%2格式图片的程序。");
inline const QString infoCaption = QStringLiteral("提示");
inline const QString errorCaption = QStringLiteral("错误");
// The detailed report that no program on the desktop could show.
inline const QString reportSaveQuestion = QStringLiteral(
    "详细计算过程已经写好，但没有能打开它的文字处理程序。\n要把它保存为Word文档（.docx），以后用Word、WPS或LibreOffice打开吗？");
inline const QString reportSave = QStringLiteral("保存…");
inline const QString reportDiscard = QStringLiteral("不保存");
inline const QString reportFilter = QStringLiteral("Word文档 (*.docx)");
inline const QString reportName = QStringLiteral("详细计算过程");
inline const QString copyRows = QStringLiteral("复制");

inline const QString readOffCaption = QStringLiteral("读取：");
inline const QString readOffByRate = QStringLiteral("控制率(%)→设计降雨量");
inline const QString readOffByRainfall = QStringLiteral("日降雨量→控制率");
inline const QString readOffButton = QStringLiteral("读取");
inline const QString readOffHint =
    QStringLiteral("输入任意控制率，读取设计降雨量；或输入日降雨量，读取控制率\n插值方法与标准数据相同，并在曲线图中标出");
inline const QString readOffRateAnswer = QStringLiteral("年径流总量控制率：%1");
inline const QString readOffRainfallAnswer = QStringLiteral("%1：%2");

// The line under the chart that names the data in the grid.
inline const QString originFile = QStringLiteral("数据：%1，%2个%3");
inline const QString originStation = QStringLiteral("数据：区站号%1，%2–%3年，%4个%5");
inline const QString originGenerated = QStringLiteral("数据：随机测试数据，%1个%2");
// Before any data: which inputs 载入数据 reads.
inline const QString originInputs =
    QStringLiteral("可载入：每行一个日降雨量的文本文件，或气象站日值数据（全国逐月降水文件、数据网站CSV，文件或文件夹）");
inline const QString originQualityLink = QStringLiteral("数据质量");
inline const QString originQualityHint = QStringLiteral("再次查看这个站点数据的质量摘要");

inline const QString addedToGrid = QStringLiteral("√添加进表格");
inline const QString addedToChart = QStringLiteral("√添加进年径流总量控制率曲线图");
// A stopped run: the log's last line, and the window's word beside the read-off, which says
// whether the last complete result of the same data is still shown.
inline const QString calculationStoppedLog = QStringLiteral("×计算已终止");
inline const QString calculationStoppedKept = QStringLiteral("计算已终止，显示的是上次完整计算的结果");
inline const QString calculationStoppedNone = QStringLiteral("计算已终止，没有完整的计算结果");

// How the design rainfall depends on the years chosen.
inline const QString yearsMenu = QStringLiteral("年份的影响…");
inline const QString yearsTitle = QStringLiteral("年份的影响");
inline const QString yearsNeedStation =
    QStringLiteral("年份的影响按年份计算，只用于带日期的站点数据：单列数据文件和生成的测试数据没有年份");
inline const QString yearsNeedCalculation = QStringLiteral("请先计算这个站点的数据");
inline const QString yearsStation = QStringLiteral("区站号%1%2，所选年份%3–%4年");
inline const QString yearsStationName = QStringLiteral("（%1）");
inline const QString windowsTab = QStringLiteral("滑动窗口");
inline const QString bandTab = QStringLiteral("重抽样区间");
inline const QString windowYears = QStringLiteral("窗口年数：");
inline const QString bandRuns = QStringLiteral("重抽样次数：");
inline const QString bandSeed = QStringLiteral("随机种子：");
inline const QString bandRate = QStringLiteral("控制率(%)：");
inline const QString studyCalculate = QStringLiteral("计算");
inline const QString studyStop = QStringLiteral("停止");
inline const QString studyStopped = QStringLiteral("已停止");
inline const QString studySaveCsv = QStringLiteral("保存CSV…");
inline const QString studySavePicture = QStringLiteral("保存图片…");
inline const QString studyClose = QStringLiteral("关闭");
inline const QString windowsLastYear = QStringLiteral("窗口的最后一年");
inline const QString rateLegend = QStringLiteral("%1%");
inline const QString bandDesignLegend = QStringLiteral("设计降雨量");
inline const QString bandLegend = QStringLiteral("90%区间");
inline const QString windowsExplain = QStringLiteral(
    "每个连续若干年（窗口年数）算出一条控制率曲线，图中每条线是一个控制率的设计降雨量，横轴为窗口的最后一年："
    "线越平，设计降雨量越不受所取年份的影响。下表列出各窗口的数值。");
inline const QString bandExplain = QStringLiteral(
    "把所选各年有放回地重复抽样，每次重算设计降雨量：阴影为90%区间（每个控制率的设计降雨量在10次中有9次落在其中），"
    "蓝线为所选年份本身的结果。区间越窄，设计降雨量越可靠；它不反映气候的变化。");
inline const QString noBandAtRate = QStringLiteral("%1%：没有设计降雨量或区间");
// The names the saved studies propose, after the station ("54511-滑动窗口.csv").
inline const QString studyFileName = QStringLiteral("%1-%2%3");

} // namespace pluvex::texts

// The texts of the storage-volume dialog (调蓄容积计算).
namespace pluvex::volumeuitexts {

inline const QString openVolumeMenu = QStringLiteral("调蓄容积计算…");
inline const QString title = QStringLiteral("调蓄容积计算");
inline const QString modifiedTitle = QStringLiteral("调蓄容积计算 - %1*");
inline const QString namedTitle = QStringLiteral("调蓄容积计算 - %1");
inline const QString untitled = QStringLiteral("未命名项目");
inline const QString noCurve = QStringLiteral("还没有控制率曲线：请先载入数据并计算");
inline const QString generatedData = QStringLiteral("生成的测试数据");
inline const QString hint = QStringLiteral("在“下垫面”中添加建设后的下垫面，在“设施”中添加调蓄设施；设计调蓄容积和校核随输入即时计算。");

inline const QString newProject = QStringLiteral("新建");
inline const QString openProject = QStringLiteral("打开…");
inline const QString saveProject = QStringLiteral("保存");
inline const QString saveProjectAs = QStringLiteral("另存为…");

inline const QString projectTab = QStringLiteral("项目概况");
inline const QString surfacesTab = QStringLiteral("下垫面");
inline const QString facilitiesTab = QStringLiteral("设施");
inline const QString projectName = QStringLiteral("项目名称：");
inline const QString location = QStringLiteral("建设地点：");
inline const QString landArea = QStringLiteral("用地面积：");
inline const QString organisation = QStringLiteral("编制单位：");
inline const QString designer = QStringLiteral("设计：");
inline const QString checker = QStringLiteral("校对：");
inline const QString reviewer = QStringLiteral("审核：");
inline const QString date = QStringLiteral("日期：");
inline const QString targetSource = QStringLiteral("目标来源（规划条件）：");

inline const QString targetGroup = QStringLiteral("设计目标");
inline const QString targetRate = QStringLiteral("年径流总量控制率(%)：");
inline const QString designRainfall = QStringLiteral("设计降雨量 H：");
inline const QString nameHeader = QStringLiteral("下垫面");
inline const QString areaHeader = QStringLiteral("面积(m²)");
inline const QString coefficientHeader = QStringLiteral("雨量径流系数");
inline const QString zoneHeader = QStringLiteral("汇水分区");
inline const QString classHeader = QStringLiteral("类别");
// The classes of surfaces for the 规划条件's rates, in the order of SurfaceClass.
inline const QStringList surfaceClassNames{QStringLiteral("绿地"),     QStringLiteral("屋顶"),
                                           QStringLiteral("绿色屋顶"), QStringLiteral("硬化地面"),
                                           QStringLiteral("透水铺装"), QStringLiteral("其他")};
inline const QString classHint =
    QStringLiteral("自定义下垫面的类别，用于下沉式绿地率、透水铺装率和绿色屋顶率；《指南》表4-3的下垫面按其种类归类");
inline const QString unknownClass = QStringLiteral("类别“%1”不是绿地、屋顶、绿色屋顶、硬化地面、透水铺装或其他");
inline const QString indicatorsTab = QStringLiteral("规划条件指标");
inline const QStringList targetLabels{QStringLiteral("年SS总量去除率目标(%)"), QStringLiteral("下沉式绿地率目标(%)"),
                                      QStringLiteral("透水铺装率目标(%)"), QStringLiteral("绿色屋顶率目标(%)"),
                                      QStringLiteral("单位面积控制容积目标(m³/hm²)")};
inline const QStringList shortTargetLabels{QStringLiteral("年SS总量去除率"), QStringLiteral("下沉式绿地率"),
                                           QStringLiteral("透水铺装率"), QStringLiteral("绿色屋顶率"),
                                           QStringLiteral("单位面积控制容积(m³/hm²)")};
inline const QString noTargetPlaceholder = QStringLiteral("规划条件未要求时留空");
inline const QString targetNotANumber = QStringLiteral("%1“%2”不是数字");
inline const QString targetOutOfRange = QStringLiteral("%1须为0到100之间的数（单位面积控制容积不小于0）：%2");
inline const QString indicatorLine = QStringLiteral("%1：%2");
inline const QString indicatorCell = QStringLiteral("%1 %2");
inline const QString indicatorSeparator = QStringLiteral("；");
inline const QString metMark = QStringLiteral("（达标）");
inline const QString notMetMark = QStringLiteral("（未达标）");
inline const QString listSeparator = QStringLiteral("、");
inline const QString unclassifiedSurfaces = QStringLiteral("未指定类别的自定义下垫面不计入各比率：%1");
inline const QString noIndicators = QStringLiteral("校核后在此列出各汇水分区和全场地的指标");
inline const QString cityLabel = QStringLiteral("表F2-1城市：");
inline const QString noCity = QStringLiteral("不用");
inline const QString cityHint =
    QStringLiteral("《指南》附录2表F2-1的31个城市的设计降雨量：没有载入日降雨资料时作为H的来源（只有60%、70%、75%、80%、85%），"
                   "载入资料时在旁列出公布值以便对照");
inline const QString publishedRainfall = QStringLiteral("表F2-1：%1 mm");
inline const QString cityRainfall = QStringLiteral("%1 mm（表F2-1，%2）");
inline const QString noCurveNorCity = QStringLiteral("还没有控制率曲线：请先载入数据并计算，或选择表F2-1中的城市");
inline const QString ssRemovalHeader = QStringLiteral("SS去除率(%)");
inline const QString ssRangeHint = QStringLiteral("《指南》表4-1：SS去除率%1%，预设取下限%2%（偏于安全）");
inline const QString ssNoRangeHint =
    QStringLiteral("《指南》表4-1没有这类设施的SS去除率：请填写，否则不计入平均去除率");
inline const QString ssNotANumber = QStringLiteral("SS去除率“%1”不是数字");
inline const QString ssOutOfRange = QStringLiteral("SS去除率须在0到100之间：%1");
inline const QString facilityHeader = QStringLiteral("设施");
inline const QString depthHeader = QStringLiteral("有效深度(m)");
inline const QString volumeHeader = QStringLiteral("调蓄容积(m³)");
inline const QString coefficientRange = QStringLiteral("%1～%2");
inline const QString permeabilityHeader = QStringLiteral("K(m/s)");
inline const QString infiltrationAreaHeader = QStringLiteral("As(m²)");
inline const QString infiltrationHoursHeader = QStringLiteral("ts(h)");
inline const QString releaseRateHeader = QStringLiteral("回用或排放(m³/d)");
inline const QString emptyingHoursHeader = QStringLiteral("给定排空时间(h)");
inline const QString countedHeader = QStringLiteral("计入Vs(m³)");
inline const QString infiltrationHeader = QStringLiteral("渗透量Wp(m³)");
inline const QString emptyingTimeHeader = QStringLiteral("排空时间(h)");
// The hints of the facilities' columns, in their order.
inline const QStringList facilityColumnHints{
    QStringLiteral("设施类型（《指南》表4-1），或自定义设施的名称；列表中注明其计入方式"),
    QStringLiteral("设施所在的汇水分区"),
    QStringLiteral("设施面积，与有效深度相乘得调蓄容积"),
    QStringLiteral("有效调蓄深度"),
    QStringLiteral("直接给出的有效调蓄容积，代替面积×有效深度"),
    QStringLiteral("土壤渗透系数K，渗透设施填写，与As一起计入渗透量Wp = K·J·As·ts（J取1），并按K·As排空（《指南》第51–52页）"),
    QStringLiteral("有效渗透面积As：水平渗透面按投影面积计；竖直渗透面按有效水位高度的1/2计；斜渗透面按有效水位高度的1/2所对应的斜面实际面积计；地下渗透设施的顶面积不计（《指南》第52页）"),
    QStringLiteral("降雨过程中设施的渗透历时ts，一般可取2 h；空白时取2 h（《指南》第52页）"),
    QStringLiteral("蓄水设施每天回用或排放的水量，按此排空；与K、As和给定排空时间只填一种"),
    QStringLiteral("设施排空所需的时间；K、As，回用或排放水量，排空时间都不填的设施按一天内排空（与控制率曲线的假定相同）"),
    QStringLiteral("设施对SS的去除率，用于年SS总量去除率；选择类型时预设为《指南》表4-1所列范围的下限"),
    QStringLiteral("计入总调蓄容积的有效调蓄容积Vs"),
    QStringLiteral("降雨过程中的渗透量Wp = K·J·As·ts，计入总调蓄容积"),
    QStringLiteral("计入的调蓄容积排空所需的时间：渗透设施Vs / (K·As)，蓄水设施Vs / 回用或排放水量，或给定值"),
};
inline const QString ownKindChoice = QStringLiteral("按输入的调蓄容积计入，可改为设施名称");
inline const QString kindHint = QStringLiteral("%1：%2。\n%3");
inline const QString ruleWithPage = QStringLiteral("%1（《指南》%2）");
inline const QString notCountedCell = QStringLiteral("不计入");
inline const QString withinDay = QStringLiteral("一天内");
inline const QString withinDayHint = QStringLiteral("未给出排空方式：按一天内排空计，与控制率曲线的假定相同");
inline const QString kindWithRange = QStringLiteral("%1（%2）");
inline const QString rangeHint = QStringLiteral("表4-3取值范围 %1");
inline const QString addRow = QStringLiteral("添加");
inline const QString removeRow = QStringLiteral("删除");
inline const QString resultGroup = QStringLiteral("设计调蓄容积");
inline const QString area = QStringLiteral("汇水面积 F：");
inline const QString coefficient = QStringLiteral("综合雨量径流系数 φ：");
inline const QString volume = QStringLiteral("设计调蓄容积 V：");
inline const QString checkGroup = QStringLiteral("达标校核");
inline const QString storage = QStringLiteral("设施有效调蓄容积 Vs(m³)：");
inline const QString achievedRainfall = QStringLiteral("实际控制降雨量：");
inline const QString achievedRate = QStringLiteral("实际年径流总量控制率：");
inline const QString verdict = QStringLiteral("结论：");
inline const QString met = QStringLiteral("达标");
inline const QString notMet = QStringLiteral("未达标");
inline const QString notChecked = QStringLiteral("未校核");
inline const QString comparison = QStringLiteral("%1（Vs %2 V）");
inline const QString site = QStringLiteral("全场地");
inline const QStringList zoneColumns{QStringLiteral("汇水分区"), QStringLiteral("F(m²)"), QStringLiteral("φ"),
                                     QStringLiteral("V(m³)"), QStringLiteral("Vs(m³)"), QStringLiteral("实际控制降雨量(mm)"),
                                     QStringLiteral("实际控制率"), QStringLiteral("结论"), QStringLiteral("逐日模拟控制率")};
inline const QString saveSheet = QStringLiteral("保存计算书…");

// The day-by-day check (连续模拟校核) and the capture curves.
inline const QString dailyCheckTab = QStringLiteral("连续模拟校核");
inline const QString dailyCheckMethod = QStringLiteral(
    "按载入的日降雨资料逐日连续计算：大于2 mm的降雨日产生径流φ·F·P/1000 m³，各设施按其Vs + Wp的比例分担，"
    "先计降雨过程中的渗透量Wp，再蓄满剩余的调蓄空间，其余溢流不计入控制量；每天末各设施按各自的排空能力排空。"
    "控制率 = 控制量 / 径流总量，全场地即按F·φ加权（《指南》第22页）。");
inline const QStringList dailyCheckColumns{
    QStringLiteral("汇水分区"),       QStringLiteral("容积法控制率"),   QStringLiteral("逐日模拟控制率"),
    QStringLiteral("径流总量(m³)"),   QStringLiteral("控制量(m³)"),     QStringLiteral("最不利年份"),
    QStringLiteral("该年控制率"),     QStringLiteral("达标所需Vs+Wp(m³)"), QStringLiteral("结论")};
inline const QString yearColumn = QStringLiteral("年份");
inline const QString calendarYear = QStringLiteral("%1年");
inline const QString numberedYear = QStringLiteral("第%1年");
inline const QString captureNote = QStringLiteral(
    "排空曲线：调蓄深度H（mm，按汇水面积计）逐日蓄纳降雨，每天排空H·24/T mm；排空24 h即控制率曲线。");
inline const QString saveCaptureCurves = QStringLiteral("保存排空曲线CSV…");
inline const QString captureCurvesFileName = QStringLiteral("排空曲线.csv");
inline const QString noDailyCheck = QStringLiteral("给出设施或设施有效调蓄容积后，按日降雨资料逐日校核。");
inline const QString simulatedRate = QStringLiteral("逐日模拟控制率：");
inline const QString simulatedRateLine = QStringLiteral("%1，%2");
inline const QString close = QStringLiteral("关闭");

inline const QString millimetres = QStringLiteral("%1 mm");
inline const QString squareMetres = QStringLiteral("%1 m²");
inline const QString cubicMetres = QStringLiteral("%1 m³");
inline const QString none = QStringLiteral("—");
inline const QString noVolumeForZeroCoefficient = QStringLiteral("综合雨量径流系数为0：下垫面不产生径流，无需调蓄容积");

inline const QString surfaceRowError = QStringLiteral("下垫面第%1行：%2");
inline const QString facilityRowError = QStringLiteral("设施第%1行：%2");
inline const QString emptyArea = QStringLiteral("面积未填写");
inline const QString emptyCoefficient = QStringLiteral("雨量径流系数未填写");
inline const QString emptyName = QStringLiteral("下垫面名称未填写");
inline const QString emptyFacilityName = QStringLiteral("设施名称未填写");
inline const QString emptyQuantity = QStringLiteral("须填写面积和有效深度，或调蓄容积");
inline const QString facilityRowWarning = QStringLiteral("注意：设施第%1行：%2");
inline const QString permeabilityNotANumber = QStringLiteral("渗透系数K须为数字：%1");
inline const QString infiltrationAreaNotANumber = QStringLiteral("有效渗透面积As须为数字：%1");
inline const QString infiltrationHoursNotANumber = QStringLiteral("渗透历时ts须为数字：%1");
inline const QString releaseRateNotANumber = QStringLiteral("回用或排放水量须为数字：%1");
inline const QString emptyingHoursNotANumber = QStringLiteral("排空时间须为数字：%1");
inline const QString emptyTarget = QStringLiteral("年径流总量控制率未填写");
inline const QString outOfRange = QStringLiteral("注意：下垫面第%1行“%2”的雨量径流系数%3不在表4-3的取值范围%4内");

inline const QString changedFacilitiesTitle = QStringLiteral("设施的计入方式有变化");
inline const QString unsavedQuestion = QStringLiteral("调蓄容积项目“%1”有未保存的修改。是否保存？");
inline const QString lastProjectUnreadable = QStringLiteral("上次打开的调蓄容积项目“%1”无法读取，已不再打开：%2");
inline const QString cannotSaveProject = QStringLiteral("无法保存项目文件“%1”：%2");
inline const QString replaceQuestion = QStringLiteral("调蓄容积项目“%1”有未保存的修改，打开或新建项目将丢弃这些修改。是否先保存？");
inline const QString save = QStringLiteral("保存");
inline const QString discard = QStringLiteral("不保存");
inline const QString cancel = QStringLiteral("取消");

inline const QString projectFilter = QStringLiteral("调蓄容积项目 (*.json);;下垫面表 (*.csv)");
inline const QString projectSaveFilter = QStringLiteral("调蓄容积项目 (*.json)");
inline const QString sheetFilter = QStringLiteral("Word 文档 (*.docx);;PDF 文件 (*.pdf)");
inline const QString projectFileName = QStringLiteral("调蓄容积项目.json");
inline const QString sheetFileName = QStringLiteral("调蓄容积计算书.docx");

} // namespace pluvex::volumeuitexts
