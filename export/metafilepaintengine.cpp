#include "metafilepaintengine.h"

#include "emfencoder.h"
#include "metafiledevice.h"
#include "metafilerecordsink.h"
#include "wmfencoder.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPainterPath>
#include <QTextItem>
#include <QtMath>

#include <algorithm>

namespace pluvex {

namespace {

// Everything that QPainter would otherwise emulate by painting into an image, which a
// metafile would lose: the engine takes it as vectors and approximates where GDI can't follow.
constexpr QPaintEngine::PaintEngineFeatures features = QPaintEngine::AllFeatures;

// The colour that stands for a brush in GDI, or nothing when the brush paints nothing.
std::optional<QRgb> solidColor(const QBrush &brush)
{
    if (brush.style() == Qt::NoBrush)
        return std::nullopt;
    QColor color = brush.color();
    if (const QGradient *gradient = brush.gradient(); gradient && !gradient->stops().isEmpty())
        color = gradient->stops().first().second;
    if (color.alpha() == 0)
        return std::nullopt;
    return color.rgb();
}

MetafilePenStyle penStyle(Qt::PenStyle style)
{
    switch (style) {
    case Qt::NoPen:
        return MetafilePenStyle::Null;
    case Qt::SolidLine:
        return MetafilePenStyle::Solid;
    case Qt::DashLine:
    case Qt::CustomDashLine:
        return MetafilePenStyle::Dash;
    case Qt::DotLine:
        return MetafilePenStyle::Dot;
    case Qt::DashDotLine:
        return MetafilePenStyle::DashDot;
    case Qt::DashDotDotLine:
        return MetafilePenStyle::DashDotDot;
    case Qt::MPenStyle:
        break;
    }
    return MetafilePenStyle::Solid;
}

const MetafilePen nullPen{0, 1, MetafilePenStyle::Null};
const MetafileBrush nullBrush{};

// The coordinate space that GDI itself keeps to (27-bit); beyond it everything is off the
// picture anyway, and rounding a larger value to an integer would overflow.
constexpr qreal largestUnit = (1 << 27) - 1;

// Rounded to a whole logical unit within that space.
int roundClamped(qreal value)
{
    if (std::isnan(value))
        return 0;
    return int(std::lround(std::clamp(value, -largestUnit, largestUnit)));
}

QPoint toUnits(QPointF point)
{
    return {roundClamped(point.x()), roundClamped(point.y())};
}

QPolygon toUnits(const QPolygonF &polygon)
{
    QPolygon result;
    result.reserve(polygon.size());
    for (const QPointF &point : polygon)
        result.append(toUnits(point));
    return result;
}

QList<QPolygon> toUnits(const QList<QPolygonF> &polygons)
{
    QList<QPolygon> result;
    result.reserve(polygons.size());
    for (const QPolygonF &polygon : polygons)
        result.append(toUnits(polygon));
    return result;
}

// How much the transform stretches lengths along its x and y axes and areas on average.
qreal xScale(const QTransform &t) { return std::hypot(t.m11(), t.m12()); }
qreal yScale(const QTransform &t) { return std::hypot(t.m21(), t.m22()); }
qreal lengthScale(const QTransform &t) { return std::sqrt(std::abs(t.determinant())); }

// Escapement in tenths of a degree, counter-clockwise as seen on the picture (y points down).
int escapement(const QTransform &t)
{
    const int tenths = roundClamped(-std::atan2(t.m12(), t.m11()) * 1800.0 / M_PI);
    return (tenths % 3600 + 3600) % 3600;
}

} // namespace

MetafilePaintEngine::MetafilePaintEngine() : QPaintEngine(features) {}

MetafilePaintEngine::~MetafilePaintEngine() = default;

bool MetafilePaintEngine::begin(QPaintDevice *device)
{
    m_device = static_cast<MetafileDevice *>(device);
    m_unitsPerPixel = m_device->unitsPerPixel();
    if (m_unitsPerPixel == 0) {
        m_device->setErrorString(QStringLiteral("The picture is too large for a WMF file."));
        return false;
    }
    QIODevice *output = m_device->output();
    if (!output->isOpen() && !output->open(QIODevice::WriteOnly)) {
        m_device->setErrorString(output->errorString());
        return false;
    }
    if (!output->isWritable()) {
        m_device->setErrorString(QStringLiteral("The output is not open for writing."));
        return false;
    }
    std::unique_ptr<MetafileEncoder> encoder;
    if (m_device->format() == MetafileFormat::Emf)
        encoder = std::make_unique<EmfEncoder>(m_device->size(), m_unitsPerPixel);
    else
        encoder = std::make_unique<WmfEncoder>(m_device->size(), m_unitsPerPixel);
    m_sink = std::make_unique<MetafileRecordSink>(std::move(encoder));
    m_transform = unitsTransform();
    m_pen = QPen();
    m_brush = QBrush();
    m_clip.reset();
    m_clipEnabled = false;
    m_device->setErrorString(QString());
    return true;
}

bool MetafilePaintEngine::end()
{
    flushPolyline();
    const QByteArray bytes = m_sink->finish();
    m_sink.reset();
    QIODevice *output = m_device->output();
    if (output->write(bytes) != bytes.size()) {
        m_device->setErrorString(output->errorString());
        return false;
    }
    return true;
}

void MetafilePaintEngine::updateState(const QPaintEngineState &state)
{
    flushPolyline();
    const DirtyFlags flags = state.state();
    // The transform first: a clip given in the same update is in its coordinates.
    if (flags & DirtyTransform)
        m_transform = state.transform() * unitsTransform();
    if (flags & DirtyPen)
        m_pen = state.pen();
    if (flags & DirtyBrush)
        m_brush = state.brush();
    if (flags & (DirtyClipRegion | DirtyClipPath | DirtyClipEnabled))
        updateClip(state);
}

void MetafilePaintEngine::updateClip(const QPaintEngineState &state)
{
    const DirtyFlags flags = state.state();
    if (flags & DirtyClipEnabled)
        m_clipEnabled = state.isClipEnabled();
    if (!(flags & (DirtyClipRegion | DirtyClipPath)))
        return;
    m_clipEnabled = true;
    // GDI clips to rectangles here: a rotated or curved clip becomes its bounding box.
    const QRectF bounds = flags & DirtyClipPath ? state.clipPath().boundingRect()
                                                 : QRectF(state.clipRegion().boundingRect());
    const QRectF deviceBounds = m_transform.mapRect(bounds);
    switch (state.clipOperation()) {
    case Qt::NoClip:
        m_clip.reset();
        m_clipEnabled = false;
        break;
    case Qt::ReplaceClip:
        m_clip = deviceBounds;
        break;
    case Qt::IntersectClip:
        m_clip = m_clip ? m_clip->intersected(deviceBounds) : deviceBounds;
        break;
    }
}

void MetafilePaintEngine::applyClip()
{
    if (m_clipEnabled && m_clip)
        m_sink->setClip(deviceEdges(*m_clip));
    else
        m_sink->setClip(std::nullopt);
}

// Rectangles and ellipses stay GDI rectangles and ellipses unless the transform turns them.
bool MetafilePaintEngine::keepsRectangles() const
{
    return m_transform.type() <= QTransform::TxScale;
}

QTransform MetafilePaintEngine::unitsTransform() const
{
    return QTransform::fromScale(m_unitsPerPixel, m_unitsPerPixel);
}

QRect MetafilePaintEngine::deviceEdges(const QRectF &rect) const
{
    return QRect(toUnits(rect.topLeft()), toUnits(rect.bottomRight()));
}

MetafilePen MetafilePaintEngine::pen() const
{
    const std::optional<QRgb> color = solidColor(m_pen.brush());
    if (m_pen.style() == Qt::NoPen || !color)
        return nullPen;
    const qreal width = m_pen.isCosmetic() ? m_pen.widthF() * m_unitsPerPixel
                                           : m_pen.widthF() * lengthScale(m_transform);
    // At least one pixel, as a line on screen.
    return {*color, std::max(m_unitsPerPixel, roundClamped(width)), penStyle(m_pen.style())};
}

MetafileBrush MetafilePaintEngine::brush() const
{
    const std::optional<QRgb> color = solidColor(m_brush);
    if (!color)
        return nullBrush;
    return {*color, false};
}

void MetafilePaintEngine::drawPath(const QPainterPath &path)
{
    flushPolyline();
    const QList<QPolygonF> subpaths = path.toSubpathPolygons(m_transform);
    if (subpaths.isEmpty())
        return;
    applyClip();
    const QList<QPolygon> polygons = toUnits(subpaths);
    const MetafileBrush fill = brush();
    if (!fill.isNull)
        m_sink->polygons(nullPen, fill, path.fillRule(), polygons);
    // A closed subpath ends on its first point, so its polyline closes too.
    const MetafilePen outline = pen();
    if (outline.style != MetafilePenStyle::Null) {
        for (const QPolygon &polygon : polygons)
            m_sink->polyline(outline, polygon);
    }
}

void MetafilePaintEngine::drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode)
{
    flushPolyline();
    QPolygon polygon;
    polygon.reserve(pointCount);
    for (int i = 0; i < pointCount; ++i)
        polygon.append(toUnits(m_transform.map(points[i])));
    applyClip();
    if (mode == PolylineMode)
        m_sink->polyline(pen(), polygon);
    else
        m_sink->polygons(pen(), brush(), mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill, {polygon});
}

