/*
 * Builds an enhanced metafile in memory as a sequence of records. A drawing or object method fills
 * a RecordBuffer with the fields of its record, and record() appends that to m_records behind its
 * type and size and counts it. The constructor writes the coordinate mapping and text settings
 * first, so that later records are played under them. finish() closes the stream and only then
 * makes the header, which needs the final size and count, and puts it in front. Call it once,
 * last, since it appends the end record itself.
 */
#include "emfencoder.h"

#include <cstring>

namespace pluvex {

namespace {

// Record types of [MS-EMF] 2.1.1.
enum EmfRecord : quint32 {
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_POLYPOLYGON = 8,
    EMR_SETWINDOWEXTEX = 9,
    EMR_SETVIEWPORTEXTEX = 11,
    EMR_EOF = 14,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETPOLYFILLMODE = 19,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_INTERSECTCLIPRECT = 30,
    EMR_SAVEDC = 33,
    EMR_RESTOREDC = 34,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTW = 84,
};

// Has to equal the bytes finish() writes for the header: 88, then 12 and 8 for the two extensions.
constexpr quint32 headerSize = 108; // the header with both extensions and no description
constexpr quint32 MM_ANISOTROPIC = 8;
constexpr quint32 TRANSPARENT = 1;
constexpr quint32 TA_BASELINE = 24;
constexpr quint32 GM_COMPATIBLE = 1;
constexpr quint8 DEFAULT_CHARSET = 1;
constexpr int faceNameLength = 32; // UTF-16 code units, with the terminating zero
// The 92 bytes are those createFont writes field by field: five 4-byte numbers, eight single bytes
// and 64 for the face name.
constexpr int logFontPanoseTail = 320 - 92; // full name, style, version fields and panose

// The reference device of the header: a 96 dpi screen of 3840 x 2400 pixels, 1016 x 635 mm.
constexpr QSize referencePixels(3840, 2400);
// 3840 / 96 × 25.4 = 1016 and 2400 / 96 × 25.4 = 635, the same pixel size as in
// hundredthsOfMillimetre; change them together.
constexpr QSize referenceMillimetres(1016, 635);

// Red goes into the lowest byte and alpha is dropped: 0xFF102030 becomes 0x00302010.
quint32 colorRef(QRgb color)
{
    return quint32(qRed(color)) | quint32(qGreen(color)) << 8 | quint32(qBlue(color)) << 16;
}

// QRect's right() and bottom() lie inside the rectangle: 10 by 5 at the origin is written as 0, 0,
// 9, 4.
void rectL(RecordBuffer &out, const QRect &rect)
{
    out.i32(rect.left());
    out.i32(rect.top());
    out.i32(rect.right());
    out.i32(rect.bottom());
}

void pointsL(RecordBuffer &out, const QPolygon &points)
{
    for (const QPoint &point : points) {
        out.i32(point.x());
        out.i32(point.y());
    }
}

quint32 floatBits(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// 0.01 mm per pixel at 96 dpi.
int hundredthsOfMillimetre(int pixels)
{
    return qRound(pixels * 2540.0 / 96.0);
}

void sizeL(RecordBuffer &out, QSize size)
{
    out.i32(size.width());
    out.i32(size.height());
}

} // namespace

// Drawing coordinates are logical units. With 400 × 300 pixels and 20 units per pixel, a window of
// 8000 × 6000 maps onto a viewport of 400 × 300, so one unit is a twentieth of a pixel. The
// mapping mode comes first because the fixed modes ignore the extents.
EmfEncoder::EmfEncoder(QSize size, int unitsPerPixel) : m_size(size), m_unitsPerPixel(unitsPerPixel)
{
    RecordBuffer mapMode;
    mapMode.u32(MM_ANISOTROPIC);
    record(EMR_SETMAPMODE, mapMode);
    RecordBuffer window;
    sizeL(window, size * unitsPerPixel);
    record(EMR_SETWINDOWEXTEX, window);
    RecordBuffer viewport;
    sizeL(viewport, size);
    record(EMR_SETVIEWPORTEXTEX, viewport);
    RecordBuffer mode;
    mode.u32(TRANSPARENT);
    record(EMR_SETBKMODE, mode);
    RecordBuffer align;
    align.u32(TA_BASELINE);
    record(EMR_SETTEXTALIGN, align);
}

// The 8 is the type and size fields themselves. Record sizes must be multiples of 4, so a body
// with u8 or u16 fields has to be filled up by its writer, as createFont and text do.
void EmfEncoder::record(quint32 type, const RecordBuffer &body)
{
    m_records.u32(type);
    m_records.u32(quint32(8 + body.size()));
    m_records.bytes(body.data());
    ++m_recordCount;
}

void EmfEncoder::createPen(int slot, const MetafilePen &pen)
{
    RecordBuffer body;
    body.u32(quint32(slot + 1)); // handle 0 stands for the metafile itself
    body.u32(quint32(pen.style));
    body.i32(pen.width);
    body.i32(0);
    body.u32(colorRef(pen.color));
    record(EMR_CREATEPEN, body);
}

void EmfEncoder::createBrush(int slot, const MetafileBrush &brush)
{
    constexpr quint32 BS_SOLID = 0;
    constexpr quint32 BS_NULL = 1;
    RecordBuffer body;
    body.u32(quint32(slot + 1));
    body.u32(brush.isNull ? BS_NULL : BS_SOLID);
    body.u32(colorRef(brush.color));
    body.u32(0);
    record(EMR_CREATEBRUSHINDIRECT, body);
}

void EmfEncoder::createFont(int slot, const MetafileFont &font)
{
    RecordBuffer body;
    body.u32(quint32(slot + 1));
    // A negative height asks for the character height; a positive one would mean the cell height,
    // leading included.
    body.i32(-font.height);
    body.i32(0);
    body.i32(font.escapement);
    // The orientation repeats the escapement because compatible graphics mode does not turn glyphs
    // separately from their baseline.
    body.i32(font.escapement);
    body.i32(font.weight);
    body.u8(font.italic ? 1 : 0);
    body.u8(0);
    body.u8(0);
    body.u8(DEFAULT_CHARSET);
    body.zeros(4); // precisions, quality, pitch and family: the defaults
    // At most 31 units stay, leaving one for the ending zero. Arial has 5, so 2 × (32 − 5) = 54
    // zero bytes follow.
    const QString face = font.family.left(faceNameLength - 1);
    for (QChar c : face)
        body.u16(c.unicode());
    body.zeros(2 * (faceNameLength - face.size()));
    body.zeros(logFontPanoseTail);
    record(EMR_EXTCREATEFONTINDIRECTW, body);
}

void EmfEncoder::selectObject(int slot)
{
    RecordBuffer body;
    body.u32(quint32(slot + 1));
    record(EMR_SELECTOBJECT, body);
}

void EmfEncoder::deleteObject(int slot)
{
    RecordBuffer body;
    body.u32(quint32(slot + 1));
    record(EMR_DELETEOBJECT, body);
}

void EmfEncoder::setTextColor(QRgb color)
{
    RecordBuffer body;
    body.u32(colorRef(color));
    record(EMR_SETTEXTCOLOR, body);
}

void EmfEncoder::setPolyFillMode(Qt::FillRule rule)
{
    constexpr quint32 ALTERNATE = 1;
    constexpr quint32 WINDING = 2;
    RecordBuffer body;
    body.u32(rule == Qt::WindingFill ? WINDING : ALTERNATE);
    record(EMR_SETPOLYFILLMODE, body);
}

void EmfEncoder::saveDc()
{
    record(EMR_SAVEDC, RecordBuffer());
}

// −1 means the latest saved state. Going back to it is also how a clip gets wider again, as
// intersectClipRect can only shrink it.
void EmfEncoder::restoreDc()
{
    RecordBuffer body;
    body.i32(-1);
    record(EMR_RESTOREDC, body);
}

void EmfEncoder::intersectClipRect(const QRect &rect)
{
    RecordBuffer body;
    rectL(body, rect);
    record(EMR_INTERSECTCLIPRECT, body);
}

void EmfEncoder::points(quint32 type, const QPolygon &points)
{
    RecordBuffer body;
    rectL(body, points.boundingRect());
    body.u32(quint32(points.size()));
    pointsL(body, points);
    record(type, body);
}

void EmfEncoder::polyline(const QPolygon &points)
{
    this->points(EMR_POLYLINE, points);
}

void EmfEncoder::polygon(const QPolygon &points)
{
    this->points(EMR_POLYGON, points);
}

void EmfEncoder::polyPolygon(const QList<QPolygon> &polygons)
{
    // A null QRect adds nothing to a union, so the first polygon sets the bounds.
    QRect bounds;
    quint32 total = 0;
    for (const QPolygon &polygon : polygons) {
        bounds |= polygon.boundingRect();
        total += quint32(polygon.size());
    }
    RecordBuffer body;
    rectL(body, bounds);
    // A triangle and a square give 2 and 7, then 3 and 4, then the seven points in the same order.
    body.u32(quint32(polygons.size()));
    body.u32(total);
    for (const QPolygon &polygon : polygons)
        body.u32(quint32(polygon.size()));
    for (const QPolygon &polygon : polygons)
        pointsL(body, polygon);
    record(EMR_POLYPOLYGON, body);
}

void EmfEncoder::rectangle(const QRect &rect)
{
    RecordBuffer body;
    rectL(body, rect);
    record(EMR_RECTANGLE, body);
}

void EmfEncoder::ellipse(const QRect &rect)
{
    RecordBuffer body;
    rectL(body, rect);
    record(EMR_ELLIPSE, body);
}

void EmfEncoder::text(QPoint origin, const QString &text, const QList<int> &advances)
{
    // 8 + 16 + 4 + 8 for the parts before the text object and 40 for the object. Offsets count
    // from the start of the record, so the 8 bytes that record() adds are included.
    constexpr quint32 fixedPart = 76; // record header, bounds, mode, scales and the text object
    const quint32 chars = quint32(text.size());
    // Rounded up to 4 bytes to keep the advances aligned: 3 characters take 6 bytes, become 8, and
    // the advances start at 76 + 8 = 84.
    const quint32 stringBytes = (2 * chars + 3) & ~3u;
    const float scale = 2540.0f / 96.0f / float(m_unitsPerPixel); // 0.01 mm per logical unit
    RecordBuffer body;
    rectL(body, QRect(QPoint(0, 0), QPoint(-1, -1))); // bounds not computed
    body.u32(GM_COMPATIBLE);
    body.u32(floatBits(scale));
    body.u32(floatBits(scale));
    body.i32(origin.x());
    body.i32(origin.y());
    body.u32(chars);
    body.u32(fixedPart);
    body.u32(0); // options: neither clipped nor opaque
    rectL(body, QRect(QPoint(0, 0), QPoint(-1, -1)));
    body.u32(fixedPart + stringBytes);
    for (QChar c : text)
        body.u16(c.unicode());
    body.zeros(stringBytes - 2 * chars);
    // No count goes with them: a player takes one for each UTF-16 unit, so advances must have
    // text.size() entries.
    for (int advance : advances)
        body.i32(advance);
    record(EMR_EXTTEXTOUTW, body);
}

// Text is written in UTF-16 code units, as QString holds it, so no string has to be turned down.
bool EmfEncoder::holdsText(const QString &) const
{
    return true;
}

QByteArray EmfEncoder::finish(int objectSlots)
{
    RecordBuffer eof;
    eof.u32(0);  // no palette entries
    eof.u32(16); // where they would start
    eof.u32(20); // this record's size
    record(EMR_EOF, eof);

    RecordBuffer header;
    header.u32(EMR_HEADER);
    header.u32(headerSize);
    rectL(header, QRect(QPoint(0, 0), QPoint(m_size.width() - 1, m_size.height() - 1)));
    // 400 pixels are 10583 hundredths of a millimetre, less 1 for the inclusive edge.
    rectL(header, QRect(QPoint(0, 0), QPoint(hundredthsOfMillimetre(m_size.width()) - 1,
                                             hundredthsOfMillimetre(m_size.height()) - 1)));
    header.u32(0x464D4520); // " EMF"
    header.u32(0x00010000);
    header.u32(quint32(headerSize + m_records.size()));
    // The header does not pass through record(), so it is added to the count here.
    header.u32(m_recordCount + 1);
    // Handle 0 counts too; objectSlots has to be greater than the highest slot used.
    header.u16(quint16(objectSlots + 1));
    header.u16(0);
    header.u32(0); // no description
    header.u32(0);
    header.u32(0); // no palette
    header.i32(referencePixels.width());
    header.i32(referencePixels.height());
    header.i32(referenceMillimetres.width());
    header.i32(referenceMillimetres.height());
    header.u32(0); // no pixel format
    header.u32(0);
    header.u32(0); // not OpenGL
    header.u32(quint32(referenceMillimetres.width() * 1000));
    header.u32(quint32(referenceMillimetres.height() * 1000));
    return header.data() + m_records.data();
}

} // namespace pluvex
