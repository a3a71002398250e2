#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace pluvex {

// One kind of surface with the range of its rainfall-runoff coefficient (雨量径流系数);
// the designer picks a value within it. A single value has low == high.
struct SurfaceKind
{
    QString name;
    double low;
    double high;

    // The value a new surface of this kind starts with: the middle of the range.
    double preset() const { return (low + high) / 2; }
};

// The rainfall-runoff coefficients of the 2014 sponge-city guideline (table 4-3) and of the
// national rainwater standard's appendix, in the guideline's order.
const QList<SurfaceKind> &surfaceKinds();

// The kind of that exact name, or nullptr.
const SurfaceKind *surfaceKindNamed(QStringView name);

} // namespace pluvex
