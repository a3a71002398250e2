#pragma once

#include "clioptions.h"

#include <QCommandLineOption>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace pluvex {

// What reading the command line collects: the options, and the read-offs as typed (read as
// numbers once the decimal separator is known).
struct CliReading
{
    CliOptions options;
    std::vector<std::pair<ReadOffKind, QString>> readOffs;
};

// One option of the command line: its names, the name of its value and its help lines
// (QCommandLineOption), how a value is stored, and the runs it has no effect in, each with the
// reason told to the user.
struct CliOption
{
    // Stores one value given on the command line; returns the usage error, or an empty text.
    using Store = std::function<QString(CliReading &, const QString &value)>;

    CliOption(QCommandLineOption option, Store store = {}) : option(std::move(option)), store(std::move(store)) {}

    QCommandLineOption option;
    Store store; // empty for --help and --version, which end the reading
    bool repeatable = false;
    QString notWithStation;   // why it does nothing with --station; empty: it works there
    QString notWithSummary;   // why it does nothing with --summary
    QString onlyWithStations; // why it does nothing without --station or --summary
};

// Every option, in the order of the help.
const std::vector<CliOption> &cliOptionTable();

// "--name", the longest name of the option, as the user types it.
QString optionName(const QCommandLineOption &option);

} // namespace pluvex
