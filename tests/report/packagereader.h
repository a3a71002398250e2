#pragma once

#include <QByteArray>
#include <QString>

// One part of a zip package, read with libzip; a null array when it is not there.
QByteArray readPackagePart(const QByteArray &package, const QString &name);
