/*
 * Keeps the fixed list of surface kinds with their coefficient ranges and finds a kind by its
 * name. A lookup brings both sides to one spelling with comparedName, swaps a known longer name
 * for the table's own, then scans the list for an equal name. Both lists are built on first use
 * and stay until the program ends, so a returned pointer remains valid.
 */
#include "runofftable.h"

#include "typednumber.h"

#include <cmath>

namespace pluvex {

double SurfaceKind::preset() const
{
    // Times 50 is the mean in hundredths: 0.08 and 0.45 give 26.5, which std::round takes away
    // from zero to 27.
    return std::round((low + high) * 50) / 100;
}

bool SurfaceKind::holds(double coefficient) const
{
    // The table has two decimals; a typed value equal to a bound in binary noise is within.
    return coefficient >= low - 1e-9 && coefficient <= high + 1e-9;
}

namespace {

// A surface name as compared: half-width, without blanks, ">=" and "<=" as "≥" and "≤".
QString comparedName(QStringView name)
{
    QString text = halfWidthText(name);
    // Blanks go before the signs are replaced, so that "> =" becomes "≥" too.
    text.remove(QLatin1Char(' '));
    text.replace(QStringLiteral(">="), QStringLiteral("≥"));
    text.replace(QStringLiteral("<="), QStringLiteral("≤"));
    return text;
}

// The guideline's longer names of kinds whose short name the table keeps.
struct KindAlias
{
    QString alias;
    // Must match a name in surfaceKinds once both are normalised, or the alias finds nothing.
    QString name;
};

const QList<KindAlias> &kindAliases()
{
    static const QList<KindAlias> aliases{
        {QStringLiteral("绿化屋面（绿色屋顶，基质层厚度≥300mm）"), QStringLiteral("绿化屋面（基质层厚度≥300mm）")},
        {QStringLiteral("绿色屋顶（基质层厚度≥300mm）"), QStringLiteral("绿化屋面（基质层厚度≥300mm）")},
        {QStringLiteral("混凝土或沥青路面"), QStringLiteral("混凝土或沥青路面及广场")},
    };
    return aliases;
}

} // namespace

const QList<SurfaceKind> &surfaceKinds()
{
    static const QList<SurfaceKind> kinds{
        {QStringLiteral("硬屋面、未铺石子的平屋面、沥青屋面"), 0.80, 0.90, SurfaceClass::Roof},
        {QStringLiteral("铺石子的平屋面"), 0.60, 0.70, SurfaceClass::Roof},
        {QStringLiteral("绿化屋面（基质层厚度≥300mm）"), 0.30, 0.40, SurfaceClass::GreenRoof},
        {QStringLiteral("混凝土或沥青路面及广场"), 0.80, 0.90, SurfaceClass::Hard},
        {QStringLiteral("大块石等铺砌路面及广场"), 0.50, 0.60, SurfaceClass::Hard},
        {QStringLiteral("沥青表面处理的碎石路面及广场"), 0.45, 0.55, SurfaceClass::Hard},
        {QStringLiteral("级配碎石路面及广场"), 0.40, 0.40, SurfaceClass::Hard},
        {QStringLiteral("干砌砖石或碎石路面及广场"), 0.40, 0.40, SurfaceClass::Hard},
        {QStringLiteral("非铺砌的土路面"), 0.30, 0.30, SurfaceClass::Other},
        {QStringLiteral("绿地"), 0.15, 0.15, SurfaceClass::Green},
        {QStringLiteral("水面"), 1.00, 1.00, SurfaceClass::Other},
        {QStringLiteral("地下建筑覆土绿地（覆土厚度≥500mm）"), 0.15, 0.15, SurfaceClass::Green},
        {QStringLiteral("地下建筑覆土绿地（覆土厚度<500mm）"), 0.30, 0.40, SurfaceClass::Green},
        {QStringLiteral("透水铺装地面"), 0.08, 0.45, SurfaceClass::PermeablePaving},
    };
    return kinds;
}

const SurfaceKind *surfaceKindNamed(QStringView name)
{
    QString compared = comparedName(name);
    // No alias leads to another alias, so going on through the list after a match changes nothing
    // more.
    for (const KindAlias &alias : kindAliases()) {
        if (comparedName(alias.alias) == compared)
            compared = comparedName(alias.name);
    }
    for (const SurfaceKind &kind : surfaceKinds()) {
        // The table's names hold full-width brackets, so they need the same normalising as the
        // name asked for.
        if (comparedName(kind.name) == compared)
            return &kind;
    }
    return nullptr;
}

} // namespace pluvex
