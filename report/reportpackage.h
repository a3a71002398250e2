#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace pluvex {

// One part of an Office Open XML package: its name inside the zip and its bytes.
struct PackagePart
{
    QString name;
    QByteArray bytes;
};

// The parts zipped, in order, deflated. Throws Error when the zip cannot be built.
QByteArray zipPackage(const QList<PackagePart> &parts);

} // namespace pluvex
