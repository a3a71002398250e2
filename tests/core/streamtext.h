#pragma once

#include "core/platform.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <cstdio>

// writeStreamText to a file: the file is no console and gets the text's UTF-8 bytes unchanged.
inline void checkTextToAFileIsUtf8()
{
    const QString text = QStringLiteral("区站号54511：1991–2020年\n");
    std::FILE *file = std::tmpfile();
    QVERIFY(file);
    QVERIFY(!pluvex::isConsole(file));
    QCOMPARE(pluvex::writeStreamText(file, text), std::nullopt);
    std::rewind(file);
    char buffer[256];
    const std::size_t count = std::fread(buffer, 1, sizeof buffer, file);
    std::fclose(file);
    QCOMPARE(QByteArray(buffer, qsizetype(count)), text.toUtf8());
}
