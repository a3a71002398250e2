#include "export/metafiledevice.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <map>

using namespace pluvex;

namespace {

constexpr QSize pictureSize(40, 30);
constexpr int units = 16; // logical units per pixel of a picture this small

quint16 u16(const QByteArray &bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }
qint16 i16(const QByteArray &bytes, qsizetype at) { return qFromLittleEndian<qint16>(bytes.constData() + at); }
quint32 u32(const QByteArray &bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }
qint32 i32(const QByteArray &bytes, qsizetype at) { return qFromLittleEndian<qint32>(bytes.constData() + at); }

QFont textFont()
{
    QFont font;
    font.setPixelSize(16);
    return font;
}

// A line, a filled rectangle, a dotted ellipse, one Chinese character turned by -90° and a digit.
QByteArray tinyPicture(MetafileFormat format)
{
    QBuffer buffer;
    MetafileDevice device(format, pictureSize, &buffer);
    QPainter painter(&device);
    painter.setPen(QPen(Qt::red, 1));
    painter.drawLine(0, 0, 39, 29);
    painter.setBrush(Qt::blue);
    painter.drawRect(5, 5, 10, 10);
    painter.setPen(QPen(Qt::green, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(20, 5, 10, 8);
    painter.setFont(textFont());
    painter.translate(20, 28);
    painter.rotate(-90);
    painter.drawText(0, 0, QStringLiteral("年"));
    painter.resetTransform();
    painter.drawText(2, 28, QStringLiteral("7"));
    painter.end();
    return buffer.data();
}

int advanceInUnits(const QString &text)
{
    return qRound(QFontMetricsF(textFont()).horizontalAdvance(text) * units);
}

} // namespace

class TestMetafileDevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emfHeaderAndRecords()
    {
        const QByteArray emf = tinyPicture(MetafileFormat::Emf);
        QCOMPARE(u32(emf, 0), 1u); // EMR_HEADER
        QCOMPARE(u32(emf, 40), 0x464D4520u);
        QCOMPARE(qsizetype(u32(emf, 48)), emf.size());
        // Bounds in pixels, the device units.
        QCOMPARE(QList<qint32>({i32(emf, 8), i32(emf, 12), i32(emf, 16), i32(emf, 20)}), QList<qint32>({0, 0, 39, 29}));
        // The frame in 0.01 mm: 40 x 30 pixels at 96 dpi are 10.58 x 7.94 mm.
        QCOMPARE(QList<qint32>({i32(emf, 24), i32(emf, 28), i32(emf, 32), i32(emf, 36)}), QList<qint32>({0, 0, 1057, 793}));

        quint32 records = 0;
        quint32 largestHandle = 0;
        quint32 lastType = 0;
        std::map<quint32, int> counts;
        QList<QPoint> textOrigins;
        qsizetype at = 0;
        while (at < emf.size()) {
            const quint32 type = u32(emf, at);
            const quint32 size = u32(emf, at + 4);
            QVERIFY2(size >= 8 && size % 4 == 0 && at + size <= emf.size(), qPrintable(QString::number(type)));
            ++records;
            ++counts[type];
            lastType = type;
            if (type == 38 || type == 39 || type == 82) // pen, brush, font
                largestHandle = std::max(largestHandle, u32(emf, at + 8));
            if (type == 17) // EMR_SETMAPMODE
                QCOMPARE(u32(emf, at + 8), 8u); // MM_ANISOTROPIC
            if (type == 9) // EMR_SETWINDOWEXTEX: the picture in logical units
                QCOMPARE(QSize(i32(emf, at + 8), i32(emf, at + 12)), pictureSize * units);
            if (type == 11) // EMR_SETVIEWPORTEXTEX: the picture in pixels
                QCOMPARE(QSize(i32(emf, at + 8), i32(emf, at + 12)), pictureSize);
            if (type == 82 && counts[82] == 1) {
                QCOMPARE(i32(emf, at + 12), -16 * units); // height
                QCOMPARE(i32(emf, at + 20), 900);         // escapement: reading bottom to top
            }
            if (type == 84) {
                QCOMPARE(u32(emf, at + 44), 1u);
                const QString text(QChar(u16(emf, at + u32(emf, at + 48))));
                QCOMPARE(i32(emf, at + u32(emf, at + 72)), advanceInUnits(text));
                textOrigins.append(QPoint(i32(emf, at + 36), i32(emf, at + 40)));
            }
            at += size;
        }
        QCOMPARE(at, emf.size());
        QCOMPARE(records, u32(emf, 52));
        QCOMPARE(lastType, 14u); // EMR_EOF
        QCOMPARE(quint32(u16(emf, 56)), largestHandle + 1);
        QCOMPARE(counts[4], 1);  // the line as a polyline
        QCOMPARE(counts[43], 1); // the rectangle
        QCOMPARE(counts[42], 1); // the ellipse
        QCOMPARE(counts[38], 2); // solid red and dotted green pens
        QCOMPARE(counts[9], 1);
        QCOMPARE(counts[11], 1);
        // Both texts as text, their baselines starting at the transformed origins.
        QCOMPARE(textOrigins, QList<QPoint>({QPoint(20, 28) * units, QPoint(2, 28) * units}));
    }

    void wmfHeaderAndRecords()
    {
        const QByteArray wmf = tinyPicture(MetafileFormat::Wmf);
        QCOMPARE(u32(wmf, 0), 0x9AC6CDD7u);
        QCOMPARE(QList<qint16>({i16(wmf, 6), i16(wmf, 8), i16(wmf, 10), i16(wmf, 12)}),
                 QList<qint16>({0, 0, 40 * units, 30 * units}));
        QCOMPARE(u16(wmf, 14), quint16(96 * units));
        quint16 checksum = 0;
        for (int word = 0; word < 10; ++word)
            checksum ^= u16(wmf, 2 * word);
        QCOMPARE(u16(wmf, 20), checksum);

        const QByteArray body = wmf.mid(22);
        QCOMPARE(u16(body, 0), quint16(1));
        QCOMPARE(u16(body, 2), quint16(9));
        QCOMPARE(u16(body, 4), quint16(0x0300));
        QCOMPARE(qsizetype(u32(body, 6)) * 2, body.size());

        // Replay the object table: a new object takes the lowest free slot.
        QList<bool> table;
        qsizetype peak = 0;
        quint32 largestRecord = 0;
        quint16 lastFunction = 0xFFFF;
        int texts = 0;
        QRgb brushColor = 0;
        QRect glyphBounds;
        qsizetype at = 18;
        while (at < body.size()) {
            const quint32 words = u32(body, at);
            const quint16 function = u16(body, at + 4);
            QVERIFY(words >= 3 && at + 2 * words <= body.size());
            largestRecord = std::max(largestRecord, words);
            lastFunction = function;
            if (function == 0x02FA || function == 0x02FC || function == 0x02FB) {
                const qsizetype free = table.indexOf(false);
                if (free < 0)
                    table.append(true);
                else
                    table[free] = true;
                peak = std::max(peak, qsizetype(table.count(true)));
            }
            if (function == 0x012D)
                QVERIFY(table.value(u16(body, at + 6)));
            if (function == 0x01F0) {
                QVERIFY(table.value(u16(body, at + 6)));
                table[u16(body, at + 6)] = false;
            }
            if (function == 0x020C) // META_SETWINDOWEXT, y first
                QCOMPARE(QSize(i16(body, at + 8), i16(body, at + 6)), pictureSize * units);
            if (function == 0x02FB) {
                QCOMPARE(i16(body, at + 6), qint16(-16 * units));
                QCOMPARE(i16(body, at + 10), qint16(0));
            }
            if (function == 0x02FC)
                brushColor = qRgb(quint8(body.at(at + 8)), quint8(body.at(at + 9)), quint8(body.at(at + 10)));
            // The Chinese character as outlines: polygons filled in the pen's green.
            if (function == 0x0538 && brushColor == qRgb(0, 255, 0)) {
                const qsizetype polygons = u16(body, at + 6);
                qsizetype points = 0;
                for (qsizetype k = 0; k < polygons; ++k)
                    points += u16(body, at + 8 + 2 * k);
                for (qsizetype k = 0; k < points; ++k) {
                    const qsizetype point = at + 8 + 2 * polygons + 4 * k;
                    glyphBounds |= QRect(i16(body, point), i16(body, point + 2), 1, 1);
                }
            }
            // The digit as text, with its advance in logical units.
            if (function == 0x0A32) {
                ++texts;
                QCOMPARE(QPoint(i16(body, at + 8), i16(body, at + 6)), QPoint(2, 28) * units);
                QCOMPARE(i16(body, at + 10), qint16(1));
                QCOMPARE(body.at(at + 14), '7');
                QCOMPARE(i16(body, at + 16), qint16(advanceInUnits(QStringLiteral("7"))));
            }
            at += 2 * qsizetype(words);
        }
        QCOMPARE(at, body.size());
        QCOMPARE(lastFunction, quint16(0)); // META_EOF
        QCOMPARE(texts, 1);
        // Turned by -90°, the glyph stands left of its baseline x = 20 (but for its descent) and
        // above y = 28, about 16 pixels square.
        QVERIFY2(QRect(QPoint(2, 10) * units, QPoint(23, 29) * units).contains(glyphBounds),
                 qPrintable(QString("%1 %2 %3 %4").arg(glyphBounds.x()).arg(glyphBounds.y()).arg(glyphBounds.width()).arg(glyphBounds.height())));
        QVERIFY(glyphBounds.width() > 8 * units && glyphBounds.height() > 8 * units);
        QCOMPARE(table.count(true), 0);     // every object deleted at the end
        QCOMPARE(u32(body, 12), largestRecord);
        QCOMPARE(qsizetype(u16(body, 10)), peak);
    }

    void logicalUnits_data()
    {
        QTest::addColumn<MetafileFormat>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("unitsPerPixel");
        QTest::newRow("emf") << MetafileFormat::Emf << QSize(513, 472) << 16;
        QTest::newRow("emf wide") << MetafileFormat::Emf << QSize(100000, 10) << 16;
        QTest::newRow("wmf") << MetafileFormat::Wmf << QSize(513, 472) << 16;
        QTest::newRow("wmf 2048 high") << MetafileFormat::Wmf << QSize(300, 2048) << 15;
        QTest::newRow("wmf 5000 wide") << MetafileFormat::Wmf << QSize(5000, 3000) << 6;
        QTest::newRow("wmf widest") << MetafileFormat::Wmf << QSize(32767, 1) << 1;
        QTest::newRow("wmf too wide") << MetafileFormat::Wmf << QSize(32768, 1) << 0;
    }

    // Logical units are as fine as the format's coordinates allow: a line from corner to
    // corner ends on the picture's corner in every size, and a WMF that even whole pixels
    // would overflow is refused.
    void logicalUnits()
    {
        QFETCH(MetafileFormat, format);
        QFETCH(QSize, size);
        QFETCH(int, unitsPerPixel);
        QBuffer buffer;
        MetafileDevice device(format, size, &buffer);
        QCOMPARE(device.unitsPerPixel(), unitsPerPixel);
        QPainter painter;
        if (unitsPerPixel == 0) {
            QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
            QVERIFY(!painter.begin(&device));
            QCOMPARE(device.errorString(), QString("The picture is too large for a WMF file."));
            return;
        }
        QVERIFY(painter.begin(&device));
        painter.drawLine(QPoint(0, 0), QPoint(size.width(), size.height()));
        QVERIFY(painter.end());

        const QByteArray bytes = buffer.data();
        const QPoint corner(size.width() * unitsPerPixel, size.height() * unitsPerPixel);
        const bool wmf = format == MetafileFormat::Wmf;
        if (wmf)
            QCOMPARE(QPoint(i16(bytes, 10), i16(bytes, 12)), corner);
        // The line's end: EMR_POLYLINE, or the META_LINETO of the WMF pen walk.
        qsizetype at = wmf ? 22 + 18 : 0;
        while (at < bytes.size()) {
            const qsizetype size = wmf ? 2 * qsizetype(u32(bytes, at)) : qsizetype(u32(bytes, at + 4));
            if (wmf && u16(bytes, at + 4) == 0x0213) {
                QCOMPARE(QPoint(i16(bytes, at + 8), i16(bytes, at + 6)), corner);
                return;
            }
            if (!wmf && u32(bytes, at) == 4) {
                QCOMPARE(QPoint(i32(bytes, at + 36), i32(bytes, at + 40)), corner);
                return;
            }
            at += size;
        }
        QFAIL("no polyline");
    }

    // WMF counts points in 16 bits: a polyline, drawn as a pen walk, keeps every point; a
    // polygon is thinned to the most points a record holds.
    void wmfLongShapes()
    {
        QPolygon zigzag;
        for (int i = 0; i < 40000; ++i)
            zigzag.append(QPoint(i % 400, i % 2));
        QBuffer buffer;
        MetafileDevice device(MetafileFormat::Wmf, QSize(400, 300), &buffer);
        QPainter painter(&device);
        painter.drawPolyline(zigzag);
        painter.drawPolygon(zigzag);
        QVERIFY(painter.end());

        const QByteArray body = buffer.data().mid(22);
        const int units = device.unitsPerPixel();
        // The polyline is a pen walk: a move, then a line to each next point.
        QList<QPolygon> walks;
        QPolygon polygon;
        for (qsizetype at = 18; at < body.size(); at += 2 * qsizetype(u32(body, at))) {
            const quint16 function = u16(body, at + 4);
            if (function == 0x0214)
                walks.append(QPolygon());
            if (function == 0x0214 || function == 0x0213)
                walks.last().append(QPoint(i16(body, at + 8), i16(body, at + 6)) / units);
            if (function != 0x0324)
                continue;
            for (qsizetype k = 0; k < i16(body, at + 6); ++k)
                polygon.append(QPoint(i16(body, at + 8 + 4 * k), i16(body, at + 10 + 4 * k)) / units);
        }
        QCOMPARE(walks.size(), 1);
        QCOMPARE(walks.first(), zigzag);
        QCOMPARE(polygon.size(), 32767);
        QCOMPARE(polygon.first(), zigzag.first());
        QCOMPARE(polygon.last(), zigzag.last());
    }

    void beginFailsOnUnwritableOutput()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("missing/chart.emf")));
        MetafileDevice device(MetafileFormat::Emf, pictureSize, &file);
        QPainter painter;
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QVERIFY(!painter.begin(&device));
        QVERIFY(!device.errorString().isEmpty());
    }
};

QTEST_MAIN(TestMetafileDevice)
#include "tst_metafiledevice.moc"
