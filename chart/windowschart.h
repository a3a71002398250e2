#pragma once

#include "studychart.h"

namespace pluvex {

// The design rainfall of each moving window against the window's last year, one line per rate.
class WindowsChart : public StudyChart
{
    Q_OBJECT

public:
    WindowsChart(const QString &bottomTitle, const QString &leftTitle, QWidget *parent = nullptr);

    void setLines(const QList<ChartLine> &lines);
    const QList<ChartLine> &lines() const { return m_lines; }

private:
    QList<ChartLine> m_lines;
};

} // namespace pluvex
