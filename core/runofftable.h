#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace pluvex {

// What a surface is for the indicators of the 规划条件 (表3-1, p.21): green space, a roof, hard
// ground, or neither (water, unpaved ground). Green roofs are roofs and permeable paving is hard
// ground, each counted apart for its own rate.
enum class SurfaceClass { Green, Roof, GreenRoof, Hard, PermeablePaving, Other };

// One kind of surface with the range of its rainfall-runoff coefficient (雨量径流系数);
// the designer picks a value within it. A single value has low == high.
struct SurfaceKind
{
    QString name;
    double low;
    double high;
    SurfaceClass surfaceClass;

    // The value a new surface of this kind starts with: the middle of the range, to two
    // decimals as coefficients are written (0.08–0.45 gives 0.27).
    double preset() const;
    // Whether a coefficient lies within the range.
    bool holds(double coefficient) const;
};

// The rainfall-runoff coefficients of the 2014 sponge-city guideline (table 4-3) and of the
// national rainwater standard's appendix, in the guideline's order.
const QList<SurfaceKind> &surfaceKinds();

// The kind of that name, or nullptr. The guideline's full names ("绿化屋面（绿色屋顶，基质层厚度
// ≥300mm）"), half-width brackets, ">=" for "≥" and blanks read as the same kinds.
const SurfaceKind *surfaceKindNamed(QStringView name);

} // namespace pluvex
