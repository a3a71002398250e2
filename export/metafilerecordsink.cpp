/*
 * Compares the style, colour, fill rule and clip of each call with what the device context last
 * received, and writes records only for the differences. The constructor saves the context and
 * setClip() goes back to that state, after which the cached objects still exist but must be
 * selected again. finish() restores it a last time before deleting them. A clip affects only the
 * drawing that follows it.
 */
#include "metafilerecordsink.h"

#include "metafileencoder.h"

namespace pluvex {

MetafileRecordSink::MetafileRecordSink(std::unique_ptr<MetafileEncoder> encoder)
    : m_encoder(std::move(encoder))
{
    m_encoder->saveDc();
}

MetafileRecordSink::~MetafileRecordSink() = default;

int MetafileRecordSink::takeSlot()
{
    // Taking the lowest free slot keeps the numbering in step with readers that do the same. With
    // pen, brush and font in 0, 1 and 2, a new pen takes 3 and frees 0, and the next new brush
    // takes 0.
    const qsizetype free = m_slotInUse.indexOf(false);
    if (free >= 0) {
        m_slotInUse[free] = true;
        return int(free);
    }
    m_slotInUse.append(true);
    return int(m_slotInUse.size() - 1);
}

template<typename Style, typename Create>
void MetafileRecordSink::use(Selected<Style> &current, const Style &style, Create create)
{
    if (current.style == style) {
        // After a clip change the object is still in its slot, so selecting it is enough.
        if (!current.isSelected)
            m_encoder->selectObject(current.slot);
        current.isSelected = true;
        return;
    }
    // The new object takes a slot before the old one is freed, so the two never share one.
    const int slot = takeSlot();
    create(slot);
    // Selecting the new object first releases the old one, as GDI does not delete an object that
    // is selected.
    m_encoder->selectObject(slot);
    if (current.slot >= 0) {
        m_encoder->deleteObject(current.slot);
        m_slotInUse[current.slot] = false;
    }
    current = {style, slot, true};
}

void MetafileRecordSink::use(const MetafilePen &pen)
{
    use(m_pen, pen, [&](int slot) { m_encoder->createPen(slot, pen); });
}

void MetafileRecordSink::use(const MetafileBrush &brush)
{
    use(m_brush, brush, [&](int slot) { m_encoder->createBrush(slot, brush); });
}

void MetafileRecordSink::use(const MetafileFont &font)
{
    use(m_font, font, [&](int slot) { m_encoder->createFont(slot, font); });
}

void MetafileRecordSink::setClip(const std::optional<QRect> &rect)
{
    if (rect == m_clip)
        return;
    // Intersecting can only shrink a clip, so a new one starts from the unclipped saved state.
    // Saving again at once leaves one saved state for the next change or for finish().
    m_encoder->restoreDc();
    m_encoder->saveDc();
    if (rect)
        m_encoder->intersectClipRect(*rect);
    m_clip = rect;
    // Restoring brought back the stock objects and the default colours and modes.
    m_pen.isSelected = m_brush.isSelected = m_font.isSelected = false;
    m_textColor.reset();
    m_fillRule.reset();
}

void MetafileRecordSink::polyline(const MetafilePen &pen, const QPolygon &points)
{
    use(pen);
    m_encoder->polyline(points);
}

void MetafileRecordSink::polygons(const MetafilePen &pen, const MetafileBrush &brush,
                                  Qt::FillRule rule, const QList<QPolygon> &polygons)
{
    if (polygons.isEmpty())
        return;
    use(pen);
    use(brush);
    if (m_fillRule != rule)
        m_encoder->setPolyFillMode(rule);
    m_fillRule = rule;
    if (polygons.size() == 1)
        m_encoder->polygon(polygons.first());
    else
        m_encoder->polyPolygon(polygons);
}

void MetafileRecordSink::rectangle(const MetafilePen &pen, const MetafileBrush &brush, const QRect &rect)
{
    use(pen);
    use(brush);
    m_encoder->rectangle(rect);
}

void MetafileRecordSink::ellipse(const MetafilePen &pen, const MetafileBrush &brush, const QRect &rect)
{
    use(pen);
    use(brush);
    m_encoder->ellipse(rect);
}

void MetafileRecordSink::text(const MetafileFont &font, QRgb color, QPoint origin, const QString &text,
                              const QList<int> &advances)
{
    use(font);
    if (m_textColor != color)
        m_encoder->setTextColor(color);
    m_textColor = color;
    m_encoder->text(origin, text, advances);
}

bool MetafileRecordSink::holdsText(const QString &text) const
{
    return m_encoder->holdsText(text);
}

QByteArray MetafileRecordSink::finish()
{
    // Back to the stock objects, so that ours can be deleted.
    m_encoder->restoreDc();
    for (int slot : {m_pen.slot, m_brush.slot, m_font.slot}) {
        if (slot >= 0)
            m_encoder->deleteObject(slot);
    }
    // The list never shrinks, so its size is the peak number of slots in use, including the extra
    // one taken during a replacement.
    return m_encoder->finish(int(m_slotInUse.size()));
}

} // namespace pluvex
