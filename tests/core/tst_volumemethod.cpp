/*
 * Checks the storage volume calculation in both directions: from a target rate to the design
 * rainfall and the volume it needs, and from a given storage back to the rate it achieves. Both
 * directions read the same rate curve and the same catchment, an area with one runoff coefficient,
 * and several tests feed the volume of the first into the second to see whether rounding works
 * against the target. Hand-computed rows pin exact texts, while generated rainfall series give
 * curves for wider sweeps. The remaining tests cover refused input, the coefficient table and the
 * surfaces CSV, with an error's message compared like any other result.
 */
#include "core/calculation.h"
#include "core/error.h"
#include "core/numbers.h"
#include "core/platform.h"
#include "core/randomrainfall.h"
#include "core/ratecurve.h"
#include "core/runofftable.h"
#include "core/surfacesfile.h"
#include "core/volumemethod.h"

#include <QTest>

#include <cmath>

using namespace pluvex;

// Data columns hold their values through Qt's metatype system, so a list of surfaces has to be a
// metatype before it can be a column.
Q_DECLARE_METATYPE(QList<Surface>)

namespace {

// A curve of four points: 10 mm at 50 %, 20 mm at 80 %, 30 mm at 90 %, 40 mm at 100 %.
std::vector<RatePoint> fourPoints()
{
    // Rainfall and rate both rise from point to point, so the curve can be read either way. Above
    // 80 % one millimetre is one percentage point, which keeps the expected values easy to work
    // out by hand.
    return {{10, 50}, {20, 80}, {30, 90}, {40, 100}};
}

// Shared by the forward rows, the refusals and the file round trip, so a changed area or
// coefficient here also changes the expected φ of 0.477 and the volumes worked out from it.
const Surface roof{QStringLiteral("硬屋面、未铺石子的平屋面、沥青屋面"), 5000, 0.85};
const Surface green{QStringLiteral("绿地"), 8000, 0.15};
const Surface road{QStringLiteral("混凝土或沥青路面及广场"), 2000, 0.85};

} // namespace

