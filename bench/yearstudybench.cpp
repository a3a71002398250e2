#include "yearstudybench.h"

#include "benchclock.h"
#include "core/stationseries.h"
#include "ui/yearstudydialog.h"

#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <random>

namespace pluvex::bench {

namespace {

// A station of one climate: rain on about a third of the days, exponentially distributed
// depths in tenths of a millimetre.
std::vector<StationDay> generatedDays(int first, int last)
{
    std::mt19937 generator(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<StationDay> days;
    for (QDate date(first, 1, 1); date.year() <= last; date = date.addDays(1)) {
        const bool rain = uniform(generator) < 0.3;
        const int tenths = rain ? int(std::lround(-std::log(1.0 - uniform(generator)) * 80)) : 0;
        days.push_back({qint16(date.year()), quint8(date.month()), quint8(date.day()), DayKind::Rain, tenths * 100});
    }
    return days;
}

// Clicks `button` and serves the dialog's events until its study has ended; prints the time
// and the longest gap between two ticks of a timer the event loop serves meanwhile.
void timeStudy(YearStudyDialog &dialog, const char *button, const char *what)
{
    QEventLoop loop;
    QObject::connect(&dialog, &YearStudyDialog::studyEnded, &loop, &QEventLoop::quit);
    QTimer ticker;
    Clock::time_point lastTick = Clock::now();
    double longestGap = 0;
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
        longestGap = std::max(longestGap, millisecondsSince(lastTick));
        lastTick = Clock::now();
    });
    ticker.start(1);
    const Clock::time_point start = Clock::now();
    dialog.findChild<QPushButton *>(QLatin1String(button))->click();
    loop.exec();
    std::printf("%-34s %8.1f ms  (longest wait for events %.1f ms)\n", what, millisecondsSince(start), longestGap);
}

} // namespace

void runYearStudyBench()
{
    auto station = std::make_shared<StationData>();
    station->station = QStringLiteral("54511");
    station->days = generatedDays(1951, 2020);
    station->years = {1991, 2020};
    station->series = makeStationSeries(station->station, station->days, station->years);
    YearStudyDialog dialog(nullptr, station, QLatin1Char('.'), QDir::tempPath());
    dialog.show();
    timeStudy(dialog, "ButtonWindows", "moving 30-year windows, 70 years");
    timeStudy(dialog, "ButtonBand", "band of 1000 runs, 30 years");
}

} // namespace pluvex::bench
