#pragma once

#include <QString>

namespace pluvex::bench {

// The national set's size: 30 years of monthly files for 800 stations (about 8.8 M lines)
// written to a temporary folder; pluvex-cli's summary of every station and the series of one
// station, against pluvex-cli --standard on one plain file of as many values.
void runStationBench();

// Writes the national set's size into `folder`; returns its number of lines.
qint64 writeStationFolder(const QString &folder);

} // namespace pluvex::bench
