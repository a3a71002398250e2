#include "cliprogress.h"

#include "core/platform.h"

#include <cstdio>

namespace pluvex {

CliProgress::CliProgress() : m_terminal(standardErrorIsTerminal()) {}

CliProgress::~CliProgress()
{
    if (m_shown)
        std::fputs("\n", stderr);
}

void CliProgress::show(const QString &text)
{
    using namespace std::chrono_literals;
    const auto now = std::chrono::steady_clock::now();
    if (!m_terminal || now - m_start < 1s || (m_shown && now - m_last < 100ms))
        return;
    m_shown = true;
    m_last = now;
    writeOverLine(stderr, text);
}

} // namespace pluvex
