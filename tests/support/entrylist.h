#pragma once

#include "core/rainfalllist.h"

#include <QStringList>

// A rainfall list of the given entry texts ("12.3=78.46%"), in order.
inline pluvex::RainfallList entryList(const QStringList &entries)
{
    pluvex::RainfallList list;
    for (const QString &entry : entries)
        list.append(entry);
    return list;
}
