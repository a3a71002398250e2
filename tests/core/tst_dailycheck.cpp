// Facility kinds, infiltration and emptying, the day-by-day check and the capture curves.
#include "core/calculation.h"
#include "core/capturecurves.h"
#include "core/dailycheck.h"
#include "core/error.h"
#include "core/facilitytexts.h"
#include "core/platform.h"
#include "core/rainunit.h"
#include "core/ratecurve.h"
#include "core/volumeprojectfile.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using namespace pluvex;

namespace {

// Days of rain in mm, one a line, as a rainfall file holds them.
RainfallSeries seriesOf(const std::vector<double> &days)
{
    // One decimal is kept, so days passed in should have no more than that; otherwise the series
    // would differ from the vector the plain loop works on.
    RainfallSeries series;
    for (const double day : days)
        series.append(QString::number(day, 'f', 1));
    return series;
}

// About 30 years of days, a share of them rainy with depths spread like daily rain.
std::vector<double> randomDays(quint32 seed, double wetShare, double meanDepth)
{
    // The generator is seeded with a fixed number, so a data row gives the same days on every run
    // and a failure can be repeated.
    QRandomGenerator random(seed);
    std::vector<double> days;
    for (int d = 0; d < 10957; ++d) {
        const double wet = random.generateDouble();
        // Depths follow an exponential distribution, drawn as -mean × ln(1 - u) and rounded to
        // tenths: with a mean of 6 and u = 0.5 the day gets 4.2 mm. Since u stays below 1, the
        // logarithm never sees zero. A dry day uses up one random number and a wet day two.
        days.push_back(wet < wetShare ? std::round(-meanDepth * std::log(1 - random.generateDouble()) * 10) / 10 : 0);
    }
    return days;
}

// Reads the 30-year record, one depth a line. The position of a line is its calendar day, so dry
// days must stand in the file as zeros.
std::vector<double> fileDays()
{
    QFile file(QFINDTESTDATA("../e2e/rain-30y.txt"));
    // Stops the whole run, because a test going on with an empty record would have no runoff to
    // divide by.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("rain-30y.txt is missing");
    std::vector<double> days;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // Blank lines are skipped so that the line end closing the file does not add a dry day.
        if (!line.trimmed().isEmpty())
            days.push_back(line.trimmed().toDouble());
    }
    return days;
}

// Takes the series through the real calculation and turns its result into the rate curve, so the
// tests compare the day-by-day check with the curve a user would get.
std::vector<RatePoint> curveOf(const RainfallSeries &series)
{
    SilentListener listener;
    CalculationResult result;
    calculateRates(series, result, RainUnitMillimetre, QLatin1Char('.'), listener);
    return rateCurve(result);
}

// Builds a cistern from a volume given outright, with area and depth at 0. Without hours it has no
// emptying rate, which the day-by-day tests take as empty again by the next day.
Facility storageFacility(const QString &zone, double volume, std::optional<double> hours = std::nullopt)
{
    Facility facility{QStringLiteral("蓄水池"), zone, 0, 0, volume};
    facility.kind = FacilityKind::Cistern;
    facility.emptyingHours = hours;
    return facility;
}

// Leaves the volume unset, so the storage comes from area × depth. Permeability is in m/s and the
// infiltration area in m²; together they give both the volume soaked away during rain and the
// emptying rate.
Facility pond(const QString &zone, double area, double depth, double permeability, double infiltrationArea)
{
    Facility facility{QStringLiteral("渗透塘"), zone, area, depth, std::nullopt};
    facility.kind = FacilityKind::InfiltrationPond;
    facility.permeability = permeability;
    facility.infiltrationArea = infiltrationArea;
    return facility;
}

