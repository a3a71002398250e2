#pragma once

#include "dataformat.h"
#include "stationline.h"

#include <QStringList>

#include <functional>

namespace pluvex {

// Receives every day read from station files, in file order.
class StationVisitor
{
public:
    virtual ~StationVisitor() = default;
    virtual void visit(const StationRecord &record) = 0;
};

// The data files that `paths` name: a file stands for itself; a folder for its files whose
// names contain "PRE-13011" (any case), or, when it has none, all its .txt and .csv files,
// in name order, leaving out files named for another element of the national data set. Files
// that cannot be read and links that lead nowhere are listed, so that reading names them. A
// path named twice is read once. Throws Error for a path that does not exist and for a folder
// without data files.
QStringList stationDataFiles(const QStringList &paths);

// Reads each file once, in one streaming pass, and hands every day to `visitor`, with its file
// (an index of `files`) and line. With Auto each file's format is found from its first line
// that is not blank. Throws Error for a file that cannot be read, one that is no station data
// or is named for another element than precipitation, a line that is none of the format and a
// line (a CSV record) longer than 1 MB, naming the file and the line; `progress`, when given,
// hears of each file done.
void readStationFiles(const QStringList &files, DataFormat format, StationVisitor &visitor,
                      const std::function<void(qsizetype done, qsizetype total)> &progress = {});

} // namespace pluvex
