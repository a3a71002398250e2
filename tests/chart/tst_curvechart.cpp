#include "core/error.h"
#include "chart/curvechart.h"
#include "chart/readout.h"
#include "chart/readoutpanel.h"

#include "entrylist.h"

#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QValueAxis>

using namespace pluvex;

namespace {

// A rising curve over 0..150 mm, one point per millimetre.
CalculationResult risingCurve()
{
    QStringList entries;
    for (int mm = 3; mm <= 150; ++mm)
        entries.append(QString::number(mm) + '=' + QString::number(100.0 * mm / 150, 'f', 2) + "%");
    return ratedResult(entries);
}

QImage picture(CurveChart &chart)
{
    QImage image(chart.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    chart.renderPicture(painter);
    return image;
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

} // namespace

class TestCurveChart : public QObject
{
    Q_OBJECT

private:
    // A chart on screen at the program's design size.
    [[nodiscard]] static bool show(CurveChart &chart)
    {
        chart.resize(513, 472);
        chart.show();
        return QTest::qWaitForWindowExposed(&chart);
    }

    static QLineSeries *series(CurveChart &chart)
    {
        return qobject_cast<QLineSeries *>(chart.chart()->series().constFirst());
    }

private Q_SLOTS:
    void settings()
    {
        CurveChart chart;
        QLineSeries *line = series(chart);
        QCOMPARE(line->pen().color(), QColor(68, 102, 163));
        QVERIFY(!chart.chart()->legend()->isVisible());
        QVERIFY(chart.chart()->title().isEmpty());
        QCOMPARE(chart.rubberBand(), QChartView::NoRubberBand);
        for (QValueAxis *axis : {chart.leftAxis(), chart.bottomAxis()}) {
            QCOMPARE(axis->gridLinePen().color(), QColor(255, 128, 128));
            QCOMPARE(axis->gridLinePen().style(), Qt::DotLine);
            QCOMPARE(axis->linePen().color(), QColor(192, 192, 192));
        }
        QCOMPARE(chart.leftAxis()->labelFormat(), QString("%.2f"));
        QCOMPARE(chart.leftAxisTitle(), QString("年径流总量控制率(%)"));
    }

    void fill_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<double>("bottomMaximum");
        QTest::newRow("one point per whole millimetre")
            << QStringList{"2.3=10.00%", "2.5=12.00%", "2.9=13.00%", "3.1=20.00%", "3.1=20.00%", "4.0=30.00%"}
            << QList<QPointF>{{2.3, 10}, {3.1, 20}, {4.0, 30}} << 14.0;
        QTest::newRow("tenths") << QStringList{"21=10.00%", "21=10.00%", "22=15.00%", "1527=100.00%"}
                                << QList<QPointF>{{21, 10}, {22, 15}, {1527, 100}} << 1537.0;
        QTest::newRow("millimetres up to 152.7") << QStringList{"3=1.00%", "152.7=99.50%"}
                                                 << QList<QPointF>{{3, 1}, {152.7, 99.5}} << 162.0;
        QTest::newRow("empty") << QStringList{} << QList<QPointF>{} << 10.0;
    }

    // The series holds the chosen points and both axes are fixed, also after an earlier curve.
    void fill()
    {
        QFETCH(QStringList, entries);
        QFETCH(QList<QPointF>, points);
        QFETCH(double, bottomMaximum);
        CurveChart chart;
        chart.fill(risingCurve());
        chart.setHoverIndex(5);
        chart.fill(ratedResult(entries));
        QCOMPARE(chart.points(), points);
        QCOMPARE(series(chart)->points(), points);
        QCOMPARE(chart.hoverIndex(), -1);
        QCOMPARE(chart.leftAxis()->min(), 0.0);
        QCOMPARE(chart.leftAxis()->max(), 100.0);
        QCOMPARE(chart.bottomAxis()->min(), 0.0);
        QCOMPARE(chart.bottomAxis()->max(), bottomMaximum);
    }

    void hoverIndexStaysInRange_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<qsizetype>("index");
        QTest::addColumn<qsizetype>("expected");
        QTest::newRow("valid") << QStringList{"3=10.00%", "8=90.00%"} << qsizetype(1) << qsizetype(1);
        QTest::newRow("past the end") << QStringList{"3=10.00%", "8=90.00%"} << qsizetype(2) << qsizetype(-1);
        QTest::newRow("negative") << QStringList{"3=10.00%"} << qsizetype(-7) << qsizetype(-1);
        QTest::newRow("0 on an empty curve") << QStringList{} << qsizetype(0) << qsizetype(-1);
    }

