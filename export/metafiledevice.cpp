/*
 * Describes the picture to the painter from values fixed at construction and owns the engine that
 * draws on it. QPainter gets that engine from paintEngine(), and its begin() reads unitsPerPixel()
 * back and refuses to paint at 0.
 */
#include "metafiledevice.h"

#include "metafilepaintengine.h"

namespace pluvex {

namespace {

constexpr int dotsPerInch = 96;
constexpr int finestUnitsPerPixel = 16;
constexpr int largestWmfCoordinate = 32767;

int millimetres(int pixels)
{
    // 96 pixels are 25.4 mm, reported as 25.
    return qRound(pixels * 25.4 / dotsPerInch);
}

} // namespace

MetafileDevice::MetafileDevice(MetafileFormat format, QSize size, QIODevice *output)
    : m_format(format), m_size(size), m_output(output), m_engine(std::make_unique<MetafilePaintEngine>())
{
}

MetafileDevice::~MetafileDevice() = default;

int MetafileDevice::unitsPerPixel() const
{
    if (m_format == MetafileFormat::Emf)
        return finestUnitsPerPixel;
    // The 1 keeps an empty size from dividing by zero.
    const int longestSide = std::max({m_size.width(), m_size.height(), 1});
    // Integer division rounds down, so the longest side still fits: 3000 pixels give 10 units
    // each, 2047 or fewer give 16, and more than 32767 give 0.
    return std::min(finestUnitsPerPixel, largestWmfCoordinate / longestSide);
}

QPaintEngine *MetafileDevice::paintEngine() const
{
    return m_engine.get();
}

int MetafileDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return millimetres(m_size.width());
    case PdmHeightMM:
        return millimetres(m_size.height());
    case PdmNumColors:
        return 0xFFFFFF;
    case PdmDepth:
        return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dotsPerInch;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

} // namespace pluvex
