#include "fuzztargets.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

// Replays every stored fuzz case (inputs that once broke pluvex, and seeds) through its target.
class TestFuzzRegressions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replay_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        const QDir root(QStringLiteral(PLUVEX_FUZZ_CASES));
        for (const QString &target : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QDir dir(root.filePath(target));
            for (const QString &name : dir.entryList(QDir::Files))
                QTest::newRow(qPrintable(target + QLatin1Char('/') + name)) << target << dir.filePath(name);
        }
    }

    void replay()
    {
        QFETCH(QString, target);
        QFETCH(QString, path);
        const QHash<QString, std::function<void(const uint8_t *, std::size_t)>> targets{
            {QStringLiteral("input"), pluvex::fuzz::rainfallFile},
            {QStringLiteral("numbers"), pluvex::fuzz::numberText},
            {QStringLiteral("metafile"), pluvex::fuzz::metafile},
            {QStringLiteral("stationfile"), pluvex::fuzz::stationFile},
            {QStringLiteral("portalcsv"), pluvex::fuzz::portalCsv},
            {QStringLiteral("surfacesfile"), pluvex::fuzz::surfacesFile},
            {QStringLiteral("projectfile"), pluvex::fuzz::projectFile},
        };
        QVERIFY2(targets.contains(target), qPrintable(target));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        targets.value(target)(reinterpret_cast<const uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
    }
};

// A GUI application: the metafile target needs fonts.
QTEST_MAIN(TestFuzzRegressions)
#include "tst_fuzzregressions.moc"
