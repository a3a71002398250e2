#pragma once

#include <QChartView>

class QPainter;

namespace pluvex {

// A chart view on white, as the program's charts are drawn: no frame, no rounded corners or
// shadow, a grey frame round the plot area, numbers in the locale's form. It draws itself as
// a picture.
class PlainChartView : public QChartView
{
    Q_OBJECT

public:
    explicit PlainChartView(QWidget *parent = nullptr);

    // Draws the chart as it stands, at its current size.
    void renderPicture(QPainter &painter);
};

} // namespace pluvex