void MetafilePaintEngine::drawLines(const QLineF *lines, int lineCount)
{
    // Lines that continue one another make one polyline, also across calls (a chart draws its
    // curve one segment per call), so that readers join them instead of capping every segment.
    for (int i = 0; i < lineCount; ++i) {
        const QLineF line = m_transform.map(lines[i]);
        const QPoint start = toUnits(line.p1());
        if (!m_openPolyline.isEmpty() && m_openPolyline.last() != start)
            flushPolyline();
        if (m_openPolyline.isEmpty())
            m_openPolyline.append(start);
        m_openPolyline.append(toUnits(line.p2()));
    }
}

void MetafilePaintEngine::flushPolyline()
{
    if (m_openPolyline.isEmpty())
        return;
    applyClip();
    m_sink->polyline(pen(), m_openPolyline);
    m_openPolyline.clear();
}

void MetafilePaintEngine::drawRects(const QRectF *rects, int rectCount)
{
    flushPolyline();
    for (int i = 0; i < rectCount; ++i) {
        if (keepsRectangles()) {
            applyClip();
            m_sink->rectangle(pen(), brush(), deviceEdges(m_transform.mapRect(rects[i])));
        } else {
            QPainterPath path;
            path.addRect(rects[i]);
            drawPath(path);
        }
    }
}