class TestVolumeMethod : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Hand-computed: H from the curve, then V = H·φ·F / 1000 with H and φ as shown.
    void forwardAndReverse_data()
    {
        // The column types must match those fetched in forwardAndReverse, and the values of each
        // row must follow in this order.
        QTest::addColumn<QList<Surface>>("surfaces");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("phi");
        QTest::addColumn<QString>("volumeLine");
        QTest::addColumn<double>("storage");
        QTest::addColumn<QString>("checkLine");
        QTest::addColumn<bool>("meets");
        const Surface uniform{QStringLiteral("x"), 15000, 0.6};
        // 85 %: H = 20 + 5 × 10 / 10 = 25; V = 25 × 0.6 × 15000 / 1000 = 225.
        QTest::newRow("one surface, storage exactly the volume")
            << QList<Surface>{uniform} << 85.0 << "0.600" << "25.00,225.00" << 225.0 << "25.00,85.00%" << true;
        // 77.77 %: H = 10 + 27.77 / 3 = 19.2566… shown 19.26; V = 19.26 × 9 = 173.34 (173.31 unrounded).
        QTest::newRow("volume from the design rainfall as shown")
            << QList<Surface>{uniform} << 77.77 << "0.600" << "19.26,173.34" << 173.34 << "19.26,77.78%" << true;
        // 220 m³: H = 220000 / 9000 = 24.44; rate 80 + 4.44 = 84.44 %.
        QTest::newRow("storage short of the target")
            << QList<Surface>{uniform} << 85.0 << "0.600" << "25.00,225.00" << 220.0 << "24.44,84.44%" << false;
        // φ = (4250 + 1200 + 1700) / 15000 = 0.47666… shown 0.477; 80 %: H = 20, V = 20 × 0.477 × 15 = 143.10.
        QTest::newRow("mixed surfaces")
            << QList<Surface>{roof, green, road} << 80.0 << "0.477" << "20.00,143.10" << 200.0 << "27.95,87.95%" << true;
        // Beyond the last point the curve's line goes on: 100 % reads 40 mm, more storage stays 100 %.
        QTest::newRow("beyond the curve")
            << QList<Surface>{green} << 100.0 << "0.150" << "40.00,48.00" << 60.0 << "50.00,100.00%" << true;
    }

    // Runs one row through both directions. The storage of a row is independent of the volume
    // computed from its rate, so one row can test a sufficient or an insufficient storage.
    void forwardAndReverse()
    {
        QFETCH(QList<Surface>, surfaces);
        QFETCH(double, rate);
        const Catchment catchment = catchmentOf(surfaces);
        // The reverse step works with φ as shown. In the mixed row 200 m³ gives 200000 / (0.477 ×
        // 15000) = 27.95 mm, where the unrounded φ would give 27.97.
        QTEST(QString::number(catchment.coefficient, 'f', 3), "phi");
        const StorageVolume volume = storageVolume(fourPoints(), rate, catchment);
        QTEST(storageVolumeLine(volume), "volumeLine");
        QFETCH(double, storage);
        const PlanCheck check = planCheck(fourPoints(), storage, catchment);
        QTEST(planCheckLine(check), "checkLine");
        // Equality counts as met: 225 against 225 passes, while 220 against 225 fails.
        QTEST(meetsVolume(check.storage, volume.volume), "meets");
    }

    // Every whole target rate on curves of wet and dry climates, for small and large sites: the
    // volume the rate needs, provided exactly, meets the target, its achieved rate is printed at
    // or above the target, and V multiplies out from H, φ and F as printed (rounded up, under a
    // hundredth above).
    void requiredVolumeAlwaysMeetsItsTarget()
    {
        // The four-point curve and three generated ones, over five catchments and 46 rates, make
        // 920 combinations.
        std::vector<std::vector<RatePoint>> curves{fourPoints()};
        struct Climate
        {
            // The day counts cover 30 years with leap days (10957), ten years of 365 days (3650)
            // and four years with one leap day (1461). A maximum of 1500 tenths is 150 mm.
            quint32 seed;
            int days;
            quint32 maximum; // 0.1 mm
        };
        // Naming Climate on the first element gives the list its type; it could not be deduced
        // from bare braces alone.
        for (const Climate &climate : {Climate{20261215, 10957, 1500}, {7, 3650, 600}, {99, 1461, 3000}}) {
            RandomSource random(climate.seed);
            const RainfallSeries raw = makeRandomRainfall(climate.maximum, climate.days, random);
            CalculationResult data;
            SilentListener listener;
            // Fills data, which rateCurve reads below, so it has to run first.
            calculateRates(raw, data, 1, QLatin1Char('.'), listener);
            curves.push_back(millimetreCurve(rateCurve(data), 1));
        }
        // The products φ·F run from 22.5 m² to about 862000 m², so rounding bites at both ends. On
        // the smallest, 0.01 m³ is 0.44 mm of rain; on the largest, 0.01 mm of rain is 8.6 m³.
        const Catchment catchments[] = {{15000, 0.6}, {60000, 0.513}, {150, 0.15}, {987654, 0.873}, {37, 1}};
        // Failures are counted and not reported at once, so a run shows how widespread a problem
        // is along with its first five examples.
        int failures = 0;
        QStringList first;
        for (std::size_t c = 0; c < curves.size(); ++c) {
            for (const Catchment &catchment : catchments) {
                for (int rate = 50; rate <= 95; ++rate) {
                    const StorageVolume volume = storageVolume(curves[c], rate, catchment);
                    const PlanCheck check = planCheck(curves[c], volume.volume, catchment);
                    // Millimetres times square metres are litres, hence the division by 1000 to
                    // get cubic metres.
                    const double product = volume.rainfall * catchment.coefficient * catchment.area / 1000;
                    // The rate is compared in whole hundredths, 85 % being 8500, as it is printed.
                    // The 1e-9 allows for binary error in the product, and the upper bound of 0.01
                    // holds the volume to the next hundredth and no further.
                    const bool good = meetsVolume(check.storage, volume.volume) &&
                                      *rateHundredths(check.rate) >= rate * 100 && check.rainfall >= volume.rainfall &&
                                      volume.volume >= product - 1e-9 && volume.volume < product + 0.01;
                    if (!good && first.size() < 5)
                        first << QStringLiteral("curve %1, F %2, φ %3, %4%: %5 → %6")
                                     .arg(c).arg(catchment.area).arg(catchment.coefficient).arg(rate)
                                     .arg(storageVolumeLine(volume), planCheckLine(check));
                    failures += good ? 0 : 1;
                }
            }
        }
        QVERIFY2(failures == 0, qPrintable(QString::number(failures) + QLatin1Char(' ') + first.join(QLatin1String("; "))));
    }

    // A value as shown is the reading of its text, also where the number is taken without it:
    // halves, values next to halves, negatives, large and tiny values.
    void shownValueIsTheTextRead()
    {
        // 0.125 is an exact half at two decimals, while 1.005 and 2.675 are stored slightly below
        // what is written, so rounding the number and rounding its text could part ways there.
        std::vector<double> values{0, -0.0, 0.005, 0.015, 0.125, 2.675, 1.005, -1.005, 0.045, 1e-300, 99999999.995,
                                   1e8, 123456789.125, 1e15, 1e300, -2.5, 0.49999999, 1.0049999999};
        RandomSource random(20261218);
        for (int i = 0; i < 20000; ++i) {
            // The cast to int comes before the subtraction so that the exponent can go below zero.
            const double magnitude = std::pow(10.0, int(random.draw(14)) - 4);
            values.push_back((random.draw(2000001) / 1000000.0 - 1) * magnitude);
            // Aims at halves of the second decimal: a draw of 12340 gives 12.34 + 0.005 = 12.345.
            values.push_back(random.draw(100000) / 1000.0 + 0.005);
        }
        for (const double value : values) {
            for (int decimals : {0, 2, 3, 8}) {
                const double text = *parseNumber(formatFixed(value, decimals, QLatin1Char('.')), QLatin1Char('.'));
                // The comparison is exact, without a tolerance, because the shown value must be
                // the very double the text reads as. Zero and negative zero compare equal. QFAIL
                // leaves the test at the first mismatch, and 17 significant digits are enough to
                // tell any two doubles apart.
                if (shownValue(value, decimals) != text)
                    QFAIL(qPrintable(QStringLiteral("%1 to %2 decimals: %3, the text reads %4")
                                         .arg(value, 0, 'g', 17).arg(decimals)
                                         .arg(shownValue(value, decimals), 0, 'g', 17).arg(text, 0, 'g', 17)));
            }
        }
    }

    // The storage a rate needs, checked back, gives the rate again within the curve's rounding:
    // H is shown to 0.01 mm, which moves the rate by at most the curve's slope × 0.005.
    void reverseOfForwardGivesTheRate()
    {
        RandomSource random(20261215);
        const RainfallSeries raw = makeRandomRainfall(1500, 10957, random);
        CalculationResult data;
        SilentListener listener;
        calculateRates(raw, data, 1, QLatin1Char('.'), listener);
        const std::vector<RatePoint> curve = millimetreCurve(rateCurve(data), 1);
        // φ·F is 9000 m², so each 0.01 mm of rainfall is 0.09 m³. A volume from a rainfall in
        // whole hundredths then needs no rounding up.
        const Catchment catchment = catchmentOf(15000, 0.6);
        for (int rate = 5; rate <= 95; rate += 5) {
            const StorageVolume volume = storageVolume(curve, rate, catchment);
            const PlanCheck check = planCheck(curve, volume.volume, catchment);
            // Holds because of the catchment chosen above. With a φ·F whose volumes are rounded
            // up, the rainfall read back could come out larger.
            QCOMPARE(check.rainfall, volume.rainfall);
            // A shift of 0.005 mm stays below 0.05 percentage points as long as the curve rises by
            // less than 10 points per millimetre.
            QVERIFY2(std::abs(check.rate - rate) < 0.05, qPrintable(QString::number(check.rate)));
        }
    }

    // The step of a row selects the case in refusals, so the two lists must be kept in line.
    void refusals_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("area 0") << 0 << "汇水面积须大于0：0";
        QTest::newRow("negative area") << 1 << "汇水面积须大于0：-5";
        QTest::newRow("coefficient above 1") << 2 << "雨量径流系数须在0到1之间：1.2";
        QTest::newRow("no surfaces") << 3 << "没有下垫面，无法计算综合雨量径流系数";
        QTest::newRow("surface of area 0") << 4 << "下垫面“绿地”的面积须大于0：0";
        QTest::newRow("surface coefficient below 0") << 5 << "下垫面“绿地”的雨量径流系数须在0到1之间：-0.1";
        QTest::newRow("storage of 0") << 6 << "调蓄容积须大于0：0";
        // The reverse direction divides by φ·F, so a coefficient of 0, though within the allowed
        // range, leaves no rainfall to compute.
        QTest::newRow("coefficient 0 in a plan check") << 7 << "综合雨量径流系数为0，无法由调蓄容积求设计降雨量";
        QTest::newRow("no curve") << 8 << "曲线上没有两个不同的点，无法读取";
        // Rate and curve are both acceptable here; what is refused is the rainfall read from them.
        QTest::newRow("design rainfall of 0") << 9 << "控制率0.00%的设计降雨量不大于0，无法计算调蓄容积";
    }

    void refusals()
    {
        QFETCH(int, step);
        QFETCH(QString, message);
        // Sound values for the arguments a case is not about, so that only the intended one can be
        // refused.
        const Catchment catchment{15000, 0.6};
        const std::vector<RatePoint> curve = fourPoints();
        try {
            switch (step) {
            case 0: catchmentOf(0, 0.5); break;
            case 1: catchmentOf(-5, 0.5); break;
            case 2: catchmentOf(100, 1.2); break;
            case 3: catchmentOf(QList<Surface>{}); break;
            // The valid roof comes first, so the message must name the surface at fault and not
            // simply the first one.
            case 4: catchmentOf(QList<Surface>{roof, {QStringLiteral("绿地"), 0, 0.15}}); break;
            case 5: catchmentOf(QList<Surface>{{QStringLiteral("绿地"), 10, -0.1}}); break;
            case 6: checkedStorage(0, QStringLiteral("0")); break;
            case 7: planCheck(curve, 10, {15000, 0}); break;
            case 8: storageVolume({}, 85, catchment); break;
            case 9: storageVolume(curve, 0, catchment); break;
            }
            // Reached when nothing was thrown, and also for a step without a case.
            QFAIL("no refusal");
        } catch (const Error &error) {
            QCOMPARE(error.message(), message);
        }
    }

    void coefficientTable()
    {
        QCOMPARE(surfaceKinds().size(), 14);
        for (const SurfaceKind &kind : surfaceKinds()) {
            QVERIFY2(kind.low >= 0 && kind.low <= kind.high && kind.high <= 1, qPrintable(kind.name));
            // Compares addresses: the lookup must return this very entry. Two kinds sharing a name
            // would fail here, since one of them would be found under the other's address.
            QCOMPARE(surfaceKindNamed(kind.name), &kind);
        }
        QCOMPARE(surfaceKindNamed(QStringLiteral("透水铺装地面"))->preset(), 0.27);
        QCOMPARE(surfaceKindNamed(QStringLiteral("水面"))->preset(), 1.0);
        // Part of a longer name, such as that of a green roof, is not enough for a match.
        QVERIFY(!surfaceKindNamed(QStringLiteral("屋面")));
    }

    void surfacesFileRoundTrip()
    {
        // The third name holds a comma and quotes, so it survives only if the field is quoted and
        // its quotes are doubled on writing and undone on reading.
        const QList<Surface> surfaces{roof, green, {QStringLiteral("广场, \"东\"区"), 1234.5, 0.265}};
        const QByteArray bytes = surfacesCsv(surfaces);
        QVERIFY(bytes.startsWith(encodeGbk(QStringLiteral("下垫面,面积(平方米),雨量径流系数\r\n"))));
        QVERIFY(bytes.endsWith("1234.5,0.265\r\n"));
        // One header and three rows, the last one also closed by a line end.
        QCOMPARE(bytes.count("\r\n"), 4);
        QCOMPARE(readSurfaces(bytes, QStringLiteral("s.csv")), surfaces);
    }

    // One text column serves both outcomes: the rows read, joined by a bar, or the message of the
    // refusal.
    void surfacesFileReading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        const QByteArray bom("\xEF\xBB\xBF");
        // Columns are found by their header names. An empty coefficient takes the preset of the
        // kind, a blank line is skipped, and a name outside the table is accepted with its own
        // coefficient.
        QTest::newRow("UTF-8, columns in another order, an extra column, presets")
            << bom + QStringLiteral("备注,雨量径流系数,下垫面,面积(平方米)\n东,,绿地,800\n西,,透水铺装地面,200\n\n北,0.5,自定义,100\n").toUtf8()
            << "绿地 800 0.15|透水铺装地面 200 0.27|自定义 100 0.5";
        QTest::newRow("GBK")
            << encodeGbk(QStringLiteral("下垫面,面积(平方米),雨量径流系数\r\n水面,50,\r\n"))
            << "水面 50 1";
        QTest::newRow("unknown name without coefficient")
            << QStringLiteral("下垫面,面积(平方米),雨量径流系数\n绿地,10,\n屋面,10,\n").toUtf8()
            << "s.csv第3行：下垫面“屋面”不在径流系数表中，须给出雨量径流系数";
        QTest::newRow("area 0")
            << QStringLiteral("下垫面,面积(平方米),雨量径流系数\n绿地,0,0.15\n").toUtf8()
            << "s.csv第2行：下垫面“绿地”的面积须大于0：0";
        QTest::newRow("coefficient out of range")
            << QStringLiteral("下垫面,面积(平方米),雨量径流系数\n绿地,10,1.5\n").toUtf8()
            << "s.csv第2行：下垫面“绿地”的雨量径流系数须在0到1之间：1.5";
        QTest::newRow("not a number")
            << QStringLiteral("下垫面,面积(平方米),雨量径流系数\n绿地,十,0.15\n").toUtf8()
            << "s.csv第2行：“十”不是数字";
        QTest::newRow("no name")
            << QStringLiteral("下垫面,面积(平方米),雨量径流系数\n,10,0.15\n").toUtf8()
            << "s.csv第2行：下垫面名称是空的";
        QTest::newRow("missing column")
            << QStringLiteral("下垫面,面积,雨量径流系数\n绿地,10,0.15\n").toUtf8()
            << "s.csv第1行：表头没有“面积(平方米)”列（表头应为：下垫面,面积(平方米),雨量径流系数）";
        const QByteArray header = QStringLiteral("\n下垫面,面积(平方米),雨量径流系数\n").toUtf8();
        QTest::newRow("column twice")
            << QStringLiteral("下垫面,面积(平方米),雨量径流系数,面积(平方米)\n绿地,10,0.15,20\n").toUtf8()
            << "s.csv第1行：表头中“面积(平方米)”列出现了两次";
        QTest::newRow("more fields than the header: a thousands separator")
            << header + QStringLiteral("绿地,25,000,0.15\n").toUtf8()
            << "s.csv第3行：这一行有4个字段，比表头的3个多（数字中不能有千位分隔符“,”，含逗号的名称要加引号）";
        // 34 bytes are 17 UTF-16 units, ending inside the last column name, which is enough for
        // the encoding to be recognised. The bytes FF FE mark little-endian order.
        QTest::newRow("UTF-16 with a mark")
            << QByteArray("\xFF\xFE") + QByteArray::fromRawData(reinterpret_cast<const char *>(u"下垫面,面积(平方米),雨量径流系数\n"), 34)
            << "s.csv第1行：文件是UTF-16编码，请另存为UTF-8或GBK编码的CSV文件";
        QTest::newRow("UTF-16 without a mark")
            << QByteArray::fromRawData(reinterpret_cast<const char *>(u"下垫面,面积(平方米),雨量径流系数\n"), 34)
            << "s.csv第1行：文件是UTF-16编码，请另存为UTF-8或GBK编码的CSV文件";
        QTest::newRow("CR line ends")
            << QStringLiteral("下垫面,面积(平方米),雨量径流系数\r绿地,10,0.15\r").toUtf8()
            << "s.csv第1行：有单独的回车符（CR）：行尾应为CR LF或LF，请另存为Windows或Unix行尾的CSV文件";
        // Shared by the next two rows: a quote closed on the following line is refused just like
        // one that is not closed at all.
        const QString openQuote = QStringLiteral("引号没有在本行闭合（每个下垫面占一行，名称中的引号要写成两个）");
        QTest::newRow("quoted line end") << header + QByteArray("\"a\nb\",10,0.15\n") << "s.csv第3行：" + openQuote;
        QTest::newRow("unterminated quote") << header + QByteArray("\"a,10,0.15") << "s.csv第3行：" + openQuote;
        QTest::newRow("GBK row under a UTF-8 header")
            << header + encodeGbk(QStringLiteral("绿地,10,0.15\n"))
            << "s.csv第3行：不是有效的UTF-8编码（表头是UTF-8编码，全文件须为同一编码）";
        // The message quotes just the first 100 of the field's 301 characters and marks the cut.
        QTest::newRow("control characters and a long field quoted")
            << header + QByteArray("g\x1B[2J\x07,") + QByteArray(300, '9') + "x,0.1\n"
            << "s.csv第3行：“" + QString(100, '9') + "…”不是数字";
        // Control characters appear in the message as visible escapes instead of being passed
        // through.
        QTest::newRow("control characters in a name")
            << header + QByteArray("g\x1B[2J\x07z,10,\n")
            << "s.csv第3行：下垫面“g\\x1B[2J\\x07z”不在径流系数表中，须给出雨量径流系数";
        QTest::newRow("line too long") << header + QByteArray(5000, 'a') + "\n"
                                       << "s.csv第3行超过4096字节，不是下垫面文件的一行";
        // The blank line and the header count too, so this file has 10002 lines.
        QTest::newRow("too many lines") << header + QByteArray("绿地,1,\n").repeated(10000)
                                        << "s.csv：超过10000行，下垫面文件最多10000行";
        QTest::newRow("area beyond 10 000 km²") << header + QByteArray("绿地,1e308,0.15\n")
                                                 << "s.csv第3行：下垫面“绿地”的面积须在0.01到10000000000平方米（1万平方千米）之间：1E308";
        // A double this small keeps only a few significant digits, which is why the value in the
        // message differs from the one typed.
        QTest::newRow("tiny area") << header + QByteArray("绿地,1e-320,0.15\n")
                                   << "s.csv第3行：下垫面“绿地”的面积须在0.01到10000000000平方米（1万平方千米）之间：9.99988867182683E-321";
        // Each area is within the limit, but together they make 1.2e10. The message names the row
        // at which the sum goes over.
        QTest::newRow("sum beyond 10 000 km²") << header + QByteArray("绿地,6e9,0.15\n水面,6e9,\n")
                                                << "s.csv第4行：各下垫面的面积之和超过10000000000平方米（1万平方千米）";
        QTest::newRow("header only") << QStringLiteral("下垫面,面积(平方米),雨量径流系数\r\n").toUtf8()
                                     << "没有下垫面，无法计算综合雨量径流系数";
    }

    // Reduces both outcomes to one text, so a refusal where rows were expected, or the reverse,
    // shows up as a plain difference.
    void surfacesFileReading()
    {
        QFETCH(QByteArray, bytes);
        QString read;
        try {
            QStringList rows;
            for (const Surface &surface : readSurfaces(bytes, QStringLiteral("s.csv")))
                rows << QStringLiteral("%1 %2 %3").arg(surface.name).arg(surface.area).arg(surface.coefficient);
            read = rows.join(QLatin1Char('|'));
        } catch (const Error &error) {
            read = error.message();
        }
        QTEST(read, "expected");
    }
};

// Runs with a core application, so the tests need no display.
QTEST_GUILESS_MAIN(TestVolumeMethod)
#include "tst_volumemethod.moc"
