#pragma once

#include "core/calculationresult.h"
#include "core/standardtable.h"
#include "report/desktopshell.h"

#include <QObject>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

class QWidget;

namespace pluvex {

class CalculationListener;
class CalculationReport;
class TMyProgress;

// One calculation of the window behind the progress window, with the calculation report when
// it is asked for: the question about doubtful data first, then the run, the window's own
// steps once the results are complete, and the finished log kept in view for a moment.
class CalculationRun : public QObject
{
public:
    // The window's steps after the calculation's: the grid of the results, then the curve.
    struct Display
    {
        std::function<void()> fillGrid;
        std::function<void()> fillChart;
    };

    // `closing` is the window's wish to close: it cuts the final pause short.
    CalculationRun(QWidget *window, TMyProgress &progress, const DocumentShell &shell, const bool &closing);

    // Asks before a calculation of data that hold codes or look like the wrong unit.
    bool mayStart(const RainfallSeries &raw, quint8 unit, QChar separator);
    // Calculates `raw` into `results` and `standardTable`, with the report when `withReport`.
    void run(const RainfallSeries &raw, quint8 unit, QChar separator, bool withReport, CalculationResult &results,
             StandardTable &standardTable, const Display &display);
    // The report's temporary file of the last run with a report.
    const QString &reportFile() const { return m_reportFile; }
    // How long the finished log stays in view: about two seconds, unless set.
    void setFinalPause(std::chrono::milliseconds pause) { m_finalPause = pause; }

private:
    void openReport(std::optional<CalculationReport> &report, CalculationListener &listener, QChar separator);
    void reportFailed(CalculationListener &listener);

    QWidget *m_window;
    TMyProgress &m_progress;
    const DocumentShell &m_shell;
    const bool &m_closing;
    QString m_reportFile;
    std::chrono::milliseconds m_finalPause{2000};
};

} // namespace pluvex
