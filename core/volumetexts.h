/*
 * Keeps the wording shown to users, and some words stored in files, apart from the code that
 * decides when to use them. Many constants are templates: QString::arg puts values in for %1, %2
 * and so on, so a changed text has to keep its numbers and their meaning. Some are fragments that
 * make sense only inside another, as jsonNumber does in projectWrongType. Being inline, each
 * constant is one object shared by the sources that include it.
 */
#pragma once

#include <QString>

// The texts of the volume method: its refusals and the header of the surfaces file.
namespace pluvex::volumetexts {

// Units are written 平方米 and 立方米 in files: GBK has no ² or ³.
inline const QString surfacesHeader = QStringLiteral("下垫面,面积(平方米),雨量径流系数");
// The three column names repeat the fields of surfacesHeader character for character, half-width
// brackets included; a change on one side has to be made on the other.
inline const QString nameColumn = QStringLiteral("下垫面");
inline const QString areaColumn = QStringLiteral("面积(平方米)");
inline const QString coefficientColumn = QStringLiteral("雨量径流系数");

inline const QString areaNotPositive = QStringLiteral("汇水面积须大于0：%1");
inline const QString coefficientOutOfRange = QStringLiteral("雨量径流系数须在0到1之间：%1");
inline const QString storageNotPositive = QStringLiteral("调蓄容积须大于0：%1");
// %1 is the name and %2 the value. Names are free text: with chained arg() calls a name containing
// %2 would take in the value, while a single arg(name, value) call replaces both in one pass.
inline const QString surfaceAreaNotPositive = QStringLiteral("下垫面“%1”的面积须大于0：%2");
inline const QString surfaceCoefficientOutOfRange = QStringLiteral("下垫面“%1”的雨量径流系数须在0到1之间：%2");
// The limits are spelled out in the text, so they have to follow the limits that are checked.
// 10000 km² × 1000000 m² = 10000000000 m².
inline const QString areaOutOfRange = QStringLiteral("汇水面积须在0.01到10000000000平方米（1万平方千米）之间：%1");
inline const QString storageOutOfRange = QStringLiteral("调蓄容积须在0.01到10000000000立方米之间：%1");
inline const QString surfaceAreaOutOfRange =
    QStringLiteral("下垫面“%1”的面积须在0.01到10000000000平方米（1万平方千米）之间：%2");
inline const QString totalAreaOutOfRange = QStringLiteral("各下垫面的面积之和超过10000000000平方米（1万平方千米）");
// The template has no percent sign after %1; it has to come with the argument.
inline const QString volumeOverflow = QStringLiteral("控制率%1的调蓄容积超出可以计算的范围");
inline const QString surfaceWithoutName = QStringLiteral("第%1个下垫面没有名称");
inline const QString noSurfaces = QStringLiteral("没有下垫面，无法计算综合雨量径流系数");
inline const QString zeroCoefficient = QStringLiteral("综合雨量径流系数为0，无法由调蓄容积求设计降雨量");
inline const QString noDesignRainfall = QStringLiteral("控制率%1的设计降雨量不大于0，无法计算调蓄容积");

inline const QString fileLine = QStringLiteral("%1第%2行：%3");
inline const QString missingColumn = QStringLiteral("表头没有“%1”列（表头应为：%2）");
inline const QString columnTwice = QStringLiteral("表头中“%1”列出现了两次");
// %1 counts the fields of the line, %2 those of the header. In 屋面,1,200,0.9 the separator inside
// 1,200 makes four fields against three.
inline const QString moreFieldsThanHeader =
    QStringLiteral("这一行有%1个字段，比表头的%2个多（数字中不能有千位分隔符“,”，含逗号的名称要加引号）");
inline const QString utf16File = QStringLiteral("文件是UTF-16编码，请另存为UTF-8或GBK编码的CSV文件");
inline const QString loneCarriageReturn =
    QStringLiteral("有单独的回车符（CR）：行尾应为CR LF或LF，请另存为Windows或Unix行尾的CSV文件");
inline const QString openQuote = QStringLiteral("引号没有在本行闭合（每个下垫面占一行，名称中的引号要写成两个）");
inline const QString notUtf8 = QStringLiteral("不是有效的UTF-8编码（表头是UTF-8编码，全文件须为同一编码）");
inline const QString lineTooLong = QStringLiteral("%1第%2行超过%3字节，不是下垫面文件的一行");
// %2 stands twice, and a single argument fills both places.
inline const QString tooManyLines = QStringLiteral("%1：超过%2行，下垫面文件最多%2行");
inline const QString emptyFile = QStringLiteral("%1：文件是空的，第一行应为表头：%2");
inline const QString unknownSurface = QStringLiteral("下垫面“%1”不在径流系数表中，须给出雨量径流系数");
inline const QString emptyName = QStringLiteral("下垫面名称是空的");
inline const QString notANumber = QStringLiteral("“%1”不是数字");
inline const QString cannotRead = QStringLiteral("无法读取文件\"%1\"。%2");

// Numbers typed into the volume method, named by what they are.
inline const QString areaNotANumber = QStringLiteral("面积须为数字：%1");
inline const QString coefficientNotANumber = QStringLiteral("雨量径流系数须为数字：%1");
inline const QString storageNotANumber = QStringLiteral("调蓄容积须为数字：%1");
inline const QString depthNotANumber = QStringLiteral("有效深度须为数字：%1");

// Facilities and drainage zones.
inline const QString facilityWithoutName = QStringLiteral("设施名称未填写");
inline const QString facilityAreaNotPositive = QStringLiteral("设施“%1”的面积须大于0：%2");
inline const QString facilityDepthNotPositive = QStringLiteral("设施“%1”的有效深度须大于0：%2");
inline const QString facilityWithoutQuantity = QStringLiteral("设施“%1”须给出面积和有效深度，或调蓄容积");
inline const QString facilityVolumeNotPositive = QStringLiteral("设施“%1”的调蓄容积须大于0：%2");
inline const QString surfaceWithoutZone = QStringLiteral("已划分汇水分区，下垫面“%1”须填写所属汇水分区");
inline const QString facilityWithoutZone = QStringLiteral("已划分汇水分区，设施“%1”须填写所属汇水分区");
inline const QString facilityZoneUnknown = QStringLiteral("设施“%1”所属的汇水分区“%2”没有下垫面");
inline const QString facilityVolumeOutOfRange = QStringLiteral("设施“%1”的调蓄容积须在0.01到10000000000立方米之间：%2");
inline const QString facilityAreaOutOfRange =
    QStringLiteral("设施“%1”的面积须在0.01到10000000000平方米（1万平方千米）之间：%2");
// An area within its own limits can still give a product outside them: 0.5 × 0.01 = 0.005 m³ is
// below 0.01. %4 shows that product.
inline const QString facilityProductOutOfRange =
    QStringLiteral("设施“%1”的面积×有效深度须在0.01到10000000000立方米之间：%2×%3=%4");
// There is no %4 here: an overflowed product has no number to show.
inline const QString facilityProductOverflow = QStringLiteral("设施“%1”的面积×有效深度超出可以计算的范围：%2×%3");
inline const QString zoneStorageOutOfRange =
    QStringLiteral("汇水分区“%1”的设施有效调蓄容积之和超过10000000000立方米：%2");
inline const QString siteStorageOutOfRange = QStringLiteral("全场地的设施有效调蓄容积之和超过10000000000立方米：%1");
// The line of the whole site; no drainage zone may take its name.
inline const QString siteName = QStringLiteral("全场地");
inline const QString zoneNamedSite = QStringLiteral("汇水分区不能命名为“%1”：这是全场地合计一行的名称");
inline const QString notChecked = QStringLiteral("未校核");

inline const QString noTargetRate = QStringLiteral("没有年径流总量控制率目标，无法计算设计调蓄容积");
inline const QString sheetType = QStringLiteral("计算书须为 .docx 或 .pdf 文件：%1");

// The capture curves' CSV file.
inline const QString captureDepthColumn = QStringLiteral("设计降雨量(mm)");
inline const QString captureHoursColumn = QStringLiteral("排空%1h");

// The volume project file.
inline const QString projectFormat = QStringLiteral("pluvex-volume-project");
inline const QString notAProject = QStringLiteral("%1：不是调蓄容积项目文件");
// The fragments below that start with 的 or ： continue the sentence at %4, so they bring their own
// punctuation.
inline const QString jsonPosition = QStringLiteral("%1：第%2行第%3个字符处%4");
inline const QString jsonSyntax = QStringLiteral("的格式有误，无法读取");
inline const QString jsonEnd = QStringLiteral("：文件意外结束，无法读取");
inline const QString jsonNotUtf8 = QStringLiteral("：不是有效的UTF-8编码，项目文件须为UTF-8编码");
inline const QString jsonTooDeep = QStringLiteral("：嵌套超过%1层，不是调蓄容积项目文件");
inline const QString jsonDuplicateKey = QStringLiteral("：“%1”在同一处出现了两次，无法确定用哪一个");
// The doubled backslash puts \n before the reader as two characters, not as a line break.
inline const QString jsonControlInText = QStringLiteral("的文字中有控制字符（换行等须写成转义形式，如 \\n）");
inline const QString jsonLoneSurrogate = QStringLiteral("的\\u转义不是成对的代理项");
inline const QString jsonNumberOutOfRange = QStringLiteral("的数值超出可以表示的范围");
// %2 is in megabytes, not bytes: 16777216 bytes read as 16.
inline const QString projectTooLarge = QStringLiteral("%1：文件超过%2MB，不是调蓄容积项目文件");
inline const QString projectWithoutVersion = QStringLiteral("%1：没有版本号“version”，不是本程序写的调蓄容积项目文件");
inline const QString jsonQuotedText = QStringLiteral("文字“%1”");
inline const QString projectVersionNotWhole = QStringLiteral("%1：“version”须为整数的版本号，不能是%2");
// checkEntry fills these as path, wanted type and found type; the nouns below are worded to fit
// both %2 and %3.
inline const QString projectWrongType = QStringLiteral("“%1”须为%2，不能是%3");
inline const QString jsonText = QStringLiteral("文字");
inline const QString jsonNumber = QStringLiteral("数字");
inline const QString jsonList = QStringLiteral("列表");
inline const QString jsonObject = QStringLiteral("对象");
inline const QString jsonBool = QStringLiteral("真假值");
// %1 is the path of the facility itself, such as facilities[3], with no entry after it.
inline const QString facilityVolumeAndArea =
    QStringLiteral("“%1”同时给出了调蓄容积（volume）和面积、有效深度（area、depth），只能给出其中一种");
inline const QString projectNewerVersion = QStringLiteral("%1：项目文件的版本%2比本程序新，请升级本程序");
inline const QString projectEntry = QStringLiteral("%1：%2");
inline const QString projectSurfaceEntry = QStringLiteral("第%1个下垫面：%2");
inline const QString projectFacilityEntry = QStringLiteral("第%1个设施：%2");
inline const QString projectFieldNotNumber = QStringLiteral("“%1”须为数字");
inline const QString projectFieldNotList = QStringLiteral("“%1”须为列表");
inline const QString projectFieldNotText = QStringLiteral("“%1”须为文字");
inline const QString projectUnknownKind = QStringLiteral("设施类型“%1”不是本程序的设施类型");
inline const QString projectUnknownClass = QStringLiteral("下垫面类别“%1”不是本程序的类别");
// The limits are in percent: 85 stands for 85 %, and 0.85 would pass as less than one percent.
inline const QString projectPercentOutOfRange = QStringLiteral("“%1”须在0到100之间：%2");
inline const QString projectNegative = QStringLiteral("“%1”不能小于0：%2");
inline const QString projectTargetOutOfRange = QStringLiteral("年径流总量控制率须在0到100之间：%1");

} // namespace pluvex::volumetexts
