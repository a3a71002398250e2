#pragma once

#include <QObject>
#include <QString>

#include <cstdlib>

// The control called `name` below `parent`; a test that names a missing control stops.
template <typename T>
T *child(QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}
