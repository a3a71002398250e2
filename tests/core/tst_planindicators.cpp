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

    // The worked example of README, figure by figure.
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
