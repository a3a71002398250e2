#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QTableWidget;

namespace pluvex {

class CaptureCurvesChart;
struct CaptureCurves;
struct PlanChecks;
struct PlanSimulation;

// The day-by-day check (连续模拟校核) of the volume dialog: for each zone and the site the rate
// the volume method reads beside the rate the record achieves day by day, the runoff and the
// part held, the worst year and the storage the target needs at the same emptying; each
// year's rate; and the capture curves by emptying time with the target marked.
class DailyCheckPanel : public QWidget
{
    Q_OBJECT

public:
    // `separator`: the decimal separator of the numbers shown.
    DailyCheckPanel(QChar separator, QWidget *parent);

    // Shows no check, and why.
    void clear(const QString &reason);
    // `dated`: the record's years are calendar years, else they are numbered.
    void showSimulation(const PlanChecks &checks, const PlanSimulation &simulation, bool dated);
    // The curves with `target` marked, if there is one.
    void showCurves(const CaptureCurves &curves, std::optional<double> target);

Q_SIGNALS:
    // The user asked to save the capture curves as CSV.
    void saveCurvesRequested();

private:
    QChar m_separator;
    QLabel *m_reason;
    QTableWidget *m_zones;
    QTableWidget *m_years;
    CaptureCurvesChart *m_chart;
};

} // namespace pluvex
