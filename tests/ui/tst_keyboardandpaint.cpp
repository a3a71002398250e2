// The chart and the grid as the keyboard and the eye meet them: the chart repainted whole
// after each calculation, its labels readable at the smallest window, its focus visible and
// its menu opened where the focus is; the grid's rows copied as a spreadsheet pastes them.
#include "controls.h"
#include "modalanswer.h"
#include "windowdriver.h"
#include "windowtest.h"
#include "chart/curvechart.h"
#include "ui/gridcopy.h"
#include "ui/mainwindow.h"
#include "ui/rainfallgrid.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScreen>
#include <QStandardItemModel>
#include <QValueAxis>
#include <QtTest>

using namespace pluvex;

namespace {

// What the window shows on the screen where the chart is: the picture left by the painting
// so far, not a fresh one.
QImage onScreen(QWidget &window, QWidget &chart)
{
    const QPoint at = chart.mapTo(&window, QPoint(0, 0));
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), chart.width(), chart.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The menu that has popped up, or null after a while without one.
QMenu *shownPopup()
{
    (void)QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; });
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

} // namespace

class TestKeyboardAndPaint : public WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void init() { forgetSettings(); }

    // Two calculations of different ranges: what is on the screen equals a fresh render of the
    // same state, without fragments of the first run's labels.
    void chartRepaintsWhole()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        auto *chart = child<CurveChart>(window, "Chart1");
        loadRainfallFile(window, writeTestFile(dir, "wide.txt", "3\n5\n8\n12\n30\n417.5\n"));
        calculate(window);
        loadRainfallFile(window, writeTestFile(dir, "narrow.txt", "2.5\n3\n3.3\n4.1\n7.9\n"));
        calculate(window);
        QTest::qWait(50);
        const QImage fresh = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(onScreen(window, *chart), fresh);
    }

    // At the smallest window every axis label is whole: fewer ticks, never "…".
    void labelsAtTheSmallestWindow()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "rain.txt", "3\n5\n8\n12\n30\n417.5\n"));
        calculate(window);
        window.resize(100, 100);
        QTest::qWait(50);
        auto *chart = child<CurveChart>(window, "Chart1");
        for (QAbstractAxis *axis : chart->chart()->axes()) {
            auto *values = qobject_cast<QValueAxis *>(axis);
            QVERIFY(values);
            QVERIFY2(values->tickCount() >= 3 || values->tickType() == QValueAxis::TicksDynamic,
                     qPrintable(values->titleText()));
        }
        const QList<QGraphicsItem *> items = chart->scene()->items();
        int labels = 0;
        for (QGraphicsItem *item : items) {
            if (auto *text = dynamic_cast<QGraphicsTextItem *>(item)) {
                QVERIFY2(!text->toPlainText().contains(QChar(0x2026)), qPrintable(text->toPlainText()));
                ++labels;
            }
        }
        QVERIFY(labels >= 6);
    }

    // The chart shows when it has the keyboard's focus; the menu key opens its menu on it.
    void chartFocusAndMenuKey()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        generate(window, "300");
        calculate(window);
        auto *chart = child<CurveChart>(window, "Chart1");
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        chart->clearFocus();
        QTest::qWait(20);
        const QImage without = chart->grab().toImage();
        chart->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(chart->hasFocus());
        const QImage with = chart->grab().toImage();
        QVERIFY(with != without);
        // The dotted frame lies along the edge, where the chart itself draws nothing.
        int marked = 0;
        for (int y = 0; y < chart->height(); ++y)
            marked += with.pixelColor(1, y) == chart->palette().color(QPalette::Highlight) ? 1 : 0;
        QVERIFY2(marked > chart->height() / 4, qPrintable(QString::number(marked)));

        QTest::keyClick(chart, Qt::Key_Menu);
        QMenu *menu = shownPopup();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QString("PopupMenu1"));
        QVERIFY(chart->rect().contains(chart->mapFromGlobal(menu->pos())));
        QVERIFY(menu->pos() != window.mapToGlobal(QPoint(0, 0)));
        // The menu names the shortcut of its command.
        const QAction *volume = child<QAction>(window, "MenuVolume");
        QCOMPARE(volume->shortcut(), QKeySequence(Qt::Key_F6));
        menu->close();
    }

    // Ctrl+C and 复制 copy the selected rows as tab-separated lines; the menu key opens the
    // grid's menu at the current row.
    void gridCopy()
    {
        TestWindow window(progress);
        QVERIFY(showAndWait(window));
        loadRainfallFile(window, writeTestFile(dir, "rain.txt", "3\n5\n8\n12\n"));
        calculate(window);
        auto *grid = child<RainfallGrid>(window, "StringGrid1");
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        const QAbstractItemModel *model = grid->model();
        grid->selectionModel()->select(QItemSelection(model->index(1, 0), model->index(2, 0)),
                                       QItemSelectionModel::ClearAndSelect);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        const QString expected = cell(window, 1, 0) + '\t' + cell(window, 1, 1) + '\n' + cell(window, 2, 0) + '\t' +
                                 cell(window, 2, 1) + '\n';
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        QVERIFY(expected.startsWith("3\t"));

        grid->setCurrentIndex(model->index(3, 0));
        grid->selectionModel()->select(model->index(3, 1), QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(grid, Qt::Key_Menu);
        QMenu *menu = shownPopup();
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QString("PopupMenuGrid"));
        const QRect row = grid->visualRect(model->index(3, 0));
        QVERIFY(qAbs(grid->viewport()->mapFromGlobal(menu->pos()).y() - row.center().y()) <= row.height());
        QAction *copy = child<QAction>(*menu, "MenuCopy");
        QCOMPARE(copy->shortcut(), QKeySequence(QKeySequence::Copy));
        copy->trigger();
        menu->close();
        QCOMPARE(QGuiApplication::clipboard()->text(), cell(window, 3, 0) + '\t' + cell(window, 3, 1) + '\n');
    }

    // Rows once each and in order, whatever the ranges and their order.
    void rowsOfASelection()
    {
        QStandardItemModel model(6, 2);
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 2; ++column)
                model.setItem(row, column, new QStandardItem(QString::number(row * 10 + column)));
        }
        QItemSelection selection;
        selection.select(model.index(4, 1), model.index(5, 1));
        selection.select(model.index(1, 0), model.index(2, 0));
        selection.select(model.index(2, 1), model.index(4, 1));
        QCOMPARE(selectedRowsText(model, selection), QString("10\t11\n20\t21\n30\t31\n40\t41\n50\t51\n"));
        QCOMPARE(selectedRowsText(model, QItemSelection()), QString());
    }
};

QTEST_MAIN(TestKeyboardAndPaint)
#include "tst_keyboardandpaint.moc"
