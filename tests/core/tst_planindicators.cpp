#include "core/numbers.h"
#include "core/planindicators.h"

#include <QTest>

using namespace pluvex;

namespace {

// Two zones checked at known rates: 北区 achieves 80 %, 南区 60 % (75 % and 55 % day by day).
struct TwoZones
{
    QList<Surface> surfaces{
        {QStringLiteral("硬屋面、未铺石子的平屋面、沥青屋面"), 4000, 0.85, QStringLiteral("北区")},
        {QStringLiteral("绿化屋面（基质层厚度≥300mm）"), 1000, 0.35, QStringLiteral("北区")},
        {QStringLiteral("混凝土或沥青路面及广场"), 3000, 0.85, QStringLiteral("北区")},
        {QStringLiteral("透水铺装地面"), 1000, 0.30, QStringLiteral("北区")},
        {QStringLiteral("绿地"), 3000, 0.15, QStringLiteral("北区")},
        {QStringLiteral("绿地"), 5000, 0.15, QStringLiteral("南区")},
        {QStringLiteral("混凝土或沥青路面及广场"), 5000, 0.85, QStringLiteral("南区")},
        {QStringLiteral("篮球场"), 1000, 0.80, QStringLiteral("南区")},
        {QStringLiteral("透水沥青"), 1000, 0.30, QStringLiteral("南区"), SurfaceClass::PermeablePaving},
    };
    QList<Facility> facilities{
        {QStringLiteral("下沉式绿地"), QStringLiteral("北区"), 600, 0.15, {}, FacilityKind::SunkenGreen},
        {QStringLiteral("雨水花园"), QStringLiteral("北区"), 200, 0.3, {}, FacilityKind::ComplexBioretention},
        {QStringLiteral("蓄水池"), QStringLiteral("北区"), 0, 0, 100, FacilityKind::Cistern},
        {QStringLiteral("浅下沉绿地"), QStringLiteral("南区"), 300, 0.05, {}, FacilityKind::SunkenGreen},
        {QStringLiteral("雨水罐"), QStringLiteral("南区"), 0, 0, 10, FacilityKind::RainBarrel},
    };
    PlanChecks checks{
        {ZoneCheck{QStringLiteral("北区"), {12000, 0.588}, {}, 250, PlanCheck{250, 0, 80}},
         ZoneCheck{QStringLiteral("南区"), {12000, 0.508}, {}, 25, PlanCheck{25, 0, 60}}},
        ZoneCheck{QString(), {24000, 0.548}, {}, 275, PlanCheck{275, 0, 70}},
    };
    PlanSimulation simulation{85, {ZoneSimulation{QStringLiteral("北区"), 0, 0, 75}, ZoneSimulation{QStringLiteral("南区"), 0, 0, 55}},
                              ZoneSimulation{QString(), 0, 0, 65}};
};

void compareClose(std::optional<double> actual, double expected)
{
    QVERIFY(actual);
    QVERIFY2(std::abs(*actual - expected) < 1e-9, qPrintable(QString::number(*actual, 'g', 17)));
}

} // namespace

