#pragma once

#include <QTest>

// Text and its bytes in GBK, the same on every system: a character that GBK lacks (Thai, an
// emoji outside the Basic Multilingual Plane) is one "?", never a look-alike.
inline void addGbkCases()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("12.5,78.46%\r\n") << QByteArray("12.5,78.46%\r\n");
    QTest::newRow("header") << QStringLiteral("日降雨量(mm)")
                            << QByteArray("\xC8\xD5\xBD\xB5\xD3\xEA\xC1\xBF(mm)");
    QTest::newRow("lacking") << QStringLiteral("1\u0E012\U0001F600\u65E5\u20AC")
                             << QByteArray("1?2?\xC8\xD5\x80");
    QTest::newRow("latin and symbols") << QStringLiteral("\u00E9\u221E\u00B0")
                                       << QByteArray("\xA8\xA6\xA1\xDE\xA1\xE3");
    QTest::newRow("lone surrogate") << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")
                                    << QByteArray("a?b");
    QTest::newRow("empty") << QString() << QByteArray();
}
