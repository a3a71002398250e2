#include "fuzztargets.h"

#include "export/metafiledevice.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <array>
#include <cstdlib>

namespace pluvex::fuzz {

namespace {

// Fonts need a GUI application; the replay test brings its own, a fuzzer run makes one here.
void ensureApplication()
{
    if (QCoreApplication::instance()) {
        check(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr);
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_metafile";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

// Reads the input as a stream of small numbers; past the end it reads zeros. Callers read in
// braced lists or one by one, so that the order of reads is the same with every compiler.
class Input
{
public:
    Input(const uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_at >= m_size; }
    quint8 byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    quint16 word()
    {
        const quint8 low = byte();
        return quint16(low | byte() << 8);
    }
    int pick(int count) { return byte() % count; }
    bool flag() { return byte() & 1; }
    // Mostly on or near the picture, sometimes far off it.
    qreal coordinate() { return qint16(word()) / 8.0; }
    QPointF point() { return {coordinate(), coordinate()}; }
    QRectF rect() { return {point(), QSizeF{coordinate(), coordinate()}}; }
    // Ordinary factors, and the degenerate and huge ones that a transform may also hold.
    qreal factor()
    {
        static constexpr std::array<qreal, 12> factors{1, 0.5, 2, -1, 0, 1e-9, 1e9, 1e30, -1e30, 3.7, 1e300, 0.001};
        return factors.at(pick(int(factors.size())));
    }
    QColor color() { return QColor{byte(), byte(), byte(), pick(4) == 0 ? byte() : 255}; }

private:
    const uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

QString text(Input &in)
{
    static const std::array<QString, 8> pieces{
        QStringLiteral("年径流总量控制率(%)"), QStringLiteral("设计降雨量(mm)"), QStringLiteral("100.00"),
        QStringLiteral("A"), QStringLiteral(" "), QStringLiteral("\U0001F327雨"), QStringLiteral("x\ty\nz"),
        QString()};
    QString result = pieces.at(in.pick(int(pieces.size())));
    // Any UTF-16 code units, lone surrogates included.
    for (int count = in.pick(4); count > 0; --count)
        result.append(QChar(in.word()));
    return result;
}

QPen pen(Input &in)
{
    static constexpr std::array<Qt::PenStyle, 7> styles{Qt::NoPen, Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                        Qt::DashDotLine, Qt::DashDotDotLine, Qt::CustomDashLine};
    QPen pen(in.color());
    pen.setStyle(styles.at(in.pick(int(styles.size()))));
    if (pen.style() == Qt::CustomDashLine)
        pen.setDashPattern({1.0 + in.pick(8), 1.0 + in.pick(8)});
    pen.setWidthF(in.pick(8) == 0 ? in.factor() * 1000 : in.byte() / 16.0);
    pen.setCosmetic(in.flag());
    pen.setCapStyle(in.flag() ? Qt::RoundCap : Qt::FlatCap);
    return pen;
}

QBrush brush(Input &in)
{
    switch (in.pick(4)) {
    case 0:
        return Qt::NoBrush;
    case 1: {
        QLinearGradient gradient{in.point(), in.point()};
        gradient.setColorAt(0, in.color());
        gradient.setColorAt(1, in.color());
        return gradient;
    }
    case 2:
        return QBrush(in.color(), Qt::Dense4Pattern);
    }
    return in.color();
}

QPolygonF polygon(Input &in)
{
    QPolygonF points;
    for (int count = in.pick(12); count > 0; --count)
        points.append(in.point());
    return points;
}

QPainterPath path(Input &in)
{
    QPainterPath path;
    path.setFillRule(in.flag() ? Qt::WindingFill : Qt::OddEvenFill);
    for (int count = in.pick(10); count > 0; --count) {
        switch (in.pick(6)) {
        case 0:
            path.moveTo(in.point());
            break;
        case 1:
            path.lineTo(in.point());
            break;
        case 2: {
            const QPointF first = in.point();
            const QPointF second = in.point();
            path.cubicTo(first, second, in.point());
            break;
        }
        case 3: {
            const QPointF control = in.point();
            path.quadTo(control, in.point());
            break;
        }
        case 4:
            path.addEllipse(in.rect());
            break;
        case 5:
            path.closeSubpath();
            break;
        }
    }
    return path;
}

QFont font(Input &in)
{
    QFont font;
    font.setPixelSize(1 + (in.pick(8) == 0 ? in.word() % 2000 : in.pick(40)));
    font.setBold(in.flag());
    font.setItalic(in.flag());
    return font;
}

// Draws what the input says, command by command, as a chart would and beyond.
void paint(QPainter &painter, Input in)
{
    int saved = 0;
    while (!in.atEnd()) {
        switch (in.pick(16)) {
        case 0:
            painter.setPen(pen(in));
            break;
        case 1:
            painter.setBrush(brush(in));
            break;
        case 2:
            painter.drawLine(QLineF{in.point(), in.point()});
            break;
        case 3:
            painter.drawPolyline(polygon(in));
            break;
        case 4: {
            const QPolygonF points = polygon(in);
            painter.drawPolygon(points, in.flag() ? Qt::WindingFill : Qt::OddEvenFill);
            break;
        }
        case 5:
            painter.drawRect(in.rect());
            break;
        case 6:
            painter.drawEllipse(in.rect());
            break;
        case 7:
            painter.drawPath(path(in));
            break;
        case 8: {
            painter.setFont(font(in));
            const QPointF origin = in.point();
            painter.drawText(origin, text(in));
            break;
        }
        case 9: {
            painter.translate(in.point());
            const int eighths = in.pick(8);
            painter.rotate(eighths * 45.0 + in.byte());
            break;
        }
        case 10: {
            const qreal sx = in.factor();
            painter.scale(sx, in.factor());
            painter.shear(in.pick(3) * 0.25, 0);
            break;
        }
        case 11:
            if (in.flag())
                painter.resetTransform();
            else
                painter.setWorldTransform(QTransform{in.factor(), in.factor(), in.factor(), in.factor(),
                                                     in.coordinate(), in.coordinate()});
            break;
        case 12: {
            static constexpr std::array<Qt::ClipOperation, 3> operations{Qt::ReplaceClip, Qt::IntersectClip,
                                                                         Qt::NoClip};
            const Qt::ClipOperation operation = operations.at(in.pick(3));
            if (in.flag())
                painter.setClipRect(in.rect(), operation);
            else
                painter.setClipPath(path(in), operation);
            break;
        }
        case 13:
            painter.setClipping(in.flag());
            break;
        case 14:
            painter.save();
            ++saved;
            break;
        case 15:
            if (saved > 0) {
                painter.restore();
                --saved;
            }
            break;
        }
    }
}

quint16 u16(const QByteArray &bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }
quint32 u32(const QByteArray &bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

// The header agrees with the records, every record lies within the file, and every object
// used was created in a handle the header counts.
void checkEmf(const QByteArray &emf)
{
    check(emf.size() >= 108 && u32(emf, 0) == 1 && u32(emf, 4) == 108 && u32(emf, 40) == 0x464D4520);
    check(qsizetype(u32(emf, 48)) == emf.size());
    const quint32 handles = u16(emf, 56);
    quint32 records = 0;
    quint32 type = 0;
    QList<bool> created(handles, false);
    qsizetype at = 0;
    while (at < emf.size()) {
        check(at + 8 <= emf.size());
        type = u32(emf, at);
        const quint32 size = u32(emf, at + 4);
        check(size >= 8 && size % 4 == 0 && size <= quint32(emf.size() - at));
        if (type == 37 || type == 38 || type == 39 || type == 40 || type == 82) {
            check(size >= 12);
            const quint32 handle = u32(emf, at + 8);
            check(handle > 0 && handle < handles);
            const bool creates = type == 38 || type == 39 || type == 82;
            check(created[handle] != creates);
            if (type != 37)
                created[handle] = creates;
        }
        ++records;
        at += size;
    }
    check(records == u32(emf, 52));
    check(type == 14); // EMR_EOF
    check(!created.contains(true));
}

// As for EMF, with WMF's object table: a new object takes the lowest free slot.
void checkWmf(const QByteArray &wmf)
{
    check(wmf.size() >= 22 + 18 && u32(wmf, 0) == 0x9AC6CDD7);
    quint16 checksum = 0;
    for (int word = 0; word < 10; ++word)
        checksum ^= u16(wmf, 2 * word);
    check(u16(wmf, 20) == checksum);
    const QByteArray body = wmf.mid(22);
    check(u16(body, 0) == 1 && u16(body, 2) == 9 && u16(body, 4) == 0x0300);
    check(qsizetype(u32(body, 6)) * 2 == body.size());
    const qsizetype objectSlots = u16(body, 10);
    QList<bool> table;
    quint32 largest = 0;
    quint16 function = 0xFFFF;
    qsizetype at = 18;
    while (at < body.size()) {
        check(at + 6 <= body.size());
        const quint32 words = u32(body, at);
        function = u16(body, at + 4);
        check(words >= 3 && words <= quint32((body.size() - at) / 2));
        largest = std::max(largest, words);
        if (function == 0x02FA || function == 0x02FB || function == 0x02FC) {
            const qsizetype free = table.indexOf(false);
            if (free < 0)
                table.append(true);
            else
                table[free] = true;
            check(table.size() <= objectSlots);
        }
        if (function == 0x012D || function == 0x01F0) {
            check(words >= 4);
            const quint16 slot = u16(body, at + 6);
            check(table.value(slot));
            if (function == 0x01F0)
                table[slot] = false;
        }
        at += 2 * qsizetype(words);
    }
    check(function == 0x0000); // META_EOF
    check(u32(body, 12) == largest);
    check(!table.contains(true));
}

} // namespace

void metafile(const uint8_t *data, std::size_t size)
{
    ensureApplication();
    Input in(data, size);
    const QSize pictureSize(1 + in.word() % 40000, 1 + in.word() % 3000);
    for (MetafileFormat format : {MetafileFormat::Emf, MetafileFormat::Wmf}) {
        QBuffer buffer;
        MetafileDevice device(format, pictureSize, &buffer);
        QPainter painter;
        if (!painter.begin(&device)) {
            // Only a WMF too large for 16-bit coordinates is refused.
            check(format == MetafileFormat::Wmf && device.unitsPerPixel() == 0 && !device.errorString().isEmpty());
            continue;
        }
        paint(painter, in);
        check(painter.end());
        if (format == MetafileFormat::Emf)
            checkEmf(buffer.data());
        else
            checkWmf(buffer.data());
    }
}

} // namespace pluvex::fuzz

#ifdef PLUVEX_LIBFUZZER
// Qt's warnings about odd drawing (unbalanced painter states, missing fonts) would drown the
// fuzzer's own output.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    pluvex::fuzz::metafile(data, size);
    return 0;
}
#endif
