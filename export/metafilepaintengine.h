#pragma once

#include "metafilestyle.h"

#include <QPaintEngine>
#include <QPen>
#include <QPolygon>
#include <QBrush>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <optional>

namespace pluvex {

class MetafileDevice;
class MetafileRecordSink;

// Paints onto a MetafileDevice: applies the painter's world transform and the device's logical
// units to every coordinate, flattens curves and paths into polygons and polylines, and passes
// them with GDI pens, brushes and fonts to a record sink. Text that the format cannot hold as
// text is drawn as glyph outlines. GDI has no transparency, gradients or antialiasing: a
// colour is drawn opaque (a fully transparent one not at all) and a gradient in its first
// colour. Pictures are not recorded (charts draw none).
class MetafilePaintEngine : public QPaintEngine
{
public:
    MetafilePaintEngine();
    ~MetafilePaintEngine() override;

    bool begin(QPaintDevice *device) override;
    bool end() override;
    void updateState(const QPaintEngineState &state) override;

    void drawPath(const QPainterPath &path) override;
    void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override;
    void drawLines(const QLineF *lines, int lineCount) override;
    void drawRects(const QRectF *rects, int rectCount) override;
    void drawEllipse(const QRectF &rect) override;
    void drawTextItem(const QPointF &position, const QTextItem &textItem) override;
    void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source) override;

    Type type() const override { return QPaintEngine::User; }

private:
    void updateClip(const QPaintEngineState &state);
    void applyClip();
    void flushPolyline();
    bool keepsRectangles() const;
    QTransform unitsTransform() const;
    QRect deviceEdges(const QRectF &rect) const;
    MetafilePen pen() const;
    MetafileBrush brush() const;

    MetafileDevice *m_device = nullptr;
    std::unique_ptr<MetafileRecordSink> m_sink;
    int m_unitsPerPixel = 1;
    QTransform m_transform; // the painter's transform, then pixels to logical units
    QPen m_pen;
    QBrush m_brush;
    std::optional<QRectF> m_clip; // in logical units
    bool m_clipEnabled = false;
    QPolygon m_openPolyline; // lines drawn so far that continue one another
};

} // namespace pluvex
