#include "core/rainunit.h"
#include "ui/calculationjob.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

using namespace pluvex;

// The calculation on its worker thread: what it signals, in which order, and how a stop and
// an error end it. Its signals come from the worker: the checks wait for what the window's
// thread has received, not for a spy that records on the worker before the queued signals
// ahead of it have arrived.
class TstCalculationJob : public QObject
{
    Q_OBJECT

private:
    static CalculationJob::Input input(const QByteArray &lines)
    {
        CalculationJob::Input in;
        in.raw = decltype(in.raw)::fromUtf8Lines(lines);
        in.unit = RainUnitMillimetre;
        in.separator = QLatin1Char('.');
        return in;
    }

private slots:
    // The stages and the log arrive in order, the log ending with the rates' last line before
    // the job completes.
    void completes()
    {
        CalculationJob job;
        QStringList events;
        connect(&job, &CalculationJob::logged, this, [&events](const QString &line) { events.append(line); });
        connect(&job, &CalculationJob::filtered, this, [&](const auto &days) {
            events.append(QStringLiteral("filtered %1").arg(days.count()));
        });
        connect(&job, &CalculationJob::sorted, this, [&](const auto &days) {
            events.append(QStringLiteral("sorted %1").arg(days.count()));
        });
        std::optional<CalculationOutput> output;
        connect(&job, &CalculationJob::completed, this, [&output](const CalculationOutput &o) { output = o; });
        job.start(input("3\n1\n5\n5\n8\n"));
        QTRY_VERIFY_WITH_TIMEOUT(output.has_value(), 10000);
        const QStringList expected{"√共有5条数据", "-去掉降雨量小于等于2mm的数据......", "filtered 4",
                                   "√完成，降雨量大于2mm的数据有4条", "-正在排序......", "sorted 4", "√排序完成"};
        QCOMPARE(events.mid(0, expected.size()), expected);
        QCOMPARE(events.last(), QString("√逐日计算年净流控制总量完成"));
        QVERIFY(events.contains("-逐日计算已经完成100.00%"));
        QCOMPARE(output->curve.points.size(), 3);
    }

    // A stop asked as the sorted days are signalled ends the run at the first rate: nothing is
    // rated. The stop is asked on the worker's thread, before it goes on.
    void stopBeforeTheRates()
    {
        CalculationJob job;
        connect(&job, &CalculationJob::sorted, &job, [&job] { job.requestStop(); }, Qt::DirectConnection);
        std::optional<qint32> firstRate;
        connect(&job, &CalculationJob::stopped, this, [&firstRate](const auto &days) { firstRate = days.rate(0); });
        QSignalSpy completed(&job, &CalculationJob::completed);
        job.start(input("3\n5\n8\n"));
        QTRY_VERIFY_WITH_TIMEOUT(firstRate.has_value(), 10000);
        QVERIFY(completed.isEmpty());
        QCOMPARE(*firstRate, -1);
    }

    void failsOnAText()
    {
        CalculationJob job;
        QSignalSpy failed(&job, &CalculationJob::failed);
        job.start(input("3\nabc\n"));
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.first().first().toString(), QString("'abc' is not a valid floating point value"));
    }

    // A job destroyed during its run stops and lets its thread end.
    void destroyedDuringItsRun()
    {
        auto job = std::make_unique<CalculationJob>();
        QSignalSpy filtered(job.get(), &CalculationJob::filtered);
        job->start(input("3\n5\n8\n"));
        QVERIFY(filtered.wait(10000));
        job.reset();
    }
};

QTEST_MAIN(TstCalculationJob)
#include "tst_calculationjob.moc"
