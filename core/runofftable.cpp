#include "runofftable.h"

namespace pluvex {

const QList<SurfaceKind> &surfaceKinds()
{
    static const QList<SurfaceKind> kinds{
        {QStringLiteral("硬屋面、未铺石子的平屋面、沥青屋面"), 0.80, 0.90},
        {QStringLiteral("铺石子的平屋面"), 0.60, 0.70},
        {QStringLiteral("绿化屋面（基质层厚度≥300mm）"), 0.30, 0.40},
        {QStringLiteral("混凝土或沥青路面及广场"), 0.80, 0.90},
        {QStringLiteral("大块石等铺砌路面及广场"), 0.50, 0.60},
        {QStringLiteral("沥青表面处理的碎石路面及广场"), 0.45, 0.55},
        {QStringLiteral("级配碎石路面及广场"), 0.40, 0.40},
        {QStringLiteral("干砌砖石或碎石路面及广场"), 0.40, 0.40},
        {QStringLiteral("非铺砌的土路面"), 0.30, 0.30},
        {QStringLiteral("绿地"), 0.15, 0.15},
        {QStringLiteral("水面"), 1.00, 1.00},
        {QStringLiteral("地下建筑覆土绿地（覆土厚度≥500mm）"), 0.15, 0.15},
        {QStringLiteral("地下建筑覆土绿地（覆土厚度<500mm）"), 0.30, 0.40},
        {QStringLiteral("透水铺装地面"), 0.08, 0.45},
    };
    return kinds;
}

const SurfaceKind *surfaceKindNamed(QStringView name)
{
    for (const SurfaceKind &kind : surfaceKinds()) {
        if (kind.name == name)
            return &kind;
    }
    return nullptr;
}

} // namespace pluvex