    void hoverIndexStaysInRange()
    {
        QFETCH(QStringList, entries);
        QFETCH(qsizetype, index);
        QFETCH(qsizetype, expected);
        CurveChart chart;
        chart.fill(ratedResult(entries));
        chart.setHoverIndex(index);
        QCOMPARE(chart.hoverIndex(), expected);
        chart.showReadout("text");
        QCOMPARE(chart.readoutPanel()->isVisibleTo(&chart), expected >= 0);
    }

    // Our hit test under the pointer: on a point, on the line drawn to a point, or nothing.
    void mouseMoveSetsTheHoverIndex()
    {
        CurveChart chart;
        chart.fill(risingCurve());
        QVERIFY(show(chart));
        QSignalSpy moved(&chart, &CurveChart::mouseMoved);

        const QPoint onPoint = chart.pointPosition(40);
        QTest::mouseMove(chart.viewport(), onPoint + QPoint(2, 1));
        QTRY_COMPARE(moved.count(), 1);
        QCOMPARE(chart.hoverIndex(), 40);

        // Halfway along a segment, between two points.
        const QPoint between = (chart.pointPosition(100) + chart.pointPosition(101)) / 2;
        QTest::mouseMove(chart.viewport(), between);
        QTRY_COMPARE(moved.count(), 2);
        QVERIFY(chart.hoverIndex() == 100 || chart.hoverIndex() == 101);

        QTest::mouseMove(chart.viewport(), QPoint(chart.width() - 5, chart.height() - 5));
        QTRY_COMPARE(moved.count(), 3);
        QCOMPARE(chart.hoverIndex(), -1);
    }

    void readoutPlacing_data()
    {
        QTest::addColumn<qsizetype>("index");
        QTest::addColumn<bool>("atRightEdge");
        QTest::addColumn<bool>("below");
        QTest::newRow("middle: centred above") << qsizetype(70) << false << false;
        QTest::newRow("top right: inside the right edge, below") << qsizetype(147) << true << true;
    }

