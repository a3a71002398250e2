#pragma once

#include "chart/curvepoints.h"
#include "core/calculationresult.h"
#include "core/standardtable.h"

#include <QObject>

#include <atomic>
#include <memory>

class QThread;

namespace pluvex {

class CalculationListener;
class ReportWriter;

// What a completed calculation leaves: the rated result, its standard table and its curve.
struct CalculationOutput
{
    CalculationResult result;
    StandardTable standardTable;
    CurvePoints curve;
};

// One calculation on a worker thread, with the report's tables when a writer is given. It
// signals its log lines and steps, a copy of the days kept after the filter and again after the
// sort, then its end: completed, stopped (with the result as the stop left it) or failed (with
// the error's text). It never waits for whoever shows them. A stop is asked through an atomic
// flag that the calculation polls at its checks.
//
// The job is made first and started once; its listener() gives the report, which is opened
// and shown on the window's thread and written on the worker's, one way to the same log.
class CalculationJob : public QObject
{
    Q_OBJECT

public:
    struct Input
    {
        RainfallSeries raw;
        quint8 unit = 0;
        QChar separator;
        // Written on the worker thread, so nothing else may touch it until the job has ended.
        ReportWriter *report = nullptr;
    };

    explicit CalculationJob(QObject *parent = nullptr);
    // Stops a job under way and waits for its thread.
    ~CalculationJob() override;

    // Lines and steps from any thread become this job's signals; a stop is its flag.
    CalculationListener &listener();
    // Runs the calculation of `input`; a job runs once.
    void start(const Input &input);
    void requestStop() { m_stop = true; }

signals:
    void logged(const QString &line, bool overwrite);
    void stepped();
    void filtered(const pluvex::CalculationResult &days);
    void sorted(const pluvex::CalculationResult &days);
    void completed(const pluvex::CalculationOutput &result);
    void stopped(const pluvex::CalculationResult &days);
    void failed(const QString &message);

private:
    class Listener;
    void run(const Input &input);
    void showStage(void (CalculationJob::*stage)(const CalculationResult &));

    std::unique_ptr<Listener> m_listener;
    QThread *m_thread = nullptr;
    // The result that the calculation fills; only the worker touches it.
    CalculationResult m_data;
    std::atomic<bool> m_stop{false};
};

} // namespace pluvex
