#pragma once

#include <QString>

#include <chrono>

namespace pluvex {

// A counter on standard error for a long run: it shows itself once the run has taken more
// than a second, overwrites its line as it counts, and stays quiet when standard error is
// not a terminal.
class CliProgress
{
public:
    CliProgress();
    ~CliProgress();

    // Shows the text (a counter such as "读取文件 12/360") when it is time to.
    void show(const QString &text);

private:
    bool m_terminal = false;
    bool m_shown = false;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point m_last;
};

} // namespace pluvex
