#pragma once

#include <QString>

// The texts of the guideline's table of cities (表F2-1).
namespace pluvex::citytexts {

inline const QString source =
    QStringLiteral("《海绵城市建设技术指南——低影响开发雨水系统构建（试行）》附录2 表F2-1（1983—2012年日降雨资料），第65页");
inline const QString unknownCity = QStringLiteral("表F2-1中没有城市“%1”");
inline const QString nearestCities = QStringLiteral("，相近的有：%1");
inline const QString citiesJoiner = QStringLiteral("、");
inline const QString rateNotInTable =
    QStringLiteral("表F2-1只有年径流总量控制率60%、70%、75%、80%、85%的设计降雨量，没有%1");

} // namespace pluvex::citytexts
