#pragma once

#include "studychart.h"

class QAreaSeries;
class QLineSeries;

namespace pluvex {

// The control rate against the design rainfall, as the main chart has them (rainfall along the
// bottom, rate up the left), with the band: the area from the lower to the upper bound of the
// rainfall at each rate, and over it the line of the rainfall as computed.
class BandChart : public StudyChart
{
    Q_OBJECT

public:
    BandChart(const QString &bottomTitle, const QString &leftTitle, QWidget *parent = nullptr);

    // The lines' points are (rainfall, rate) and share their rates; `lower` and `upper` name
    // the area in the legend by `bandName`.
    void setBand(const ChartLine &design, const ChartLine &lower, const ChartLine &upper, const QString &bandName);

private:
    QLineSeries *m_design;
    QLineSeries *m_lower;
    QLineSeries *m_upper;
    QAreaSeries *m_area;
};

} // namespace pluvex
