#pragma once

#include <QString>
#include <QStringList>

namespace pluvex::bench {

// A whole command-line run on a file of `days` values, as a user starts it: the median wall
// time of five runs and the peak memory of the runs. `program` is pluvex-cli (--all and
// --standard) or the minimal reference program pluvex-minimal, both beside pluvex-bench.
void runCliBench(int days, const QString &program);

// pluvex-cli --unit mm --decimal-separator . against pluvex-minimal on one file of `days`
// values, the two run alternately five times each: both medians, their ratio, and whether the
// two wrote the same bytes (both CSV files and standard output).
void runCliRatioBench(int days);

} // namespace pluvex::bench