// The rate of a zone by a loop of its own: every calendar day in order, each facility taking
// runoff in proportion to Vs + Wp, holding Wp and its free space, emptying at its daily rate.
double plainLoopRate(const std::vector<double> &days, double area, double coefficient,
                     const QList<Facility> &facilities)
{
    // Runoff is shared by storage plus infiltration, so this sum must be above zero as soon as one
    // day brings more than 2 mm.
    double capacity = 0;
    for (const Facility &facility : facilities)
        capacity += facility.countedVolume() + facility.infiltrationVolume();
    // Water standing in each facility in m³, carried from one day to the next. This carry-over is
    // what sets slow emptying apart from the curve.
    std::vector<double> level(std::size_t(facilities.size()), 0.0);
    double runoff = 0;
    double held = 0;
    for (const double depth : days) {
        // A day of 2 mm or less brings no runoff, but the loop still reaches the emptying step
        // below, so the storage drains on it.
        if (depth > 2) {
            // Depth in mm times area in m² gives litres, hence the division by 1000 for m³.
            const double inflow = coefficient * area * depth / 1000;
            runoff += inflow;
            for (qsizetype i = 0; i < facilities.size(); ++i) {
                const Facility &facility = facilities.at(i);
                const double vs = facility.countedVolume();
                const double wp = facility.infiltrationVolume();
                const double in = inflow * (vs + wp) / capacity;
                // Infiltration takes its part first and only the rest needs free storage. With an
                // inflow of 10, Wp 7.2, Vs 100 and a level of 98, the rest is 2.8 but only 2 fit,
                // so 9.2 m³ are held and 0.8 run off.
                const double toStore = std::min(std::max(0.0, in - wp), vs - level[std::size_t(i)]);
                held += std::min(in, wp) + toStore;
                level[std::size_t(i)] += toStore;
            }
        }
        // Emptying comes after the day's rain, so a day's runoff meets what earlier days left
        // behind. A facility without an emptying rate is set to empty here, and the level never
        // falls below zero.
        for (qsizetype i = 0; i < facilities.size(); ++i) {
            const std::optional<double> perDay = facilities.at(i).emptyingPerDay();
            level[std::size_t(i)] = perDay ? std::max(0.0, level[std::size_t(i)] - *perDay) : 0;
        }
    }
    // Percent of all runoff held. At least one day above 2 mm is needed, since the runoff is the
    // divisor.
    return held * 100 / runoff;
}

} // namespace