void MetafilePaintEngine::drawEllipse(const QRectF &rect)
{
    flushPolyline();
    if (keepsRectangles()) {
        applyClip();
        m_sink->ellipse(pen(), brush(), deviceEdges(m_transform.mapRect(rect)));
        return;
    }
    QPainterPath path;
    path.addEllipse(rect);
    drawPath(path);
}

void MetafilePaintEngine::drawTextItem(const QPointF &position, const QTextItem &textItem)
{
    flushPolyline();
    const QString text = textItem.text();
    const std::optional<QRgb> color = solidColor(m_pen.brush());
    if (text.isEmpty() || m_pen.style() == Qt::NoPen || !color)
        return;
    const QFont font = textItem.font();
    const QFontInfo info(font);
    // Text is not clipped: readers lay it out with their own font metrics, and a clip cut to
    // Qt's text box would cut off the last characters where their font runs wider.
    m_sink->setClip(std::nullopt);
    if (!m_sink->holdsText(text)) {
        // Characters the format cannot hold as text go in as their glyphs' filled outlines,
        // which overlap within a glyph and so fill by the winding rule. The outlines are taken
        // at the font's size in logical units: at a few pixels, a synthetic bold thickens them
        // by whole pixels and fills in dense glyphs.
        QFont large(font);
        large.setPixelSize(std::max(1, info.pixelSize()) * m_unitsPerPixel);
        QPainterPath outlines;
        outlines.addText(position * m_unitsPerPixel, large, text);
        const QTransform toPixels = QTransform::fromScale(1.0 / m_unitsPerPixel, 1.0 / m_unitsPerPixel);
        const QList<QPolygonF> glyphs = outlines.toSubpathPolygons(toPixels * m_transform);
        if (!glyphs.isEmpty())
            m_sink->polygons(nullPen, {*color, false}, Qt::WindingFill, toUnits(glyphs));
        return;
    }
    const MetafileFont metafileFont{info.family(), roundClamped(info.pixelSize() * yScale(m_transform)),
                                    escapement(m_transform), font.weight(), font.italic()};

    // Advances from the start of the text to the end of each code unit, rounded as logical
    // units along the baseline, so that rounding never adds up.
    const QFontMetricsF metrics(font);
    const qreal scale = xScale(m_transform);
    QList<int> advances;
    advances.reserve(text.size());
    int previousEnd = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool splitsPair = text.at(i).isHighSurrogate() && i + 1 < text.size();
        const int end = splitsPair ? previousEnd : roundClamped(metrics.horizontalAdvance(text.left(i + 1)) * scale);
        advances.append(end - previousEnd);
        previousEnd = end;
    }
    m_sink->text(metafileFont, *color, toUnits(m_transform.map(position)), text, advances);
}

void MetafilePaintEngine::drawPixmap(const QRectF &, const QPixmap &, const QRectF &)
{
}

} // namespace pluvex
