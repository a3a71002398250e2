#pragma once

#include <QString>
#include <QStringList>

namespace pluvex::bench {

// A whole command-line run on a file of `days` values, as a user starts it: the median wall
// time of five runs and the peak memory of the runs. `program` is pluvex-cli (--all and
// --standard) or the minimal reference program pluvex-minimal, both beside pluvex-bench.
void runCliBench(int days, const QString &program);

} // namespace pluvex::bench
