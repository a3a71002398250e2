/*
 * Builds a rainfall record and a plan of many zones, then times the plan's simulation and the
 * capture curves on them. The rate curve and the plan's checks are prepared once, since they are
 * input to the simulation and not part of either figure. Each round times the two parts
 * separately, and the least time of each is printed.
 */
#include "simulationbench.h"

#include "benchclock.h"
#include "benchdata.h"
#include "core/calculation.h"
#include "core/capturecurves.h"
#include "core/dailycheck.h"
#include "core/inputfile.h"
#include "core/rainunit.h"
#include "core/ratecurve.h"

#include <algorithm>
#include <cstdio>

namespace pluvex::bench {

void runSimulationBench(int zones, int rounds)
{
    // 30 years of days, seven of them leap days: 30 × 365 + 7 = 10957.
    const RainfallSeries raw = rawListFromBytes(dailyRainfallFile(10957));
    CalculationResult result;
    SilentListener listener;
    calculateRates(raw, result, RainUnitMillimetre, QLatin1Char('.'), listener);
    const std::vector<RatePoint> curve = rateCurve(result);
    const DailyRecord record = dailyRecordOf(raw, RainUnitMillimetre, QLatin1Char('.'));

    // Each zone: a roof and a green, a tank emptying in 72 h and an infiltration pond.
    QList<Surface> surfaces;
    QList<Facility> facilities;
    for (int z = 0; z < zones; ++z) {
        // Surfaces and facilities share this text, which is what puts them in the same zone;
        // numbering starts at 1.
        const QString zone = QStringLiteral("分区%1").arg(z + 1);
        surfaces.append({QStringLiteral("屋面"), 5000.0 + 300 * z, 0.85, zone});
        surfaces.append({QStringLiteral("绿地"), 8000, 0.15, zone});
        // Roof and tank grow with the zone number so that the zones differ: the first has 5000 and
        // 60, the third 5600 and 70.
        Facility tank{QStringLiteral("蓄水池"), zone, 0, 0, 60.0 + 5 * z};
        tank.kind = FacilityKind::Cistern;
        tank.emptyingHours = 72;
        Facility pond{QStringLiteral("渗透塘"), zone, 300, 0.3, std::nullopt};
        pond.kind = FacilityKind::InfiltrationPond;
        pond.permeability = 5e-6;
        pond.infiltrationArea = 250;
        facilities << tank << pond;
    }
    const PlanChecks checks = checkPlan(curve, 85, surfaces, facilities, std::nullopt);

    double check = 1e300;
    double curves = 1e300;
    // Kept outside the loop because the line printed at the end takes the site's rate and the
    // number of depths from the last round; every round has the same input.
    PlanSimulation simulation;
    CaptureCurves capture;
    for (int round = 0; round < rounds; ++round) {
        Clock::time_point start = Clock::now();
        simulation = simulatePlan(record, checks, facilities, std::nullopt);
        check = std::min(check, millisecondsSince(start));
        start = Clock::now();
        capture = captureCurves(record, defaultEmptyingHours());
        curves = std::min(curves, millisecondsSince(start));
    }
    std::printf("sim   %8lld days: day-by-day check of %d zones %7.2f ms (site %.2f %%), capture curves 24/48/72 h "
                "to %zu mm %7.2f ms (best of %d)\n",
                static_cast<long long>(record.days), zones, check, simulation.site.rate, capture.depths.size(), curves,
                rounds);
}

} // namespace pluvex::bench
