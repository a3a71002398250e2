#pragma once

#include <QObject>
#include <QString>
#include <QTest>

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

// Runs a helper that checks with QVERIFY or QCOMPARE. Those return only from the helper, so
// the test function ends here when one of them failed.
#define CHECKED(call)                                                                                                  \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)
