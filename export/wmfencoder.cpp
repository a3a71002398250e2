#include "wmfencoder.h"

#include "core/platform.h"

#include <algorithm>

namespace pluvex {

namespace {

// Record functions of [MS-WMF] 2.1.1.1.
enum WmfRecord : quint16 {
    META_EOF = 0x0000,
    META_SAVEDC = 0x001E,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_SETPOLYFILLMODE = 0x0106,
    META_RESTOREDC = 0x0127,
    META_SELECTOBJECT = 0x012D,
    META_SETTEXTALIGN = 0x012E,
    META_DELETEOBJECT = 0x01F0,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_POLYGON = 0x0324,
    META_INTERSECTCLIPRECT = 0x0416,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_POLYPOLYGON = 0x0538,
    META_EXTTEXTOUT = 0x0A32,
};

constexpr quint16 MM_ANISOTROPIC = 8;
constexpr quint16 TRANSPARENT = 1;
constexpr quint16 TA_BASELINE = 24;
constexpr quint8 GB2312_CHARSET = 134;
constexpr int faceNameBytes = 32;
constexpr int dotsPerInch = 96;
constexpr qsizetype mostPolygonPoints = 32767;  // a signed 16-bit count
constexpr qsizetype mostPolyPolygonCount = 65535; // unsigned 16-bit counts
constexpr qsizetype mostTextBytes = 32767;

void colorRef(RecordBuffer &out, QRgb color)
{
    out.u8(quint8(qRed(color)));
    out.u8(quint8(qGreen(color)));
    out.u8(quint8(qBlue(color)));
    out.u8(0);
}

// WMF coordinates are 16-bit.
qint16 coordinate(int value)
{
    return qint16(qBound(-32768, value, 32767));
}

void pointsS(RecordBuffer &out, const QPolygon &points)
{
    for (const QPoint &point : points) {
        out.i16(coordinate(point.x()));
        out.i16(coordinate(point.y()));
    }
}

// At most `most` points of `points`, evenly spread and keeping the first and the last.
QPolygon thinned(const QPolygon &points, qsizetype most)
{
    if (points.size() <= most)
        return points;
    QPolygon result;
    result.reserve(most);
    const qsizetype last = points.size() - 1;
    for (qsizetype i = 0; i < most; ++i)
        result.append(points.at(i * last / (most - 1)));
    return result;
}

} // namespace

WmfEncoder::WmfEncoder(QSize size, int unitsPerPixel) : m_size(size), m_unitsPerPixel(unitsPerPixel)
{
    RecordBuffer mapMode;
    mapMode.u16(MM_ANISOTROPIC);
    record(META_SETMAPMODE, mapMode);
    RecordBuffer origin;
    origin.i16(0);
    origin.i16(0);
    record(META_SETWINDOWORG, origin);
    RecordBuffer extent; // y before x, as in every WMF point record of this kind
    extent.i16(coordinate(size.height() * unitsPerPixel));
    extent.i16(coordinate(size.width() * unitsPerPixel));
    record(META_SETWINDOWEXT, extent);
    RecordBuffer mode;
    mode.u16(TRANSPARENT);
    record(META_SETBKMODE, mode);
    RecordBuffer align;
    align.u16(TA_BASELINE);
    record(META_SETTEXTALIGN, align);
}

void WmfEncoder::record(quint16 function, const RecordBuffer &body)
{
    const quint32 words = quint32(3 + body.size() / 2);
    m_records.u32(words);
    m_records.u16(function);
    m_records.bytes(body.data());
    m_largestRecord = std::max(m_largestRecord, words);
}

void WmfEncoder::createPen(int, const MetafilePen &pen)
{
    RecordBuffer body;
    body.u16(quint16(pen.style));
    body.i16(coordinate(pen.width));
    body.i16(0);
    colorRef(body, pen.color);
    record(META_CREATEPENINDIRECT, body);
}

void WmfEncoder::createBrush(int, const MetafileBrush &brush)
{
    constexpr quint16 BS_SOLID = 0;
    constexpr quint16 BS_NULL = 1;
    RecordBuffer body;
    body.u16(brush.isNull ? BS_NULL : BS_SOLID);
    colorRef(body, brush.color);
    body.u16(0);
    record(META_CREATEBRUSHINDIRECT, body);
}

void WmfEncoder::createFont(int, const MetafileFont &font)
{
    RecordBuffer body;
    body.i16(coordinate(-font.height));
    body.i16(0);
    body.i16(qint16(font.escapement));
    body.i16(qint16(font.escapement));
    body.i16(qint16(font.weight));
    body.u8(font.italic ? 1 : 0);
    body.u8(0);
    body.u8(0);
    body.u8(GB2312_CHARSET); // the face name may be Chinese, written in GBK
    body.zeros(4); // precisions, quality, pitch and family: the defaults
    const QByteArray face = encodeGbk(font.family).left(faceNameBytes - 1);
    body.bytes(face);
    body.zeros(faceNameBytes - face.size());
    record(META_CREATEFONTINDIRECT, body);
}

void WmfEncoder::selectObject(int slot)
{
    RecordBuffer body;
    body.u16(quint16(slot));
    record(META_SELECTOBJECT, body);
}

void WmfEncoder::deleteObject(int slot)
{
    RecordBuffer body;
    body.u16(quint16(slot));
    record(META_DELETEOBJECT, body);
}

void WmfEncoder::setTextColor(QRgb color)
{
    RecordBuffer body;
    colorRef(body, color);
    record(META_SETTEXTCOLOR, body);
}

void WmfEncoder::setPolyFillMode(Qt::FillRule rule)
{
    constexpr quint16 ALTERNATE = 1;
    constexpr quint16 WINDING = 2;
    RecordBuffer body;
    body.u16(rule == Qt::WindingFill ? WINDING : ALTERNATE);
    record(META_SETPOLYFILLMODE, body);
}

void WmfEncoder::saveDc()
{
    record(META_SAVEDC, RecordBuffer());
}

void WmfEncoder::restoreDc()
{
    RecordBuffer body;
    body.i16(-1);
    record(META_RESTOREDC, body);
}

// Rectangle records list the edges backwards: bottom, right, top, left.
void WmfEncoder::edges(quint16 function, const QRect &rect)
{
    RecordBuffer body;
    body.i16(coordinate(rect.bottom()));
    body.i16(coordinate(rect.right()));
    body.i16(coordinate(rect.top()));
    body.i16(coordinate(rect.left()));
    record(function, body);
}

void WmfEncoder::intersectClipRect(const QRect &rect)
{
    edges(META_INTERSECTCLIPRECT, rect);
}

void WmfEncoder::points(quint16 function, const QPolygon &points)
{
    RecordBuffer body;
    body.i16(qint16(points.size()));
    pointsS(body, points);
    record(function, body);
}

// A polyline goes as a pen walk, a move to its first point and a line to each next one,
// not as META_POLYLINE: libwmf's SVG output writes a polyline without "fill:none", so a
// curve drawn as one comes out filled black below its chord. A walk has no length limit.
void WmfEncoder::polyline(const QPolygon &points)
{
    for (qsizetype i = 0; i < points.size(); ++i) {
        RecordBuffer body;
        body.i16(qint16(points.at(i).y()));
        body.i16(qint16(points.at(i).x()));
        record(i == 0 ? META_MOVETO : META_LINETO, body);
    }
}

void WmfEncoder::polygon(const QPolygon &points)
{
    this->points(META_POLYGON, thinned(points, mostPolygonPoints));
}

void WmfEncoder::polyPolygon(const QList<QPolygon> &polygons)
{
    for (qsizetype first = 0; first < polygons.size(); first += mostPolyPolygonCount) {
        QList<QPolygon> group;
        for (const QPolygon &polygon : polygons.mid(first, mostPolyPolygonCount))
            group.append(thinned(polygon, mostPolyPolygonCount));
        RecordBuffer body;
        body.u16(quint16(group.size()));
        for (const QPolygon &polygon : group)
            body.u16(quint16(polygon.size()));
        for (const QPolygon &polygon : group)
            pointsS(body, polygon);
        record(META_POLYPOLYGON, body);
    }
}

void WmfEncoder::rectangle(const QRect &rect)
{
    edges(META_RECTANGLE, rect);
}

void WmfEncoder::ellipse(const QRect &rect)
{
    edges(META_ELLIPSE, rect);
}

void WmfEncoder::text(QPoint origin, const QString &text, const QList<int> &advances)
{
    const QByteArray bytes = text.toLatin1();
    RecordBuffer body;
    body.i16(coordinate(origin.y()));
    body.i16(coordinate(origin.x()));
    body.i16(qint16(bytes.size()));
    body.u16(0); // options: neither clipped nor opaque
    body.bytes(bytes);
    if (bytes.size() % 2)
        body.u8(0);
    for (int advance : advances)
        body.i16(coordinate(advance));
    record(META_EXTTEXTOUT, body);
}

bool WmfEncoder::holdsText(const QString &text) const
{
    return text.size() <= mostTextBytes
           && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

QByteArray WmfEncoder::finish(int objectSlots)
{
    record(META_EOF, RecordBuffer());

    RecordBuffer placeable;
    placeable.u32(0x9AC6CDD7);
    placeable.u16(0);
    placeable.i16(0);
    placeable.i16(0);
    placeable.i16(coordinate(m_size.width() * m_unitsPerPixel));
    placeable.i16(coordinate(m_size.height() * m_unitsPerPixel));
    placeable.u16(quint16(dotsPerInch * m_unitsPerPixel));
    placeable.u32(0);
    quint16 checksum = 0;
    for (qsizetype at = 0; at < placeable.size(); at += 2)
        checksum ^= quint16(quint8(placeable.data().at(at)) | quint8(placeable.data().at(at + 1)) << 8);
    placeable.u16(checksum);

    constexpr quint16 headerWords = 9;
    RecordBuffer header;
    header.u16(1); // a metafile in memory, not on disk
    header.u16(headerWords);
    header.u16(0x0300);
    header.u32(quint32(headerWords + m_records.size() / 2));
    header.u16(quint16(objectSlots));
    header.u32(m_largestRecord);
    header.u16(0);
    return placeable.data() + header.data() + m_records.data();
}

} // namespace pluvex
