#include "calculationjob.h"

#include "core/calculation.h"
#include "errorbox.h"
#include "report/reportedcalculation.h"

#include <QElapsedTimer>
#include <QThread>

#include <utility>

namespace pluvex {

class CalculationJob::Listener : public CalculationListener
{
public:
    explicit Listener(CalculationJob &job) : m_job(job) {}

    void log(const QString &line, bool overwrite) override
    {
        // A counting line may replace itself thousands of times a second: the window gets it
        // at most once a frame, and always before the next line.
        constexpr qint64 frameMilliseconds = 15;
        if (overwrite && m_sinceLogged.isValid() && m_sinceLogged.elapsed() < frameMilliseconds) {
            m_pendingOverwrite = line;
            return;
        }
        flush();
        emit m_job.logged(line, overwrite);
        m_sinceLogged.start();
    }
    void step() override { emit m_job.stepped(); }
    bool stopRequested() const override { return m_job.m_stop; }
    void filtered() override { m_job.showStage(&CalculationJob::filtered); }
    void sorted() override { m_job.showStage(&CalculationJob::sorted); }

    // Sends the counting line held back, if any.
    void flush()
    {
        if (!m_pendingOverwrite.isNull())
            emit m_job.logged(std::exchange(m_pendingOverwrite, QString()), true);
    }

private:
    CalculationJob &m_job;
    QElapsedTimer m_sinceLogged;
    QString m_pendingOverwrite;
};

CalculationJob::CalculationJob(QObject *parent) : QObject(parent), m_listener(std::make_unique<Listener>(*this)) {}

CalculationListener &CalculationJob::listener()
{
    return *m_listener;
}

CalculationJob::~CalculationJob()
{
    if (!m_thread)
        return;
    m_stop = true;
    m_thread->wait();
}

void CalculationJob::start(const Input &input)
{
    Q_ASSERT(!m_thread);
    m_thread = QThread::create([this, input] { run(input); });
    m_thread->setParent(this);
    m_thread->start();
}

void CalculationJob::showStage(void (CalculationJob::*stage)(const CalculationResult &))
{
    m_listener->flush();
    // The window finds the rows it shows at once. The signal's queued copy shares nothing
    // with the result that the calculation goes on to fill.
    m_data.indexRows();
    emit(this->*stage)(m_data);
}

void CalculationJob::run(const Input &input)
{
    StandardTable standardTable;
    try {
        const CalculationOutcome outcome = runReportedCalculation(input.raw, input.unit, input.separator,
                                                                  *m_listener, input.report, m_data, standardTable);
        m_listener->flush();
        if (outcome == CalculationOutcome::Stopped) {
            emit stopped(m_data);
            return;
        }
        emit completed({m_data, standardTable, curvePoints(m_data)});
    } catch (const std::exception &) {
        m_listener->flush();
        emit failed(caughtErrorText());
    }
}

} // namespace pluvex
