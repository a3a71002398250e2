#pragma once

#include <QString>

#include <windows.h>

// A console window of the test's own, in the code page 936 of a Chinese Windows, whose screen
// the test reads back. Under Wine a program started without a terminal has a console without
// a window, whose screen cannot be read: the test leaves it for a new one. Programs that the
// test starts with its standard handles write into it.
class TestConsole
{
public:
    TestConsole();
    ~TestConsole();
    TestConsole(const TestConsole &) = delete;
    TestConsole &operator=(const TestConsole &) = delete;

    // Why the console could not be made as described; empty when it was.
    QString error() const { return m_error; }
    HANDLE output() const { return m_output; }

    // Blanks the screen and puts the cursor at its start.
    void clear();
    // The lines shown, each without the blanks after it, the empty ones at the end left out;
    // a wide character that takes two cells counts once.
    QString text() const;

private:
    HANDLE m_output = INVALID_HANDLE_VALUE;
    QString m_error;
};
