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

// A line, a filled rectangle, a dotted ellipse and one Chinese character turned by -90°.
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
    painter.end();
    return buffer.data();
}

int textAdvance()
{
    return qRound(QFontMetricsF(textFont()).horizontalAdvance(QStringLiteral("年")));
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
        QCOMPARE(QList<qint32>({i32(emf, 8), i32(emf, 12), i32(emf, 16), i32(emf, 20)}), QList<qint32>({0, 0, 39, 29}));
        // The frame in 0.01 mm: 40 x 30 pixels at 96 dpi are 10.58 x 7.94 mm.
        QCOMPARE(QList<qint32>({i32(emf, 24), i32(emf, 28), i32(emf, 32), i32(emf, 36)}), QList<qint32>({0, 0, 1057, 793}));

        quint32 records = 0;
        quint32 largestHandle = 0;
        quint32 lastType = 0;
        std::map<quint32, int> counts;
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
            if (type == 82) {
                QCOMPARE(i32(emf, at + 12), -16); // height
                QCOMPARE(i32(emf, at + 20), 900); // escapement: reading bottom to top
            }
            if (type == 84) {
                const quint32 chars = u32(emf, at + 44);
                QCOMPARE(chars, 1u);
                QCOMPARE(u16(emf, at + u32(emf, at + 48)), quint16(0x5E74)); // 年
                QCOMPARE(i32(emf, at + u32(emf, at + 72)), textAdvance());
                // The baseline starts at the translated origin.
                QCOMPARE(QPoint(i32(emf, at + 36), i32(emf, at + 40)), QPoint(20, 28));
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
        QCOMPARE(counts[84], 1); // the text
    }

    void wmfHeaderAndRecords()
    {
        const QByteArray wmf = tinyPicture(MetafileFormat::Wmf);
        QCOMPARE(u32(wmf, 0), 0x9AC6CDD7u);
        QCOMPARE(QList<qint16>({i16(wmf, 6), i16(wmf, 8), i16(wmf, 10), i16(wmf, 12)}), QList<qint16>({0, 0, 40, 30}));
        QCOMPARE(u16(wmf, 14), quint16(96));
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
            if (function == 0x02FB) {
                QCOMPARE(i16(body, at + 6), qint16(-16));
                QCOMPARE(i16(body, at + 10), qint16(900));
                QCOMPARE(quint8(body.at(at + 6 + 13)), quint8(134)); // GB2312
            }
            if (function == 0x0A32) {
                ++texts;
                QCOMPARE(QPoint(i16(body, at + 8), i16(body, at + 6)), QPoint(20, 28));
                QCOMPARE(i16(body, at + 10), qint16(2));
                QCOMPARE(body.mid(at + 14, 2), QByteArray("\xC4\xEA")); // 年 in GBK
                QCOMPARE(i16(body, at + 16), qint16(textAdvance()));
                QCOMPARE(i16(body, at + 18), qint16(0));
            }
            at += 2 * qsizetype(words);
        }
        QCOMPARE(at, body.size());
        QCOMPARE(lastFunction, quint16(0)); // META_EOF
        QCOMPARE(texts, 1);
        QCOMPARE(table.count(true), 0);     // every object deleted at the end
        QCOMPARE(u32(body, 12), largestRecord);
        QCOMPARE(qsizetype(u16(body, 10)), peak);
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
