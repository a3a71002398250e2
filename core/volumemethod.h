#pragma once

#include "ratecurve.h"
#include "runofftable.h"

#include <QChar>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace pluvex {

// One surface of a catchment: its name, its area in m², its rainfall-runoff coefficient and
// the drainage zone (汇水分区) it drains to, empty when the site is one zone. A surface of the
// designer's own kind says what it is for the 规划条件's rates; one of the table's kinds is what
// its kind is.
struct Surface
{
    QString name;
    double area;
    double coefficient;
    QString zone = {};
    std::optional<SurfaceClass> surfaceClass = {};

    bool operator==(const Surface &) const = default;
};

// What the volume method needs of a catchment: its area F in m² and its composite
// rainfall-runoff coefficient φ, with three decimals as shown.
struct Catchment
{
    double area;
    double coefficient;
};

// The storage a target rate needs: V = 10·H·φ·F with F in hm², that is H·φ·F / 1000 with F in
// m². H is the design rainfall at the rate in mm. H and V are rounded up to two decimals, never
// down: a storage of exactly V then holds at least H, so it always reaches the target, and the
// printed numbers still multiply out by hand (the last digit of V rounded up).
struct StorageVolume
{
    double rate;
    double rainfall;
    double volume;
};

// The reverse, a plan check: a storage V gives the design rainfall H = V / (10·φ·F) (two
// decimals) and the control rate that the curve reads at H.
struct PlanCheck
{
    double storage;
    double rainfall;
    double rate;
};

// The bounds of an area in m² (a site is at most 10 000 km²) and of a storage volume in m³.
// Below 0.01 a value shows as 0.00; within them no sum or product of the method overflows or
// underflows.
constexpr double MinArea = 0.01;
constexpr double MaxArea = 1e10;
constexpr double MinStorage = 0.01;
constexpr double MaxStorage = 1e10;

// The value as the one rounding rule shows it with `decimals` decimals.
double shownValue(double value, int decimals);
// The smallest value with `decimals` decimals not below `value` (value ≥ 0); a value within
// a millionth of a step is taken as that step, so binary noise never adds one.
double roundedUp(double value, int decimals);

// A number typed into the volume method, full-width forms taken as halfWidthText does: throws
// Error(notANumber.arg(text)) when it is not one, in the program's words.
double typedQuantity(QStringView text, QChar separator, const QString &notANumber);

// A typed area (MinArea to MaxArea), coefficient (0 to 1) or storage (MinStorage to
// MaxStorage): throws Error naming the text.
double checkedArea(double area, const QString &typed);
double checkedCoefficient(double coefficient, const QString &typed);
double checkedStorage(double storage, const QString &typed);

// F and φ of one area and coefficient, or of surfaces: F = Σ Fᵢ, φ = Σ φᵢFᵢ / Σ Fᵢ. Throws
// Error for no surface, a surface without a name, an area outside MinArea to MaxArea (each, and
// their sum), a coefficient outside 0 to 1.
Catchment catchmentOf(double area, double coefficient);
Catchment catchmentOf(const QList<Surface> &surfaces);

// The same sums taken one surface at a time, for surfaces that are read rather than held.
class CatchmentSum
{
public:
    // Checks the surface (the `number`th, from 1) and adds it; throws Error as catchmentOf.
    void add(const Surface &surface, qsizetype number);
    Catchment catchment() const;

private:
    double m_area = 0;
    double m_runoff = 0;
    qsizetype m_count = 0;
};

// The curve with its rainfall in mm: data in tenths of a millimetre (unit 1) are divided by 10.
std::vector<RatePoint> millimetreCurve(std::vector<RatePoint> curve, quint8 unit);

// Throws Error when the curve has no two points to read from, or the design rainfall is not
// above 0. `rising`: the curve is known to rise (curveRises), so its read-offs search.
StorageVolume storageVolume(const std::vector<RatePoint> &curveMm, double rate, const Catchment &catchment,
                            bool rising = false);
// Its two steps: the design rainfall H of a rate, rounded up to two decimals (throws as
// above), and the volume of a catchment at that H.
double designRainfall(const std::vector<RatePoint> &curveMm, double rate, bool rising);
StorageVolume storageVolumeAt(double rate, double rainfall, const Catchment &catchment);
PlanCheck planCheck(const std::vector<RatePoint> &curveMm, double storage, const Catchment &catchment,
                    bool rising = false);

// Whether a provided storage meets a required one, both as shown (hundredths of a m³): the
// plan check compares volumes, so providing the required volume always meets the target.
bool meetsVolume(double provided, double required);

// The lines of the command line: "17.83,160.47" and "17.83,85.00%", decimal point ".".
QString storageVolumeLine(const StorageVolume &volume);
QString planCheckLine(const PlanCheck &check);

} // namespace pluvex
