#pragma once

#include <QString>

// The colours of the volume dialog's messages and verdict.
namespace pluvex::volumestyles {

inline const QString error = QStringLiteral("color: #c00000;");
inline const QString hint = QStringLiteral("color: #606060;");
inline const QString warning = QStringLiteral("color: #a05000;");
inline const QString met = QStringLiteral("color: #007000;");

} // namespace pluvex::volumestyles
