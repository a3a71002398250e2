#pragma once

#include "metafileencoder.h"
#include "recordbuffer.h"

#include <QSize>

namespace pluvex {

// Records of an enhanced metafile (EMF). The device units are pixels at 96 dpi, and the
// mapping mode makes `unitsPerPixel` logical units of one pixel; the header's bounds give the
// picture's size in pixels and its frame in 0.01 mm.
class EmfEncoder : public MetafileEncoder
{
public:
    EmfEncoder(QSize size, int unitsPerPixel);

    void createPen(int slot, const MetafilePen &pen) override;
    void createBrush(int slot, const MetafileBrush &brush) override;
    void createFont(int slot, const MetafileFont &font) override;
    void selectObject(int slot) override;
    void deleteObject(int slot) override;

    void setTextColor(QRgb color) override;
    void setPolyFillMode(Qt::FillRule rule) override;
    void saveDc() override;
    void restoreDc() override;
    void intersectClipRect(const QRect &rect) override;

    void polyline(const QPolygon &points) override;
    void polygon(const QPolygon &points) override;
    void polyPolygon(const QList<QPolygon> &polygons) override;
    void rectangle(const QRect &rect) override;
    void ellipse(const QRect &rect) override;
    void text(QPoint origin, const QString &text, const QList<int> &advances) override;
    bool holdsText(const QString &text) const override;

    QByteArray finish(int objectSlots) override;

private:
    void record(quint32 type, const RecordBuffer &body);
    void points(quint32 type, const QPolygon &points);

    QSize m_size;
    int m_unitsPerPixel;
    RecordBuffer m_records;
    quint32 m_recordCount = 0;
};

} // namespace pluvex
