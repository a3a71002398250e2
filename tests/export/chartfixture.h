#pragma once

#include <QGraphicsScene>
#include <QSize>

#include <functional>

class QChart;
class QPainter;

// A chart like the program's: one rising curve in RGB 68,102,163, value axes 0..170 and
// 0..100 with Chinese titles, dotted RGB 255,128,128 grid lines, white, no legend. With blank
// titles, every Chinese character of the titles is an ideographic space, so the chart is laid
// out the same and differs only in the titles' ink.
class ChartFixture
{
public:
    static constexpr QSize size{513, 472};
    static constexpr QRgb curveColor = 0xFF4466A3;

    enum class Titles { Chinese, Blank };

    explicit ChartFixture(Titles titles = Titles::Chinese);

    // Renders the chart into a painter on a device of `size`.
    std::function<void(QPainter &)> render();

private:
    QGraphicsScene m_scene;
    QChart *m_chart;
};
