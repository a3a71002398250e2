#pragma once

#include <QString>

// The texts of the volume method: its refusals and the header of the surfaces file.
namespace pluvex::volumetexts {

// Units are written 平方米 and 立方米 in files: GBK has no ² or ³.
inline const QString surfacesHeader = QStringLiteral("下垫面,面积(平方米),雨量径流系数");
inline const QString nameColumn = QStringLiteral("下垫面");
inline const QString areaColumn = QStringLiteral("面积(平方米)");
inline const QString coefficientColumn = QStringLiteral("雨量径流系数");

inline const QString areaNotPositive = QStringLiteral("汇水面积须大于0：%1");
inline const QString coefficientOutOfRange = QStringLiteral("雨量径流系数须在0到1之间：%1");
inline const QString storageNotPositive = QStringLiteral("调蓄容积须大于0：%1");
inline const QString surfaceAreaNotPositive = QStringLiteral("下垫面“%1”的面积须大于0：%2");
inline const QString surfaceCoefficientOutOfRange = QStringLiteral("下垫面“%1”的雨量径流系数须在0到1之间：%2");
inline const QString surfaceWithoutName = QStringLiteral("第%1个下垫面没有名称");
inline const QString noSurfaces = QStringLiteral("没有下垫面，无法计算综合雨量径流系数");
inline const QString zeroCoefficient = QStringLiteral("综合雨量径流系数为0，无法由调蓄容积求设计降雨量");
inline const QString noDesignRainfall = QStringLiteral("控制率%1的设计降雨量不大于0，无法计算调蓄容积");

inline const QString fileLine = QStringLiteral("%1第%2行：%3");
inline const QString missingColumn = QStringLiteral("%1：表头没有“%2”列（表头应为：%3）");
inline const QString emptyFile = QStringLiteral("%1：文件是空的，第一行应为表头：%2");
inline const QString unknownSurface = QStringLiteral("下垫面“%1”不在径流系数表中，须给出雨量径流系数");
inline const QString emptyName = QStringLiteral("下垫面名称是空的");
inline const QString notANumber = QStringLiteral("“%1”不是数字");
inline const QString cannotRead = QStringLiteral("无法读取文件\"%1\"。%2");

} // namespace pluvex::volumetexts
