#pragma once

#include <QString>

// The texts of the storage-volume dialog.
namespace pluvex::volumetexts {

inline const QString openVolumeMenu = QStringLiteral("调蓄容积计算…");
inline const QString title = QStringLiteral("调蓄容积计算");
inline const QString noCurve = QStringLiteral("还没有控制率曲线：请先载入数据并计算");
inline const QString generatedData = QStringLiteral("生成的测试数据");

inline const QString targetGroup = QStringLiteral("设计目标");
inline const QString targetRate = QStringLiteral("年径流总量控制率(%)：");
inline const QString designRainfall = QStringLiteral("设计降雨量 H：");
inline const QString surfacesGroup = QStringLiteral("下垫面");
inline const QString nameHeader = QStringLiteral("下垫面");
inline const QString areaHeader = QStringLiteral("面积(m²)");
inline const QString coefficientHeader = QStringLiteral("雨量径流系数");
inline const QString coefficientRange = QStringLiteral("取值范围 %1～%2");
inline const QString addSurface = QStringLiteral("添加");
inline const QString removeSurface = QStringLiteral("删除");
inline const QString loadSurfaces = QStringLiteral("载入…");
inline const QString saveSurfaces = QStringLiteral("保存…");
inline const QString resultGroup = QStringLiteral("设计调蓄容积");
inline const QString area = QStringLiteral("汇水面积 F：");
inline const QString coefficient = QStringLiteral("综合雨量径流系数 φ：");
inline const QString volume = QStringLiteral("调蓄容积 V：");
inline const QString checkGroup = QStringLiteral("达标校核");
inline const QString storage = QStringLiteral("设施总有效调蓄容积(m³)：");
inline const QString achievedRainfall = QStringLiteral("实现的设计降雨量：");
inline const QString achievedRate = QStringLiteral("实现的控制率：");
inline const QString verdict = QStringLiteral("结论：");
inline const QString met = QStringLiteral("达标");
inline const QString notMet = QStringLiteral("未达标");
inline const QString saveSheet = QStringLiteral("保存计算书…");
inline const QString close = QStringLiteral("关闭");

inline const QString millimetres = QStringLiteral("%1 mm");
inline const QString squareMetres = QStringLiteral("%1 m²");
inline const QString cubicMetres = QStringLiteral("%1 m³");
inline const QString none = QStringLiteral("—");

inline const QString rowError = QStringLiteral("第%1行：%2");
inline const QString emptyArea = QStringLiteral("面积未填写");
inline const QString emptyCoefficient = QStringLiteral("雨量径流系数未填写");
inline const QString emptyName = QStringLiteral("下垫面名称未填写");
inline const QString emptyTarget = QStringLiteral("年径流总量控制率未填写");

inline const QString csvFilter = QStringLiteral("下垫面表 (*.csv)");
inline const QString sheetFilter = QStringLiteral("Word 文档 (*.docx)");
inline const QString surfacesFileName = QStringLiteral("下垫面.csv");
inline const QString sheetFileName = QStringLiteral("调蓄容积计算书.docx");

} // namespace pluvex::volumetexts
