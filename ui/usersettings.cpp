/*
 * Stores a few choices between runs, each under a fixed key or one built from a kind. Every call
 * makes its own QSettings object, so nothing is cached here and a getter reads back what its
 * setter last stored.
 */
#include "usersettings.h"

#include "core/rainunit.h"

#include <QDir>
#include <QSettings>

namespace pluvex::usersettings {

namespace {

const QString folderKey = QStringLiteral("lastFolder");
const QString unitKey = QStringLiteral("rainUnit");
const QString geometryKey = QStringLiteral("windowGeometry");
const QString volumeProjectKey = QStringLiteral("volumeProject");

} // namespace

QString lastFolder()
{
    return QSettings().value(folderKey).toString();
}

void setLastFolder(const QString &folder)
{
    QSettings().setValue(folderKey, folder);
}

QString lastSaveFolder(const QString &kind)
{
    return QSettings().value(QStringLiteral("saveFolder/") + kind).toString();
}

void setLastSaveFolder(const QString &kind, const QString &folder)
{
    QSettings().setValue(QStringLiteral("saveFolder/") + kind, folder);
}

QString saveFolder(const QString &kind, const QString &fallback)
{
    const QString last = lastSaveFolder(kind);
    // The empty test must come first: QDir takes an empty path as the current directory, which
    // would count as existing and hide the fallback.
    return !last.isEmpty() && QDir(last).exists() ? last : fallback;
}

std::optional<quint8> lastRainUnit()
{
    bool ok = false;
    // A missing key leaves ok false, just as text that is no number does.
    const int unit = QSettings().value(unitKey).toInt(&ok);
    // A value written by hand that names no unit is not a choice the user made.
    if (!ok || (unit != RainUnitMillimetre && unit != RainUnitTenthMillimetre))
        return std::nullopt;
    // Narrowed only after the check, since a stored 257 would otherwise wrap to 1.
    return quint8(unit);
}

void setLastRainUnit(quint8 unit)
{
    QSettings().setValue(unitKey, int(unit));
}

QByteArray windowGeometry()
{
    return QSettings().value(geometryKey).toByteArray();
}

void setWindowGeometry(const QByteArray &geometry)
{
    QSettings().setValue(geometryKey, geometry);
}

QString lastVolumeProject()
{
    return QSettings().value(volumeProjectKey).toString();
}

void setLastVolumeProject(const QString &path)
{
    QSettings().setValue(volumeProjectKey, path);
}

} // namespace pluvex::usersettings
