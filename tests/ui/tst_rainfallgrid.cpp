#include "ui/rainfallgrid.h"

#include <QAbstractTableModel>
#include <QSignalSpy>
#include <QtTest>

using namespace pluvex;

namespace {

// Rows that name themselves, as many as asked for, made only when shown.
class CountingModel : public QAbstractTableModel
{
public:
    explicit CountingModel(int rows) : m_rows(rows) {}

    void setRows(int rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return QString::number(index.row()) + QLatin1Char(index.column() == 0 ? 'a' : 'b');
    }

private:
    int m_rows;
};

constexpr int manyRows = 10000000;

} // namespace

class TstRainfallGrid : public QObject
{
    Q_OBJECT

    // A grid of 10 rows of 24 pixels in view, columns of 100 and 120 pixels.
    struct Shown
    {
        Shown(int rows) : model(rows)
        {
            grid.setModel(&model);
            grid.setRowHeight(24);
            grid.setColumnWidth(0, 100);
            grid.setColumnWidth(1, 120);
            grid.setSelectionMode(QAbstractItemView::ContiguousSelection);
            grid.resize(260, 240 + 2 * grid.frameWidth());
            grid.show();
        }
        CountingModel model;
        RainfallGrid grid{nullptr};
    };

private slots:
    // Every position follows from the row number, at the start and at the end of many rows.
    void positionsAtBothEnds()
    {
        Shown shown(manyRows);
        RainfallGrid &grid = shown.grid;
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QCOMPARE(grid.rowAt(0), 0);
        QCOMPARE(grid.rowAt(239), 9);
        QCOMPARE(grid.columnAt(99), 0);
        QCOMPARE(grid.columnAt(100), 1);
        QCOMPARE(grid.columnAt(220), -1);
        QCOMPARE(grid.visualRect(shown.model.index(1, 1)), QRect(100, 24, 119, 23));

        grid.scrollToBottom();
        QCOMPARE(grid.rowAt(0), manyRows - 10);
        QCOMPARE(grid.rowAt(239), manyRows - 1);
        const QModelIndex last = shown.model.index(manyRows - 1, 1);
        QCOMPARE(grid.visualRect(last), QRect(100, 216, 119, 23));
        QCOMPARE(grid.indexAt(grid.visualRect(last).center()), last);
        QCOMPARE(grid.rowAt(240), -1);

        // With room for 10 rows and a half, the last row ends on the bottom edge and the row
        // above the ten is cut by the top one; brought into view, it shows whole.
        grid.resize(260, 252 + 2 * grid.frameWidth());
        grid.scrollToBottom();
        QCOMPARE(grid.visualRect(last).top(), 252 - 24);
        QCOMPARE(grid.rowAt(0), manyRows - 11);
        const QModelIndex cut = shown.model.index(manyRows - 11, 0);
        grid.scrollTo(cut);
        QCOMPARE(grid.visualRect(cut).top(), 0);
        QCOMPARE(grid.indexAt(QPoint(10, 5)), cut);

        // A new list starts from the top when it has fewer rows than the scroll position.
        shown.model.setRows(5);
        QCOMPARE(grid.rowAt(0), 0);
        QCOMPARE(grid.rowAt(5 * 24), -1);
    }