class TestPlanIndicators : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ssRemovalRates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("given");
        QTest::addColumn<QVariant>("rate");
        QTest::newRow("the range's low end") << int(FacilityKind::ComplexBioretention) << QVariant() << QVariant(70.0);
        QTest::newRow("the designer's rate") << int(FacilityKind::ComplexBioretention) << QVariant(90.0) << QVariant(90.0);
        QTest::newRow("a kind without a value") << int(FacilityKind::SunkenGreen) << QVariant() << QVariant();
        QTest::newRow("given where the table has none") << int(FacilityKind::SunkenGreen) << QVariant(60.0) << QVariant(60.0);
        QTest::newRow("the own kind") << int(FacilityKind::Own) << QVariant() << QVariant();
    }

    void ssRemovalRates()
    {
        QFETCH(int, kind);
        QFETCH(QVariant, given);
        QFETCH(QVariant, rate);
        Facility facility{QStringLiteral("设施"), QString(), 10, 0.2, {}, FacilityKind(kind)};
        if (given.isValid())
            facility.ssRemoval = given.toDouble();
        const std::optional<double> counted = ssRemovalRate(facility);
        QCOMPARE(counted.has_value(), rate.isValid());
        if (counted)
            QCOMPARE(*counted, rate.toDouble());
    }

    // Two zones with a kind without an SS value, a shallow 下沉式绿地, an unclassified own surface
    // and one classed, figure by figure.
    void twoZones()
    {
        const TwoZones plan;
        const PlanIndicators indicators =
            planIndicators(plan.surfaces, plan.facilities, plan.checks, &plan.simulation);
        QCOMPARE(indicators.unclassifiedSurfaces, QStringList{QStringLiteral("篮球场")});
        QCOMPARE(indicators.zones.size(), std::size_t(2));

        // 北区: (60 × 70 + 100 × 80) / 160 = 76.25 %; the 下沉式绿地 has no rate in 表4-1.
        const ZoneIndicators &north = indicators.zones[0];
        QCOMPARE(north.ss.withoutRate, QStringList{QStringLiteral("下沉式绿地")});
        QCOMPARE(north.ss.weightedVolume, 160.0);
        compareClose(north.ss.averageRemoval, 76.25);
        compareClose(north.ss.volumeMethod, 61.0);
        compareClose(north.ss.dayByDay, 57.19); // 75 × 76.25 % = 57.1875, shown 57.19
        QCOMPARE(north.areas.green, 3000.0);
        QCOMPARE(north.areas.sunkenGreen, 800.0);
        compareClose(north.rates.sunkenGreen, 800.0 * 100 / 3000);
        compareClose(north.rates.permeablePaving, 25.0);
        compareClose(north.rates.greenRoof, 20.0);
        compareClose(north.rates.unitVolume, 250.0 * 10000 / 12000);

        // 南区: the shallow 下沉式绿地 adds no area and has no SS rate; 篮球场 counts in no rate.
        const ZoneIndicators &south = indicators.zones[1];
        QCOMPARE(south.areas.sunkenLeftOut, QStringList{QStringLiteral("浅下沉绿地")});
        QCOMPARE(south.ss.withoutRate, QStringList{QStringLiteral("浅下沉绿地")});
        compareClose(south.ss.volumeMethod, 48.0);
        compareClose(south.ss.dayByDay, 44.0);
        compareClose(south.rates.sunkenGreen, 0.0);
        QCOMPARE(south.areas.hard, 6000.0);
        compareClose(south.rates.permeablePaving, 1000.0 * 100 / 6000);
        QVERIFY(!south.rates.greenRoof);
        QCOMPARE(south.areas.catchment, 12000.0);
        compareClose(south.rates.unitVolume, 25.0 * 10000 / 12000);

        // The site: the zones' SS weighted by φ·F (7056 and 6096), the rates on the whole site.
        // (61.00 × 7056 + 48.00 × 6096) / 13152 = 54.974…; (57.19 × 7056 + 44.00 × 6096) / 13152 = 51.076….
        const ZoneIndicators &site = indicators.site;
        compareClose(site.ss.volumeMethod, 54.97);
        compareClose(site.ss.dayByDay, 51.08);
        compareClose(site.rates.sunkenGreen, 10.0);
        compareClose(site.rates.permeablePaving, 20.0);
        compareClose(site.rates.greenRoof, 20.0);
        compareClose(site.rates.unitVolume, 275.0 * 10000 / 24000);
    }

    // README's worked example: the two zones of the volume example on tests/e2e/rain-30y.txt at
    // 75 %, where the curve reads 74.16 % for 北区's 200 m³ and 77.01 % for 南区's 300 m³.
    void readmeExample()
    {
        const QList<Surface> surfaces{
            {QStringLiteral("硬屋面、未铺石子的平屋面、沥青屋面"), 12000, 0.85, QStringLiteral("北区")},
            {QStringLiteral("绿地"), 13000, 0.15, QStringLiteral("北区")},
            {QStringLiteral("混凝土或沥青路面及广场"), 18000, 0.85, QStringLiteral("南区")},
            {QStringLiteral("透水铺装地面"), 5000, 0.3, QStringLiteral("南区")},
        };
        QList<Facility> facilities{
            {QStringLiteral("下沉式绿地"), QStringLiteral("北区"), 2000, 0.1, {}, FacilityKind::SunkenGreen},
            {QStringLiteral("蓄水池"), QStringLiteral("南区"), 0, 0, 300, FacilityKind::Cistern},
        };
        facilities[0].ssRemoval = 60;
        const PlanChecks checks{
            {ZoneCheck{QStringLiteral("北区"), {25000, 0.486}, {}, 200, PlanCheck{200, 16.46, 74.16}},
             ZoneCheck{QStringLiteral("南区"), {23000, 0.730}, {}, 300, PlanCheck{300, 17.87, 77.01}}},
            ZoneCheck{QString(), {48000, 0.603}, {}, 500, PlanCheck{500, 17.26, 75.82}},
        };
        const PlanIndicators indicators = planIndicators(surfaces, facilities, checks);
        // Per zone and for the site: the average SS removal, 年SS总量去除率, 下沉式绿地率, 透水铺装率,
        // 绿色屋顶率, 单位面积控制容积, as printed. 北区: 60 × 200.00 / 200.00 = 60.00 %, 74.16 % × 60.00 %
        // = 44.50 %, 2 000 / 13 000, no hard ground, 0 / 12 000, 200.00 / 2.5. 南区: 80.00 %, 77.01 % ×
        // 80.00 % = 61.61 %, 5 000 / 23 000, 300.00 / 2.3. The site: (12 150 × 44.50 + 16 790 × 61.61) /
        // 28 940 = 54.43 %, 500.00 / 4.8 (its average over all facilities is not printed).
        const auto shown = [](std::optional<double> value) {
            return value ? formatFixed(*value, 2, '.') : QStringLiteral("—");
        };
        QStringList figures;
        for (const ZoneIndicators *zone : {&indicators.zones[0], &indicators.zones[1], &indicators.site})
            figures << shown(zone->ss.averageRemoval) << shown(zone->ss.volumeMethod) << shown(zone->rates.sunkenGreen)
                    << shown(zone->rates.permeablePaving) << shown(zone->rates.greenRoof)
                    << shown(zone->rates.unitVolume);
        QCOMPARE(figures, (QStringList{"60.00", "44.50", "15.38", "—", "0.00", "80.00",
                                       "80.00", "61.61", "—", "21.74", "—", "130.43",
                                       "72.00", "54.43", "15.38", "21.74", "0.00", "104.17"}));
    }

    void withoutZonesOrCheck()
    {
        TwoZones plan;
        for (Surface &surface : plan.surfaces)
            surface.zone.clear();
        for (Facility &facility : plan.facilities)
            facility.zone.clear();
        const PlanChecks checks{{}, ZoneCheck{QString(), {24000, 0.548}, {}, 275, PlanCheck{275, 0, 70}}};
        const PlanIndicators indicators = planIndicators(plan.surfaces, plan.facilities, checks);
        // (60 × 70 + 100 × 80 + 10 × 80) / 170 = 76.47 % over every facility with a rate, at the
        // site's rate: 70 % × 76.47 % = 53.529, shown 53.53.
        compareClose(indicators.site.ss.averageRemoval, 76.47);
        compareClose(indicators.site.ss.volumeMethod, 53.53);
        QVERIFY(!indicators.site.ss.dayByDay);
    }
};

QTEST_GUILESS_MAIN(TestPlanIndicators)
#include "tst_planindicators.moc"
