#include "picturekind.h"

#include "core/savefile.h"

namespace pluvex {

namespace {

const PictureKind &kindAt(int index)
{
    static const PictureKind kinds[] = {
        {PictureFormat::Emf, QStringLiteral(".emf"), QStringLiteral("增强型图元文件"), QStringLiteral("*.emf")},
        {PictureFormat::Wmf, QStringLiteral(".wmf"), QStringLiteral("图元文件"), QStringLiteral("*.WMF")},
        {PictureFormat::Bmp, QStringLiteral(".bmp"), QStringLiteral("位图文件"), QStringLiteral("*.bmp")},
        {PictureFormat::Png, QStringLiteral(".png"), QStringLiteral("PNG图片"), QStringLiteral("*.png")},
        {PictureFormat::Svg, QStringLiteral(".svg"), QStringLiteral("SVG矢量图"), QStringLiteral("*.svg")},
    };
    return kinds[index];
}

constexpr int kindCount = 5;

} // namespace

QString PictureKind::nameFilter() const
{
    return QStringLiteral("%1 (%2)").arg(fileType, mask);
}

QString PictureKind::proposedName() const
{
    return QStringLiteral("年径流总量控制率计算结果") + extension;
}

QString PictureKind::pathFor(const QString &chosen) const
{
    return withExtension(chosen, extension);
}

std::optional<PictureKind> pictureKind(int kind)
{
    if (kind < 1 || kind > kindCount)
        return std::nullopt;
    return kindAt(kind - 1);
}

QStringList pictureNameFilters()
{
    QStringList filters;
    for (int index = 0; index < kindCount; ++index)
        filters.append(kindAt(index).nameFilter());
    return filters;
}

} // namespace pluvex
