#include "core/citydesignrainfall.h"

#include <QFile>
#include <QTest>

using namespace pluvex;

namespace {

// 表F2-1 as the guideline prints it (附录2, p.65).
const char guidelineTable[] = R"(城市,60%,70%,75%,80%,85%
酒泉,4.1,5.4,6.3,7.4,8.9
拉萨,6.2,8.1,9.2,10.6,12.3
西宁,6.1,8.0,9.2,10.7,12.7
乌鲁木齐,5.8,7.8,9.1,10.8,13.0
银川,7.5,10.3,12.1,14.4,17.7
呼和浩特,9.5,13.0,15.2,18.2,22.0
哈尔滨,9.1,12.7,15.1,18.2,22.2
太原,9.7,13.5,16.1,19.4,23.6
长春,10.6,14.9,17.8,21.4,26.6
昆明,11.5,15.7,18.5,22.0,26.8
汉中,11.7,16.0,18.8,22.3,27.0
石家庄,12.3,17.1,20.3,24.1,28.9
沈阳,12.8,17.5,20.8,25.0,30.3
杭州,13.1,17.8,21.0,24.9,30.3
合肥,13.1,18.0,21.3,25.6,31.3
长沙,13.7,18.5,21.8,26.0,31.6
重庆,12.2,17.4,20.9,25.5,31.9
贵阳,13.2,18.4,21.9,26.3,32.0
上海,13.4,18.7,22.2,26.7,33.0
北京,14.0,19.4,22.8,27.3,33.6
郑州,14.0,19.5,23.1,27.8,34.3
福州,14.8,20.4,24.1,28.9,35.7
南京,14.7,20.5,24.6,29.7,36.6
宜宾,12.9,19.0,23.4,29.1,36.7
天津,14.9,20.9,25.0,30.4,37.8
南昌,16.7,22.8,26.8,32.0,38.9
南宁,17.0,23.5,27.9,33.4,40.4
济南,16.7,23.2,27.7,33.5,41.3
武汉,17.6,24.5,29.2,35.2,43.3
广州,18.4,25.2,29.7,35.5,43.4
海口,23.5,33.1,40.0,49.5,63.4
)";

} // namespace

class TestCityDesignRainfall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shippedTableIsTheGuidelines()
    {
        QFile shipped(QStringLiteral(":/guideline/citydesignrainfall.csv"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QCOMPARE(shipped.readAll(), QByteArray(guidelineTable));

        // Each row read back as the figures it prints.
        QList<QByteArray> lines = QByteArray(guidelineTable).trimmed().split('\n');
        lines.removeFirst();
        const QList<CityDesignRainfall> &rows = cityDesignRainfalls();
        QCOMPARE(rows.size(), lines.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QStringList printed{rows.at(i).city};
            for (double rainfall : rows.at(i).rainfall)
                printed.append(QString::number(rainfall, 'f', 1));
            QCOMPARE(printed.join(QLatin1Char(',')), QString::fromUtf8(lines.at(i)));
        }
    }

    void lookUp_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("rainfall");
        QTest::addColumn<QString>("error");

        QTest::newRow("北京 85%") << QStringLiteral("北京") << 85.0 << 33.6 << QString();
        QTest::newRow("a city with 市") << QStringLiteral(" 北京市 ") << 60.0 << 14.0 << QString();
        QTest::newRow("the last row") << QStringLiteral("海口") << 75.0 << 40.0 << QString();
        QTest::newRow("a rate the table lacks") << QStringLiteral("北京") << 90.0 << 0.0
                                                << QStringLiteral("表F2-1只有年径流总量控制率60%、70%、75%、80%、85%的设计降雨量，没有90%");
        QTest::newRow("one character off") << QStringLiteral("北景") << 85.0 << 0.0
                                           << QStringLiteral("表F2-1中没有城市“北景”，相近的有：北京");
        QTest::newRow("part of names") << QStringLiteral("南") << 85.0 << 0.0
                                       << QStringLiteral("表F2-1中没有城市“南”，相近的有：南京、南昌、南宁");
        QTest::newRow("part of a name") << QStringLiteral("乌鲁木") << 85.0 << 0.0
                                        << QStringLiteral("表F2-1中没有城市“乌鲁木”，相近的有：乌鲁木齐");
        QTest::newRow("nothing near") << QStringLiteral("纽约") << 85.0 << 0.0
                                      << QStringLiteral("表F2-1中没有城市“纽约”");
    }

    void lookUp()
    {
        QFETCH(QString, name);
        QFETCH(double, rate);
        QFETCH(double, rainfall);
        QFETCH(QString, error);

        const CityDesignRainfall *row = cityNamed(name);
        if (!row) {
            QCOMPARE(unknownCityMessage(name), error);
            return;
        }
        const std::optional<double> value = cityDesignRainfall(*row, rate);
        if (!value) {
            QCOMPARE(rateNotInCityTableMessage(rate), error);
            return;
        }
        QVERIFY(error.isEmpty());
        QCOMPARE(*value, rainfall);
    }
};

QTEST_GUILESS_MAIN(TestCityDesignRainfall)
#include "tst_citydesignrainfall.moc"