// Tests the volume method and the day-by-day check side by side. The first group covers single
// facilities: what they count for, how fast they empty, what is refused and how project files keep
// them. The second runs rain records through checkPlan and then simulatePlan, which needs the
// checks of the same facilities, and holds the outcome against the curve or against plainLoopRate.
// The tests share no state, so their order does not matter.
class TestDailyCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What each kind adds: 透水铺装, 绿色屋顶 and 转输型植草沟 nothing, with the rule; 渗管/渠 its Wp
    // only; 渗透塘 its storage and Wp; the designer's own kind its storage.
    void contributions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("counted");
        QTest::addColumn<double>("infiltration");
        QTest::addColumn<QString>("rule");
        // 200 m² × 0.5 m = 100 m³; K 1e-5 m/s × As 100 m² × 2 h × 3600 = 7.2 m³.
        QTest::newRow("透水铺装") << int(FacilityKind::PermeablePaving) << 0.0 << 0.0 << facilitytexts::surfaceRule;
        QTest::newRow("绿色屋顶") << int(FacilityKind::GreenRoof) << 0.0 << 0.0 << facilitytexts::surfaceRule;
        QTest::newRow("转输型植草沟") << int(FacilityKind::ConveyanceSwale) << 0.0 << 0.0
                                      << facilitytexts::smallContributionRule;
        QTest::newRow("调节池") << int(FacilityKind::DetentionTank) << 0.0 << 0.0 << facilitytexts::detentionRule;
        QTest::newRow("渗管/渠") << int(FacilityKind::InfiltrationPipe) << 0.0 << 7.2 << facilitytexts::pipeRule;
        QTest::newRow("渗透塘") << int(FacilityKind::InfiltrationPond) << 100.0 << 7.2
                                << facilitytexts::infiltrationRule;
        QTest::newRow("自定义") << int(FacilityKind::Own) << 100.0 << 0.0 << facilitytexts::ownRule;
    }
    void contributions()
    {
        QFETCH(int, kind);
        QFETCH(double, counted);
        QFETCH(double, infiltration);
        QFETCH(QString, rule);
        Facility facility{QStringLiteral("设施"), QString(), 200, 0.5, std::nullopt};
        // The kind is set after the facility is built, so the same 200 m² by 0.5 m serves each row
        // and only the kind decides what of it counts.
        facility.kind = FacilityKind(kind);
        // Only kinds that infiltrate get these two values, because checkFacility refuses them on
        // others, as the refusals test shows for a cistern.
        if (facilityKindInfo(facility.kind).infiltrates) {
            facility.permeability = 1e-5;
            facility.infiltrationArea = 100;
        }
        checkFacility(facility);
        QCOMPARE(facility.countedVolume(), counted);
        QCOMPARE(facility.infiltrationVolume(), infiltration);
        QCOMPARE(facilityKindInfo(facility.kind).rule, rule);
        // The warning must appear for exactly the kinds whose contribution is NotCounted. A pipe's
        // storage counts for nothing either, yet its Wp does, so the two zeros in the data are not
        // what decides.
        const bool listedAsNotCounted = facilityWarnings(facility).join('\n').contains(facilitytexts::notCounted);
        QCOMPARE(listedAsNotCounted, facilityKindInfo(facility.kind).contribution == FacilityContribution::NotCounted);

        // A zone whose facility adds nothing has no storage, and the site's volume falls short.
        const PlanChecks checks = checkPlan({{10, 50}, {20, 80}, {30, 90}, {40, 100}}, 85,
                                            {{QStringLiteral("路面"), 10000, 0.9}}, {facility}, std::nullopt);
        // The optional is read directly: the plan has to report a volume even where the only
        // facility adds nothing and the sum is 0.
        QCOMPARE(*checks.site.provided, counted + infiltration);
        QCOMPARE(checks.site.storage, counted);
        QCOMPARE(checks.site.infiltration, infiltration);
    }

    // Emptying times and the warnings with the guideline's words.
    void emptying()
    {
        // 100 m³ at K 1e-6 × As 100 m²: 1e-4 m³/s, 8.64 m³ a day, 277.8 h.
        Facility slow = pond(QString(), 200, 0.5, 1e-6, 100);
        QCOMPARE(*slow.emptyingPerDay(), 8.64);
        QVERIFY(std::abs(*slow.emptyingTime() - 100 / 8.64 * 24) < 1e-9);
        QStringList warnings = facilityWarnings(slow);
        QVERIFY(warnings.contains(facilitytexts::over24Hours));
        QVERIFY(warnings.contains(facilitytexts::over36Hours));

        // 1e-4 m/s × 100 m² lets 0.01 m³ a second through, so 100 m³ are gone in 10,000 s, below
        // both time limits.
        const Facility quick = pond(QString(), 200, 0.5, 1e-4, 100); // 2.78 h
        QVERIFY(facilityWarnings(quick).isEmpty());
        // At 0.5 m³ a second the storage empties in 200 s, so no time warning can appear and the
        // single one left is about the permeability.
        const Facility tight = pond(QString(), 200, 0.5, 5e-3, 100);
        QCOMPARE(facilityWarnings(tight).size(), 1);
        QVERIFY(facilityWarnings(tight).constFirst().contains(QStringLiteral("GB 50400-2016第4.1.3条")));

        // 100 m³ in 30 h is 80 m³ a day. Thirty hours lie between the two limits, so just the
        // 24-hour warning is expected.
        Facility tank = storageFacility(QString(), 100, 30);
        QCOMPARE(*tank.emptyingPerDay(), 80.0);
        QCOMPARE(facilityWarnings(tank), QStringList{facilitytexts::over24Hours});
        // The hours are cleared first so that the release rate alone sets the emptying: 100 m³ at
        // 25 m³ a day take 4 days, or 96 h.
        tank.emptyingHours.reset();
        tank.releaseRate = 25;
        QCOMPARE(*tank.emptyingTime(), 96.0);
        tank.releaseRate.reset();
        // With neither hours, release rate nor infiltration, both results are empty rather than
        // zero, and callers must test them before use.
        QVERIFY(!tank.emptyingPerDay());
        QVERIFY(!tank.emptyingTime());
    }

    void refusals_data()
    {
        QTest::addColumn<Facility>("facility");
        QTest::addColumn<QString>("message");
        Facility onlyK = pond(QStringLiteral("A"), 10, 1, 1e-5, 1);
        // The pond is built complete and then loses its area, so the missing partner of K is the
        // one thing wrong with it.
        onlyK.infiltrationArea.reset();
        QTest::newRow("K without As") << onlyK << facilitytexts::infiltrationNeedsBoth.arg("渗透塘");
        Facility tank = storageFacility(QString(), 10);
        tank.permeability = 1e-5;
        tank.infiltrationArea = 1;
        QTest::newRow("cistern infiltrating") << tank << facilitytexts::notInfiltrating.arg("蓄水池", "蓄水池");
        // The pond already empties by infiltration, so giving hours as well makes two sources for
        // one emptying time.
        Facility two = pond(QString(), 10, 1, 1e-5, 1);
        two.emptyingHours = 12;
        QTest::newRow("two emptyings") << two << facilitytexts::oneEmptying.arg("渗透塘");
        // A given 0 is not the same as no hours: the optional holds a value, and that value must
        // be positive.
        QTest::newRow("emptying 0") << storageFacility(QString(), 10, 0.0)
                                    << facilitytexts::emptyingHoursNotPositive.arg("蓄水池", "0");
        QTest::newRow("K negative") << pond(QString(), 10, 1, -1e-5, 1)
                                    << facilitytexts::permeabilityNotPositive.arg("渗透塘", "-1E-5");
    }
    void refusals()
    {
        QFETCH(Facility, facility);
        QFETCH(QString, message);
        try {
            checkFacility(facility);
            // Reached only when checkFacility accepts the facility; a refusal jumps to the
            // handler, where the whole message has to match.
            QFAIL("refused nothing");
        } catch (const Error &error) {
            QCOMPARE(error.message(), message);
        }
    }

    // A file of version 1 with 透水铺装, 绿色屋顶 and 植草沟 opens with a note naming them; the
    // facilities keep their names and quantities, and a file saved again keeps their kinds.
    void versionOneFile()
    {
        // Version 1 has no kind field, so the reader finds the kind from the name. 下沉式绿地 is
        // recognised, while 我的池 matches no known kind and becomes the designer's own.
        const QByteArray v1 = R"({"format": "pluvex-volume-project", "version": 1, "targetRate": 85,
            "surfaces": [{"name": "绿地", "area": 1000, "coefficient": 0.15}],
            "facilities": [{"name": "透水铺装", "area": 500, "depth": 0.05},
                           {"name": "绿色屋顶", "volume": 20},
                           {"name": "植草沟", "area": 100, "depth": 0.1},
                           {"name": "下沉式绿地", "area": 300, "depth": 0.2},
                           {"name": "我的池", "volume": 30}]})";
        QStringList notes;
        const VolumeProject project = readVolumeProject(v1, QStringLiteral("old.json"), &notes);
        QCOMPARE(project.facilities.size(), 5);
        const QList<FacilityKind> kinds{FacilityKind::PermeablePaving, FacilityKind::GreenRoof,
                                        FacilityKind::ConveyanceSwale, FacilityKind::SunkenGreen, FacilityKind::Own};
        // The kinds stand in the order of the facilities in the file, so reading must not reorder
        // them.
        for (qsizetype i = 0; i < kinds.size(); ++i)
            QCOMPARE(project.facilities.at(i).kind, kinds.at(i));
        QCOMPARE(project.facilities.at(0).area, 500.0);
        QCOMPARE(*project.facilities.at(1).volume, 20.0);
        QCOMPARE(project.facilities.at(2).name, QStringLiteral("植草沟"));
        // An introduction, one note for each of the three facilities whose counting is affected,
        // and a closing note. The other two facilities add no note, so a new one for them would
        // break this count.
        QCOMPARE(notes.size(), 5);
        QCOMPARE(notes.at(0), facilitytexts::versionOneIntro);
        QCOMPARE(notes.at(1), facilitytexts::versionOneSurfaceKind.arg("透水铺装", "透水铺装"));
        QCOMPARE(notes.at(3), facilitytexts::versionOneSwale.arg("植草沟"));
        QCOMPARE(notes.at(4), facilitytexts::versionOneKept);

        QStringList again;
        const QByteArray v2 = volumeProjectJson(project);
        QVERIFY(v2.contains("\"version\": 2"));
        // Equality of the whole project covers the kinds too. The second list stays empty because
        // a version 2 file states its kinds and nothing has to be explained.
        QCOMPARE(readVolumeProject(v2, QStringLiteral("new.json"), &again), project);
        QVERIFY(again.isEmpty());
    }

    void versionTwoFields()
    {
        VolumeProject project;
        project.targetRate = 85;
        project.surfaces = {{QStringLiteral("路面"), 15000, 0.6}};
        Facility infiltrating = pond(QString(), 300, 0.4, 2e-5, 250);
        // Differs from the 2 h that count when nothing is set, so a writer that left the field out
        // would be noticed in the comparison.
        infiltrating.infiltrationHours = 1.5;
        Facility released = storageFacility(QString(), 80);
        released.releaseRate = 20;
        // The three facilities empty in three ways, by infiltration, by release rate and by hours,
        // so each optional field is written by one and left out by another.
        project.facilities = {infiltrating, released, storageFacility(QString(), 50, 72)};
        QCOMPARE(readVolumeProject(volumeProjectJson(project), QStringLiteral("p.json")), project);

        const QByteArray unknown = R"({"format": "pluvex-volume-project", "version": 2,
            "facilities": [{"name": "池", "kind": "lake", "volume": 5}]})";
        // A kind that is not known is refused. Falling back to the designer's own kind would count
        // its storage without telling anyone.
        QVERIFY_THROWS_EXCEPTION(Error, readVolumeProject(unknown, QStringLiteral("p.json")));
    }

    // With zones, the site's rate is the zones' rates weighted by F·φ, not the curve at the
    // pooled storage; its volume is still the zones' volumes added up.
    void siteWeighting()
    {
        const std::vector<RatePoint> curve{{10, 50}, {20, 80}, {30, 90}, {40, 100}};
        // A: F·φ = 5000, 100 m³ → 20 mm, 80 %. B: F·φ = 1000, 40 m³ → 40 mm, 100 %.
        const QList<Surface> surfaces{{QStringLiteral("屋面"), 5000, 1, QStringLiteral("A")},
                                      {QStringLiteral("路面"), 2000, 0.5, QStringLiteral("B")}};
        const PlanChecks checks =
            checkPlan(curve, 85, surfaces, {storageFacility("A", 100), storageFacility("B", 40)}, std::nullopt);
        QCOMPARE(checks.zones.at(0).achieved->rate, 80.0);
        QCOMPARE(checks.zones.at(1).achieved->rate, 100.0);
        // With the numbers above, (400,000 + 100,000) / 6000 gives 83.33 %. The tolerance allows
        // for rounding in the division.
        QVERIFY(std::abs(checks.site.achieved->rate - (5000 * 80.0 + 1000 * 100.0) / 6000) < 1e-9);
        QCOMPARE(checks.site.required.volume, checks.zones.at(0).required.volume + checks.zones.at(1).required.volume);
        QCOMPARE(*checks.site.provided, 140.0);
    }

    // With every facility emptying within the day, the day-by-day rate is the curve's rate at
    // the achieved depth, for every zone and for the site (the zones' F·φ average).
    void withinDayMatchesCurve_data()
    {
        // One measured record and two random ones, with frequent small rain and rare heavy rain,
        // so the agreement does not hang on one shape of rainfall.
        QTest::addColumn<std::vector<double>>("days");
        QTest::newRow("rain-30y") << fileDays();
        QTest::newRow("wet, small days") << randomDays(7, 0.4, 6);
        QTest::newRow("dry, large days") << randomDays(11, 0.1, 25);
    }
    void withinDayMatchesCurve()
    {
        QFETCH(std::vector<double>, days);
        const RainfallSeries series = seriesOf(days);
        const std::vector<RatePoint> curve = curveOf(series);
        const DailyRecord record = dailyRecordOf(series, RainUnitMillimetre, QLatin1Char('.'));
        const QList<Surface> surfaces{{QStringLiteral("屋面"), 15000, 0.6, QStringLiteral("A")},
                                      {QStringLiteral("路面"), 4000, 0.9, QStringLiteral("B")},
                                      {QStringLiteral("绿地"), 8000, 0.15, QStringLiteral("C")}};
        // Storage with infiltration credited, tanks in two parts, a pipe of Wp alone.
        Facility pipe = pond(QStringLiteral("C"), 10, 1, 1e-5, 20);
        // As a pipe it keeps its infiltration but loses its storage: 1e-5 m/s × 20 m² × 2 h × 3600
        // = 1.44 m³.
        pipe.kind = FacilityKind::InfiltrationPipe;
        const QList<Facility> facilities{pond("A", 400, 0.3, 0.0, 0),
                                         storageFacility("A", 77.7),
                                         storageFacility("B", 31.3),
                                         storageFacility("B", 20),
                                         pipe,
                                         storageFacility("C", 5)};
        // The plan is checked and simulated with this copy; the list it comes from is constant.
        QList<Facility> within = facilities;
        // Both values go together, since one without the other is refused. What stays is 400 m² ×
        // 0.3 m = 120 m³ with no emptying rate, so the pond starts each day empty.
        within[0].permeability.reset();
        within[0].infiltrationArea.reset();
        const PlanChecks checks = checkPlan(millimetreCurve(curve, 0), 85, surfaces, within, std::nullopt);
        const PlanSimulation simulation = simulatePlan(record, checks, within, std::nullopt);
        QCOMPARE(simulation.zones.size(), std::size_t(3));
        double weighted = 0;
        double weights = 0;
        for (std::size_t z = 0; z < 3; ++z) {
            const ZoneCheck &zone = checks.zones[z];
            // Turns the zone's volume back into a rain depth. Zone A has 120 + 77.7 = 197.7 m³
            // over 15000 × 0.6 = 9000 m², which is 21.97 mm. Runoff is split by volume, so both
            // its facilities are full at that same depth and the zone behaves like a single tank.
            const double depth = *zone.provided * 1000 / (zone.catchment.area * zone.catchment.coefficient);
            const double curveRate = *controlRateAt(curve, depth);
            QVERIFY2(
                std::abs(simulation.zones[z].rate - curveRate) <= 0.01,
                qPrintable(QStringLiteral("%1: %2 %3").arg(zone.zone).arg(simulation.zones[z].rate).arg(curveRate)));
            // Zones weigh by area times coefficient, their share of the runoff from any given
            // rain, so the average matches the site's held volume over its runoff.
            weighted += curveRate * zone.catchment.area * zone.catchment.coefficient;
            weights += zone.catchment.area * zone.catchment.coefficient;
        }
        QVERIFY(std::abs(simulation.site.rate - weighted / weights) <= 0.01);
    }

    // A slow facility beside a quick one: the core agrees with a plain loop over every day.
    void slowFacilityAgreesWithPlainLoop()
    {
        const std::vector<double> days = fileDays();
        const DailyRecord record = dailyRecordOf(seriesOf(days), RainUnitMillimetre, QLatin1Char('.'));
        const QList<Surface> surfaces{{QStringLiteral("路面"), 15000, 0.6}};
        // The first tank drains 60 m³ a day and the pond 2e-6 × 150 × 86,400 = 25.92 m³, both
        // slower than a day, while the last tank has no hours and starts each day empty. Mixing
        // them shows that levels are followed for each facility and not for the zone as a whole.
        const QList<Facility> facilities{storageFacility(QString(), 180, 72), pond(QString(), 200, 0.3, 2e-6, 150),
                                         storageFacility(QString(), 40)};
        const PlanChecks checks =
            checkPlan({{10, 50}, {20, 80}, {30, 90}, {40, 100}}, 85, surfaces, facilities, std::nullopt);
        const PlanSimulation simulation = simulatePlan(record, checks, facilities, std::nullopt);
        const double plain = plainLoopRate(days, 15000, 0.6, facilities);
        // The tolerance is relative, a ten-thousandth of the plain rate: at 80 % the two may
        // differ by 0.008.
        QVERIFY2(std::abs(simulation.site.rate - plain) <= 0.01 * plain / 100,
                 qPrintable(QStringLiteral("%1 %2").arg(simulation.site.rate).arg(plain)));
        // The plan holds 282.16 m³ with infiltration, or 31.35 mm over 9000 m², which lies between
        // the 90 % and 100 % points of the curve. Water left from earlier days must bring the
        // simulated rate below that.
        QVERIFY(simulation.site.rate < checks.site.achieved->rate);
    }

    // The storage the target needs at the same emptying reaches it; a hundredth less does not.
    void neededStorage()
    {
        const DailyRecord record = dailyRecordOf(seriesOf(fileDays()), RainUnitMillimetre, QLatin1Char('.'));
        const QList<Surface> surfaces{{QStringLiteral("路面"), 15000, 0.6}};
        const std::vector<RatePoint> curve = curveOf(seriesOf(fileDays()));
        // The volume the method asks for, emptying in 72 h.
        const double required = checkPlan(curve, 85, surfaces, {}, std::nullopt).site.required.volume;
        const QList<Facility> plan{storageFacility(QString(), required, 72)};
        const PlanChecks checks = checkPlan(curve, 85, surfaces, plan, std::nullopt);
        QVERIFY(checks.meets());
        const PlanSimulation simulation = simulatePlan(record, checks, plan, std::nullopt);
        // The same plan passes the volume method and fails day by day, since after 72 h of
        // emptying a second rain finds the tank partly full. Only then is there a larger storage
        // to ask for.
        QVERIFY(!simulation.meets());
        const double needed = *simulation.site.neededStorage;
        QVERIFY(needed > required);
        // The checks are made anew for each volume, because simulatePlan has to get the checks
        // that belong to the facilities it simulates.
        const auto rateAt = [&](double volume) {
            const QList<Facility> sized{storageFacility(QString(), volume, 72)};
            return simulatePlan(record, checkPlan(curve, 85, surfaces, sized, std::nullopt), sized, std::nullopt);
        };
        QVERIFY(rateAt(needed).meets());
        // Taking away 0.02 m³ must already miss the target, which limits how far the answer may
        // lie above the smallest volume that works.
        QVERIFY(!rateAt(needed - 0.02).meets());
        // The overall rate is an average of the yearly rates weighted by their runoff, so the
        // worst year cannot lie above it.
        QVERIFY(simulation.site.worstYear->rate <= simulation.site.rate);
        QCOMPARE(simulation.site.years.size(), std::size_t(30));
    }

    // Station data by date: a missing or snowy day is dry and the storage empties on it too.
    void stationRecord()
    {
        // Amounts are in thousandths of a millimetre, so 10000 is 10 mm. 4 January stands here
        // twice: the first entry, 2 mm, is the one that counts, and it is too small to be kept.
        const std::vector<StationDay> days{{2001, 1, 1, DayKind::Rain, 10000}, {2001, 1, 2, DayKind::Missing, 0},
                                           {2001, 1, 3, DayKind::Snow, 0},     {2001, 1, 4, DayKind::Rain, 2000},
                                           {2001, 1, 4, DayKind::Rain, 9000},  {2002, 12, 31, DayKind::Rain, 30500}};
        const DailyRecord record = dailyRecordOf(days, YearRange{2001, 2002});
        QCOMPARE(record.depths, (std::vector<double>{10, 30.5}));
        // Gaps count days since the kept day before, the first one from the day before the range
        // starts. 1 January 2001 gives 1, and 31 December 2002 is day 730, so 730 - 1 = 729.
        QCOMPARE(record.gaps, (std::vector<qint32>{1, 729}));
        QCOMPARE(record.years, (std::vector<int>{2001, 2002}));
        // Each year's end is the index just past its last kept day: the first year holds index 0
        // and the second index 1.
        QCOMPARE(record.yearEnds, (std::vector<qsizetype>{1, 2}));
        QCOMPARE(record.days, qsizetype(730));

        // A plain file of 10957 days is 30 runs of about a year.
        const DailyRecord plain = dailyRecordOf(seriesOf(fileDays()), RainUnitMillimetre, QLatin1Char('.'));
        QCOMPARE(plain.years.size(), std::size_t(30));
        // A plain file has no dates, so its years are numbered from 1 instead of by calendar.
        QCOMPARE(plain.years.back(), 30);
    }

    // Emptying in 24 h is the curve; slower emptying controls less at every depth.
    void captureCurvesByEmptying()
    {
        const RainfallSeries series = seriesOf(fileDays());
        const std::vector<RatePoint> curve = curveOf(series);
        const DailyRecord record = dailyRecordOf(series, RainUnitMillimetre, QLatin1Char('.'));
        const CaptureCurves curves = captureCurves(record, defaultEmptyingHours());
        QCOMPARE(curves.depths.front(), 1.0);
        // The largest day is rounded up to a whole millimetre, so the last depth holds even that
        // day completely.
        QCOMPARE(curves.depths.back(), std::ceil(record.largest()));
        for (std::size_t i = 0; i < curves.depths.size(); ++i) {
            // Below the smallest kept day the curve is a line drawn on, not the rate.
            if (curves.depths[i] >= curve.front().rainfall)
                QVERIFY(std::abs(curves.curves[0].rates[i] - *controlRateAt(curve, curves.depths[i])) <= 0.01);
            // Equal rates are allowed, since longer emptying can only leave more water standing
            // and need not do so at every depth.
            QVERIFY(curves.curves[1].rates[i] <= curves.curves[0].rates[i]);
            QVERIFY(curves.curves[2].rates[i] <= curves.curves[1].rates[i]);
        }
        // The comparisons in the loop would also pass for three identical curves. At the twentieth
        // depth, 72 h must therefore lie more than one percentage point below 24 h.
        QVERIFY(curves.curves[2].rates[19] < curves.curves[0].rates[19] - 1);

        const QByteArray csv = captureCurvesCsv(curves);
        // Splitting at LF leaves the CR on each line and an empty piece after the last line end,
        // which is why the header and that piece add 2 to the number of depths.
        const QList<QByteArray> lines = csv.split('\n');
        QCOMPARE(decodeGbk(lines.at(0)), QStringLiteral("设计降雨量(mm),排空24h,排空48h,排空72h\r"));
        QCOMPARE(lines.size(), qsizetype(curves.depths.size()) + 2);
        // Depths are written without decimals and rates with two, the curves in the order of their
        // emptying times.
        QCOMPARE(lines.at(1), QByteArray("1,") + QByteArray::number(curves.curves[0].rates[0], 'f', 2) + ',' +
                                  QByteArray::number(curves.curves[1].rates[0], 'f', 2) + ',' +
                                  QByteArray::number(curves.curves[2].rates[0], 'f', 2) + '\r');
    }
};

QTEST_APPLESS_MAIN(TestDailyCheck)
#include "tst_dailycheck.moc"
