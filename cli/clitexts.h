/*
 * Holds the wording of the command-line tool in one place, so the code that detects a condition
 * supplies only the values. Each numbered marker is filled by QString::arg, and its number fixes
 * which argument goes where, so changing the order of markers in a sentence is harmless but
 * renumbering them means changing the callers. Some entries are whole messages and others are
 * fragments placed inside another message, such as the expected form of a value.
 */
#pragma once

#include <QString>

// The texts of the command-line tool: station data and usage errors. The help is in
// clihelp.cpp, each option's help line in clioptiontable.cpp.
namespace pluvex::clitexts {

inline const QString stationNeeded =
    QStringLiteral("\"%1\"是站点数据：用 --station 区站号 选择一个站点，或用 --summary 文件 汇总所有站点");
inline const QString readingFiles = QStringLiteral("读取文件 %1/%2");
inline const QString outOfMemory = QStringLiteral("内存不足，无法读完这些数据");
inline const QString computingStations = QStringLiteral("计算站点 %1/%2");

// Files and streams that the system refused, with its reason.
inline const QString cannotCreateFile = QStringLiteral("无法创建文件\"%1\"：%2");
inline const QString cannotOpenFile = QStringLiteral("无法打开文件\"%1\"：%2");
inline const QString cannotReadStandardInput = QStringLiteral("无法读取标准输入：%1");
inline const QString cannotWriteStandardOutput = QStringLiteral("无法写到标准输出：%1");
inline const QString cannotStart = QStringLiteral("无法启动\"%1\"：%2");
// The exit code is a number, so main.cpp fills it with a second arg call after the program's path.
inline const QString helperDied = QStringLiteral("\"%1\"异常终止（状态%2：被信号或异常结束），它的输出可能没有写完");
// Raised before the options are parsed, because a name that was altered on its way into Qt could
// point at a different file.
inline const QString argumentNotText =
    QStringLiteral("参数\"%1\"不是有效的文字（UTF-8），不能用作文件名，否则会读写另一个文件：请给文件改名");
inline const QString unknownOptionLike = QStringLiteral("未知选项：%1（是要写 %2 吗？长选项以两个减号开头）");

// The line after every usage error.
inline const QString seeHelp = QStringLiteral("用 --help 查看用法");

// Takes the option, then the expected form, then the text as typed. For --area the middle part is
// numberForm.
inline const QString badValue = QStringLiteral("%1 应为%2，不能是\"%3\"");
inline const QString emptyValue = QStringLiteral("%1 的值不能为空");
inline const QString givenTwice = QStringLiteral("%1 只能给出一次");
inline const QString notWith = QStringLiteral("%1 不能与 %2 同用：%3");
inline const QString onlyWith = QStringLiteral("%1 要与 %2 同用：%3");
inline const QString badReadOff = QStringLiteral("%1：%2");

// The forms from here on complete badValue in mid-sentence, so they start without a subject and
// end without a full stop.
inline const QString numberForm = QStringLiteral("数字");
inline const QString yearsForm = QStringLiteral("年份范围如 1991-2020（起始年不大于终止年）或一年如 1991");
inline const QString sizeForm = QStringLiteral("宽x高，如 800x600，每边1到10000像素");
inline const QString reportForm = QStringLiteral("扩展名为 .docx 或 .dotx 的文件");
inline const QString sheetForm = QStringLiteral("扩展名为 .docx 或 .pdf 的文件");
inline const QString stationOrigin = QStringLiteral("区站号%1（%2）");
inline const QString chartForm = QStringLiteral("扩展名为 .emf、.wmf、.bmp、.png 或 .svg 的文件");

inline const QString stationsInMillimetres = QStringLiteral("站点数据的单位已知，都按mm计算");
inline const QString summaryDecimalPoint = QStringLiteral("汇总文件的小数点总是\".\"");
inline const QString summaryHasEveryStation = QStringLiteral("--summary 汇总所有站点");
inline const QString summaryWritesOnlyItsFile = QStringLiteral("--summary 只写汇总文件");
inline const QString yearsOfStations = QStringLiteral("年份只用于站点数据");
inline const QString yearsOfDatedData =
    QStringLiteral("它按年份计算，只用于带日期的站点数据，单列数据文件没有年份");
inline const QString yearStudyWritesOnlyItsFiles = QStringLiteral("--windows 和 --band 只写出它们自己的文件");
inline const QString windowYearsForm = QStringLiteral("年数，1到100");
// A percentile band of fewer runs than this says nothing about the spread.
inline const QString bandRunsForm = QStringLiteral("重抽样次数，100到100000（次数太少，分位数区间没有意义）");
// The third marker occurs twice and one argument fills both places: the years available are also
// the longest window. A window of 40 on data from 1991 to 2020 takes 40, the station, 30, 1991 and
// 2020.
inline const QString windowLongerThanYears =
    QStringLiteral("--window-years %1 超过了区站号%2的数据年数：只有%3年（%4-%5），移动窗口至多%3年");
inline const QString seedForm = QStringLiteral("非负整数");
inline const QString ofWindows = QStringLiteral("这是移动窗口的年数");
inline const QString ofBand = QStringLiteral("这是重抽样的设置");
inline const QString stationsOrSummary = QStringLiteral("--station 或 --summary");
inline const QString plainIsNoStation = QStringLiteral("站点数据不是单列数据文件");
inline const QString sizeOfChart = QStringLiteral("这是图片的大小");
inline const QString standardOutputTaken = QStringLiteral("标准输出已用于CSV文件");
inline const QString bothToStandardOutput = QStringLiteral("--all 和 --standard 不能都写到标准输出（-）");
inline const QString noInput = QStringLiteral("没有给出输入文件（- 读标准输入）");
inline const QString oneInput =
    QStringLiteral("只能给出一个输入文件；多个文件或文件夹只用于站点数据（--station 或 --summary）");
inline const QString stationsFromFiles = QStringLiteral("站点数据要从文件或文件夹读取，不能从标准输入（-）读取");

// The path arrives with its quotation marks already added by outputconflict.cpp, so none are
// written here. The third marker takes inputFile, itself filled with a quoted path, or
// standardInput.
inline const QString outputIsInput = QStringLiteral("输出文件%1（%2）就是%3");
inline const QString inputFile = QStringLiteral("输入文件%1");
inline const QString standardInput = QStringLiteral("标准输入");
// Two pairs of path and option, with the output that was listed earlier first.
inline const QString sameOutputs = QStringLiteral("输出文件%1（%2）和%3（%4）是同一个文件");

// The guideline's table of cities in place of an input.
inline const QString cityInPlaceOfInput = QStringLiteral("--city 代替输入的日降雨量数据");
inline const QString cityWithInput = QStringLiteral("--city 代替输入的日降雨量数据，不能再给出输入文件");
inline const QString cityNeedsRecord = QStringLiteral("表F2-1 只有设计降雨量，这要有日降雨量数据");
inline const QString cityNeedsQuery = QStringLiteral("--city 须与 --rate 或 --volume-project 一起使用");

// The day-by-day check and the capture curves.
inline const QString simulateNeedsCatchment =
    QStringLiteral("--simulate 须与 --volume-project，或与 --surfaces、--area 和 --runoff 一起使用");
inline const QString emptyingHoursNeedsUse =
    QStringLiteral("--emptying-hours 须与 --capture-curves，或与 --simulate 和 --storage 一起使用");
// Capture curves accept a list of times, but a single given storage can be simulated with just
// one.
inline const QString oneEmptyingForStorage =
    QStringLiteral("与 --simulate 和 --storage 一起时，--emptying-hours 只能给出一个排空时间（调蓄容积的排空时间）");
inline const QString emptyingHoursForm = QStringLiteral("排空时间（小时，大于0），以逗号分隔，如 24,48,72");
// Names the facility that volumeProject builds from a --storage value.
inline const QString givenStorageName = QStringLiteral("调蓄设施（按给定的调蓄容积）");
// Takes the zone, its simulated rate, the target, the worst year, that year's rate and the storage
// needed. The year comes ready-made from yearText, so no word for "year" is added after it.
inline const QString simulationShort = QStringLiteral(
    "连续模拟校核未达标：%1逐日计算的年径流总量控制率为%2，低于目标%3（最不利年%4为%5）；"
    "按相同的排空，达到目标所需的调蓄容积（Vs+Wp）为%6立方米");
// The shorter form for a result that lacks a worst year or a needed storage, which would leave
// markers of the long form unfilled.
inline const QString simulationShortNoStorage =
    QStringLiteral("连续模拟校核未达标：%1逐日计算的年径流总量控制率为%2，低于目标%3（没有调蓄设施）");
// For a record without dates, whose years are only counted: 3 becomes 第3年.
inline const QString numberedYear = QStringLiteral("第%1年");

} // namespace pluvex::clitexts
