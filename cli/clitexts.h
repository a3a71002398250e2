#pragma once

#include <QString>

// The texts of the command-line tool about station data.
namespace pluvex::clitexts {

inline const QString stationNeeded =
    QStringLiteral("\"%1\"是站点数据：用 --station 区站号 选择一个站点，或用 --summary 文件 汇总所有站点");
inline const QString readingFiles = QStringLiteral("读取文件 %1/%2");
inline const QString outOfMemory = QStringLiteral("内存不足，无法读完这些数据");
inline const QString computingStations = QStringLiteral("计算站点 %1/%2");

} // namespace pluvex::clitexts