    void scrollHints_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("hint");
        QTest::addColumn<int>("firstInView");
        QTest::newRow("visible stays") << 5 << int(QAbstractItemView::EnsureVisible) << 0;
        QTest::newRow("below comes up to the bottom") << 500 << int(QAbstractItemView::EnsureVisible) << 491;
        QTest::newRow("at top") << 500 << int(QAbstractItemView::PositionAtTop) << 500;
        QTest::newRow("at bottom") << 500 << int(QAbstractItemView::PositionAtBottom) << 491;
        QTest::newRow("at centre") << 500 << int(QAbstractItemView::PositionAtCenter) << 495;
        QTest::newRow("last row at top stops at the end") << manyRows - 1 << int(QAbstractItemView::PositionAtTop)
                                                           << manyRows - 10;
    }

    void scrollHints()
    {
        QFETCH(int, row);
        QFETCH(int, hint);
        QFETCH(int, firstInView);
        Shown shown(manyRows);
        shown.grid.scrollTo(shown.model.index(row, 0), QAbstractItemView::ScrollHint(hint));
        QCOMPARE(shown.grid.rowAt(0), firstInView);
    }

    // A click selects and reports its cell; a drag selects the cells between, across a scroll.
    void clickAndDrag()
    {
        Shown shown(manyRows);
        RainfallGrid &grid = shown.grid;
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.scrollTo(shown.model.index(1000, 0), QAbstractItemView::PositionAtTop);
        QSignalSpy clicked(&grid, &QAbstractItemView::clicked);
        const QModelIndex target = shown.model.index(1002, 1);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(target).center());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toModelIndex(), target);
        QCOMPARE(grid.currentIndex(), target);
        QCOMPARE(grid.selectionModel()->selectedIndexes(), QModelIndexList{target});

        // From row 1001, column 0, down to row 1004, column 1.
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, QPoint(10, 24 + 5));
        QTest::mouseMove(grid.viewport(), QPoint(150, 4 * 24 + 5));
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, QPoint(150, 4 * 24 + 5));
        const QItemSelection selection = grid.selectionModel()->selection();
        QCOMPARE(selection.size(), 1);
        QCOMPARE(selection.first().topLeft(), shown.model.index(1001, 0));
        QCOMPARE(selection.first().bottomRight(), shown.model.index(1004, 1));
    }

    // Page keys move by the rows in view; Home and End go to the first and the last cell.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("down") << int(Qt::Key_Down) << 51 << 0;
        QTest::newRow("up") << int(Qt::Key_Up) << 49 << 0;
        QTest::newRow("right") << int(Qt::Key_Right) << 50 << 1;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << 60 << 0;
        QTest::newRow("page up") << int(Qt::Key_PageUp) << 40 << 0;
        QTest::newRow("home") << int(Qt::Key_Home) << 0 << 0;
        QTest::newRow("end") << int(Qt::Key_End) << manyRows - 1 << 1;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, row);
        QFETCH(int, column);
        Shown shown(manyRows);
        RainfallGrid &grid = shown.grid;
        grid.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&grid));
        grid.setCurrentIndex(shown.model.index(50, 0));
        QSignalSpy moved(&grid, &RainfallGrid::currentRowMovedByKey);
        QTest::keyClick(&grid, Qt::Key(key));
        QCOMPARE(grid.currentIndex(), shown.model.index(row, column));
        QCOMPARE(moved.count(), row == 50 ? 0 : 1);
        // The current row is in view.
        QVERIFY(grid.visualRect(grid.currentIndex()).intersects(grid.viewport()->rect()));
    }

    // The cells are painted where they are: the selected cell in the highlight, a line under
    // each row, at the far end of many rows too.
    void paintsCellsAndLines()
    {
        Shown shown(manyRows);
        RainfallGrid &grid = shown.grid;
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.scrollToBottom();
        const QModelIndex last = shown.model.index(manyRows - 1, 1);
        grid.selectionModel()->select(last, QItemSelectionModel::ClearAndSelect);
        const QImage image = grid.viewport()->grab().toImage();
        const QRect cell = grid.visualRect(last);
        const QColor highlight = grid.palette().color(QPalette::Active, QPalette::Highlight);
        const QColor base = grid.palette().color(QPalette::Base);
        QCOMPARE(image.pixelColor(cell.right() - 2, cell.center().y()), highlight);
        QCOMPARE(image.pixelColor(95, cell.center().y()), base);
        QVERIFY(image.pixelColor(95, cell.bottom() + 1) != base);
        QVERIFY(image.pixelColor(95, cell.top() - 1) != base);
    }
};

QTEST_MAIN(TstRainfallGrid)
#include "tst_rainfallgrid.moc"
