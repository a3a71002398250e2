#include "export/picturekind.h"

#include <QTest>

using namespace pluvex;

class TestPictureKind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<PictureFormat>("format");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("emf") << 1 << PictureFormat::Emf << "增强型图元文件 (*.emf)" << "年径流总量控制率计算结果.emf";
        QTest::newRow("wmf") << 2 << PictureFormat::Wmf << "图元文件 (*.WMF)" << "年径流总量控制率计算结果.wmf";
        QTest::newRow("bmp") << 3 << PictureFormat::Bmp << "位图文件 (*.bmp)" << "年径流总量控制率计算结果.bmp";
        QTest::newRow("png") << 4 << PictureFormat::Png << "PNG图片 (*.png)" << "年径流总量控制率计算结果.png";
        QTest::newRow("svg") << 5 << PictureFormat::Svg << "SVG矢量图 (*.svg)" << "年径流总量控制率计算结果.svg";
    }

    void kinds()
    {
        QFETCH(int, kind);
        QFETCH(PictureFormat, format);
        QFETCH(QString, filter);
        QFETCH(QString, proposed);
        const std::optional<PictureKind> entry = pictureKind(kind);
        QVERIFY(entry);
        QCOMPARE(entry->format, format);
        QCOMPARE(entry->nameFilter(), filter);
        QCOMPARE(entry->proposedName(), proposed);
        // The dialog's type index is the kind.
        QCOMPARE(pictureNameFilters().at(kind - 1), filter);
    }

    void otherNumbers()
    {
        QVERIFY(!pictureKind(0));
        QVERIFY(!pictureKind(6));
        QVERIFY(!pictureKind(-1));
        QCOMPARE(pictureNameFilters().size(), 5);
    }

    void extension_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("path");
        QTest::newRow("none gets emf") << 1 << "/home/u/曲线" << "/home/u/曲线.emf";
        QTest::newRow("png replaced by bmp") << 3 << "/home/u/曲线.png" << "/home/u/曲线.bmp";
        QTest::newRow("dot in folder") << 2 << "/data.old/曲线" << "/data.old/曲线.wmf";
        QTest::newRow("same extension") << 1 << "/tmp/a.emf" << "/tmp/a.emf";
        QTest::newRow("last dot only") << 4 << "/tmp/a.b.c" << "/tmp/a.b.png";
        QTest::newRow("hidden file") << 5 << "/tmp/.chart" << "/tmp/.svg";
        QTest::newRow("bare name") << 2 << "曲线" << "曲线.wmf";
    }

    void extension()
    {
        QFETCH(int, kind);
        QFETCH(QString, chosen);
        QFETCH(QString, path);
        QCOMPARE(pictureKind(kind)->pathFor(chosen), path);
    }
};

QTEST_GUILESS_MAIN(TestPictureKind)
#include "tst_picturekind.moc"
