#pragma once

#include "metafilestyle.h"

#include <QList>
#include <QPolygon>
#include <QRect>

#include <memory>
#include <optional>

namespace pluvex {

class MetafileEncoder;

// Takes drawing with its pen, brush and font and hands the encoder only what changed: it
// creates, selects and deletes the GDI objects in numbered slots and sets the clip rectangle.
// The clip is replaced by restoring the device context saved at the start (which selects the
// stock objects again) and intersecting with the new rectangle.
class MetafileRecordSink
{
public:
    explicit MetafileRecordSink(std::unique_ptr<MetafileEncoder> encoder);
    ~MetafileRecordSink();

    // Clip to `rect` (GDI edges: right and bottom excluded), or no clip.
    void setClip(const std::optional<QRect> &rect);

    void polyline(const MetafilePen &pen, const QPolygon &points);
    // Filled with the brush by the rule and outlined with the pen; every polygon is closed.
    void polygons(const MetafilePen &pen, const MetafileBrush &brush, Qt::FillRule rule,
                  const QList<QPolygon> &polygons);
    void rectangle(const MetafilePen &pen, const MetafileBrush &brush, const QRect &rect);
    void ellipse(const MetafilePen &pen, const MetafileBrush &brush, const QRect &rect);
    void text(const MetafileFont &font, QRgb color, QPoint origin, const QString &text,
              const QList<int> &advances);
    bool holdsText(const QString &text) const;

    // The whole file; the sink takes no drawing afterwards.
    QByteArray finish();

private:
    template<typename Style>
    struct Selected
    {
        std::optional<Style> style;
        int slot = -1;
        bool isSelected = false;
    };

    void use(const MetafilePen &pen);
    void use(const MetafileBrush &brush);
    void use(const MetafileFont &font);
    template<typename Style, typename Create>
    void use(Selected<Style> &current, const Style &style, Create create);
    int takeSlot();

    std::unique_ptr<MetafileEncoder> m_encoder;
    Selected<MetafilePen> m_pen;
    Selected<MetafileBrush> m_brush;
    Selected<MetafileFont> m_font;
    std::optional<QRgb> m_textColor;
    std::optional<Qt::FillRule> m_fillRule;
    std::optional<QRect> m_clip;
    QList<bool> m_slotInUse;
};

} // namespace pluvex
