#pragma once

#include "calculationresult.h"

#include <QChar>
#include <QString>

namespace pluvex {

// The terms of one entry's control rate: rate = (below + above) x 100 / total.
struct RateTerms
{
    qsizetype index = 0; // the entry's row in the result
    double value = 0;    // the entry's rainfall X
    double below = 0;    // the sum, in ascending order, of the values smaller than X
    double above = 0;    // X times the number of values greater than or equal to X
    double total = 0;    // the sum of all values
    double rate = 0;     // in percent
};

// What the calculation tells its caller while it runs, and how it learns of a stop.
// The stage hooks mark the points where the window refreshes the grid and the report
// writes its tables; they do nothing by default.
class CalculationListener
{
public:
    virtual ~CalculationListener() = default;

    // Appends a progress line, or replaces the last one.
    virtual void log(const QString &line, bool overwrite) = 0;
    // Advances the progress bar by one.
    virtual void step() = 0;
    // True once the user has asked the run to stop.
    virtual bool stopRequested() const = 0;

    // The small days are removed; the result holds the survivors in input order.
    virtual void filtered() {}
    // The removal has been logged and stepped.
    virtual void filterLogged() {}
    // The survivors are sorted; "√排序完成" follows.
    virtual void sorted() {}
    // The sort has been logged and stepped.
    virtual void sortLogged() {}
    // Row i has its rate (a row equal to its predecessor repeats its terms).
    virtual void rated(const RateTerms &) {}
    // Every entry is rated and "√逐日计算年净流控制总量完成" is logged.
    virtual void ratesLogged() {}
};

// The listener of a run that nobody watches: it shows no progress and never asks to stop.
class SilentListener : public CalculationListener
{
public:
    void log(const QString &, bool) override {}
    void step() override {}
    bool stopRequested() const override { return false; }
};

enum class CalculationOutcome { Completed, Stopped };

// Computes the annual runoff total volume control rate of every daily value.
// Days at or below the unit's threshold are removed (a text that is not a number ends the run
// there with its conversion error, and `result` holds the days up to the last such text and the
// survivors after it); the rest are sorted ascending by value, equal values in input order; each
// group of equal values gets its rate. Each distinct text is converted once.
// For a value X: rate = (sum of the values below X + X x count of values >= X) x 100 / total.
// A stop leaves the groups from the interrupted one on without a rate.
// Throws Error for a value that is not a number or a total or rate beyond the double range.
CalculationOutcome calculateRates(const RainfallSeries &raw, CalculationResult &result, quint8 unit, QChar separator,
                                  CalculationListener &listener);

// How many steps calculateRates reports to its listener for `kept` days above the threshold:
// one each for the filter, the sort and the total, and one per 200 rated entries.
int calculationStepCount(qsizetype kept);

} // namespace pluvex
