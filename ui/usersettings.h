#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pluvex {

// What the window remembers between runs, in the user's settings (QSettings under the
// organisation and application names that main sets).
namespace usersettings {

// The folder of the last data file loaded; empty on a first run.
QString lastFolder();
void setLastFolder(const QString &folder);

// The folder where a kind of file ("csv", "picture", "report", "study") was last saved; empty
// until one has been.
QString lastSaveFolder(const QString &kind);
void setLastSaveFolder(const QString &kind, const QString &folder);
// Where a save dialog of `kind` starts: its last folder while that still exists, otherwise
// `fallback` (the data's folder).
QString saveFolder(const QString &kind, const QString &fallback);

// The unit last chosen in the unit dialog; none on a first run.
std::optional<quint8> lastRainUnit();
void setLastRainUnit(quint8 unit);

// The main window's geometry as QWidget::saveGeometry() wrote it; empty on a first run.
QByteArray windowGeometry();
void setWindowGeometry(const QByteArray &geometry);

// The volume project last opened or saved in 调蓄容积计算; empty on a first run.
QString lastVolumeProject();
void setLastVolumeProject(const QString &path);

} // namespace usersettings

} // namespace pluvex
