#pragma once

#include "metafilestyle.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>

namespace pluvex {

// Turns GDI drawing calls into the records of one metafile format. Coordinates, pen widths,
// font heights and text advances are logical units (a fixed fraction of a pixel, chosen by the
// device); a QRect carries the four edges as GDI takes them (left(),
// top(), right(), bottom() are the record's values). Objects live in numbered slots counted from 0; the record
// sink picks the lowest free slot, which is also where a WMF reader puts a new object.
class MetafileEncoder
{
public:
    virtual ~MetafileEncoder() = default;

    virtual void createPen(int slot, const MetafilePen &pen) = 0;
    virtual void createBrush(int slot, const MetafileBrush &brush) = 0;
    virtual void createFont(int slot, const MetafileFont &font) = 0;
    virtual void selectObject(int slot) = 0;
    virtual void deleteObject(int slot) = 0;

    virtual void setTextColor(QRgb color) = 0;
    virtual void setPolyFillMode(Qt::FillRule rule) = 0;
    virtual void saveDc() = 0;
    virtual void restoreDc() = 0;
    virtual void intersectClipRect(const QRect &rect) = 0;

    virtual void polyline(const QPolygon &points) = 0;
    virtual void polygon(const QPolygon &points) = 0;
    virtual void polyPolygon(const QList<QPolygon> &polygons) = 0;
    virtual void rectangle(const QRect &rect) = 0;
    virtual void ellipse(const QRect &rect) = 0;
    // Text with its baseline starting at `origin`; `advances` holds the advance of every
    // UTF-16 code unit (0 for the second half of a surrogate pair).
    virtual void text(QPoint origin, const QString &text, const QList<int> &advances) = 0;
    // Whether text() can record `text` as characters; other text is drawn as outlines.
    virtual bool holdsText(const QString &text) const = 0;

    // The whole file: header, the records so far and the end-of-file record. `objectSlots` is
    // the largest number of slots in use at once.
    virtual QByteArray finish(int objectSlots) = 0;
};

} // namespace pluvex
