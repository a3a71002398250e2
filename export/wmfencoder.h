#pragma once

#include "metafileencoder.h"
#include "recordbuffer.h"

#include <QSize>

namespace pluvex {

// Records of a Windows metafile (WMF) with the placeable header in front. There are
// `unitsPerPixel` logical units to a pixel at 96 dpi: the header gives the units per inch and
// the picture's bounds in them, and the window extent is the same size. WMF coordinates and
// counts are 16-bit: longer polylines are split, and polygons with more points than a record
// holds are thinned. WMF text is 8-bit and readers disagree on its character set, so it holds
// ASCII only.
class WmfEncoder : public MetafileEncoder
{
public:
    WmfEncoder(QSize size, int unitsPerPixel);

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
    void record(quint16 function, const RecordBuffer &body);
    void points(quint16 function, const QPolygon &points);
    void edges(quint16 function, const QRect &rect);

    QSize m_size;
    int m_unitsPerPixel;
    RecordBuffer m_records;
    quint32 m_largestRecord = 0; // in 16-bit words
};

} // namespace pluvex