    void readoutPlacing()
    {
        QFETCH(qsizetype, index);
        QFETCH(bool, atRightEdge);
        QFETCH(bool, below);
        CurveChart chart;
        // A curve from 50 % at 3 mm to 100 % at 150 mm, the top right corner of the plot.
        QStringList entries;
        for (int mm = 3; mm <= 150; ++mm)
            entries.append(QString::number(mm) + '=' + QString::number(50 + 50.0 * (mm - 3) / 147, 'f', 2) + "%");
        chart.fill(ratedResult(entries));
        QVERIFY(show(chart));
        chart.setHoverIndex(index);
        chart.showReadout("日降雨量(mm):25.4\n年径流总量控制率: 85.23%");

        ReadoutPanel *panel = chart.readoutPanel();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->findChild<QLabel *>("Label_Hint")->text(), QString("日降雨量(mm):25.4\n年径流总量控制率: 85.23%"));
        const int width = panel->fontMetrics().horizontalAdvance(readoutWidthText()) + 8;
        QCOMPARE(panel->size(), QSize(width, ReadoutPanelHeight));
        const QPoint point = chart.pointPosition(index);
        QCOMPARE(panel->pos().x(), atRightEdge ? chart.width() - width - 1 : point.x() - width / 2);
        QCOMPARE(panel->pos().y(), below ? point.y() + 5 : point.y() - ReadoutPanelHeight - 5);
    }

    // The diamond is drawn on the screen at the point; neither it nor the panel is part of
    // the chart's picture.
    void markerOnScreenOnly()
    {
        CurveChart chart;
        chart.fill(risingCurve());
        QVERIFY(show(chart));
        const QImage before = picture(chart);

        chart.setHoverIndex(60);
        chart.showReadout("read-out");
        QCoreApplication::processEvents();
        const QPoint point = chart.pointPosition(60);
        const QImage screen = chart.grab().toImage();
        const qreal ratio = screen.devicePixelRatio();
        QVERIFY(isRed(screen.pixel((point + QPoint(0, 2)) * ratio)));
        QVERIFY(isRed(screen.pixel((point + QPoint(2, 0)) * ratio)));
        QCOMPARE(picture(chart), before);

        // A different hover index redraws the chart without it.
        chart.setHoverIndex(61);
        QCoreApplication::processEvents();
        QVERIFY(!isRed(chart.grab().toImage().pixel((point + QPoint(0, 2)) * ratio)));
    }

    // After a resize the panel and the diamond stand at their point's new place; a read-off
    // point between the curve's points is marked the same way, one outside the plot not at all.
    void readoutFollowsItsPoint()
    {
        CurveChart chart;
        chart.fill(risingCurve());
        QVERIFY(show(chart));
        const QPointF between((chart.points().at(60).x() + chart.points().at(61).x()) / 2,
                              (chart.points().at(60).y() + chart.points().at(61).y()) / 2);
        for (const bool onCurve : {true, false}) {
            chart.resize(513, 472);
            QCoreApplication::processEvents();
            if (onCurve) {
                chart.setHoverIndex(60);
                chart.showReadout("read-out");
            } else {
                chart.showReadoutAt(between, "read-off");
                QCOMPARE(chart.hoverIndex(), -1);
            }
            const QPointF point = onCurve ? chart.points().at(60) : between;
            const QPoint before = chart.positionOf(point);
            chart.resize(700, 300);
            QTRY_VERIFY(chart.positionOf(point) != before);
            QCoreApplication::processEvents();
            const QPoint after = chart.positionOf(point);
            ReadoutPanel *panel = chart.readoutPanel();
            QVERIFY(panel->isVisible());
            QCOMPARE(panel->pos(), readoutPanelPosition(after, panel->panelWidth(), chart.width()));
            const QImage screen = chart.grab().toImage();
            QVERIFY(isRed(screen.pixel((after + QPoint(0, 2)) * screen.devicePixelRatio())));
        }
        chart.showReadoutAt(QPointF(-5, 50), "read-off");
        QVERIFY(!chart.readoutPanel()->isVisible());
    }

    // A new curve takes a read-off's diamond away with the old one.
    void fillClearsAReadOff()
    {
        CurveChart chart;
        chart.fill(risingCurve());
        QVERIFY(show(chart));
        const QPointF between((chart.points().at(60).x() + chart.points().at(61).x()) / 2,
                              (chart.points().at(60).y() + chart.points().at(61).y()) / 2);
        chart.showReadoutAt(between, "read-off");
        QCoreApplication::processEvents();
        const QPoint point = chart.positionOf(between);
        QImage screen = chart.grab().toImage();
        QVERIFY(isRed(screen.pixel((point + QPoint(0, 2)) * screen.devicePixelRatio())));

        chart.fill(risingCurve());
        QCoreApplication::processEvents();
        QVERIFY(!chart.readoutPoint());
        screen = chart.grab().toImage();
        QVERIFY(!isRed(screen.pixel((point + QPoint(0, 2)) * screen.devicePixelRatio())));
    }
};

QTEST_MAIN(TestCurveChart)
#include "tst_curvechart.moc"
