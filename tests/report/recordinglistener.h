#pragma once

#include "core/calculation.h"

#include <QStringList>

// Keeps the progress log as the progress window shows it, counts the steps and asks for a
// stop once `stopAfterOverwrites` lines have been overwritten (never when negative).
class RecordingListener : public pluvex::CalculationListener
{
public:
    QStringList lines;
    QStringList history; // every line as it was logged
    int overwrites = 0;
    int steps = 0;
    int stopAfterOverwrites = -1;

    void log(const QString &line, bool overwrite) override
    {
        history.append(line);
        if (overwrite && !lines.isEmpty()) {
            lines.last() = line;
            ++overwrites;
        } else {
            lines.append(line);
        }
    }
    void step() override { ++steps; }
    bool stopRequested() const override { return stopAfterOverwrites >= 0 && overwrites >= stopAfterOverwrites; }
};
