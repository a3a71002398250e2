/*
 * Gives the process a console of its own with a fixed screen size and reads that screen back as
 * text. The constructor swaps consoles, sets both code pages and leaves a failure in m_error
 * instead of throwing. clear() and text() work on the output handle it took, and the destructor
 * detaches from the console again.
 */
#include "testconsole.h"

#include <QList>

namespace {

// Wide enough that no line of the help wraps, long enough for all of it.
constexpr SHORT screenWidth = 300;
constexpr SHORT screenHeight = 400;

} // namespace

TestConsole::TestConsole()
{
    // A process can be attached to one console at a time, so AllocConsole would fail while an
    // inherited one is still held.
    FreeConsole();
    if (!AllocConsole()) {
        m_error = QStringLiteral("AllocConsole failed");
        return;
    }
    SetConsoleOutputCP(936);
    SetConsoleCP(936);
    m_output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (!SetConsoleScreenBufferSize(m_output, COORD{screenWidth, screenHeight}))
        m_error = QStringLiteral("the console's screen cannot be made %1x%2").arg(screenWidth).arg(screenHeight);
    else if (GetConsoleOutputCP() != 936)
        m_error = QStringLiteral("the console's code page is %1, not 936").arg(GetConsoleOutputCP());
}

TestConsole::~TestConsole()
{
    FreeConsole();
}

void TestConsole::clear()
{
    DWORD written = 0;
    FillConsoleOutputCharacterW(m_output, L' ', DWORD(screenWidth) * screenHeight, COORD{0, 0}, &written);
    SetConsoleCursorPosition(m_output, COORD{0, 0});
}

QString TestConsole::text() const
{
    QList<CHAR_INFO> cells(qsizetype(screenWidth) * screenHeight);
    SMALL_RECT area{0, 0, SHORT(screenWidth - 1), SHORT(screenHeight - 1)};
    if (!ReadConsoleOutputW(m_output, cells.data(), COORD{screenWidth, screenHeight}, COORD{0, 0}, &area))
        return QStringLiteral("(the screen cannot be read)");
    QStringList lines;
    for (SHORT row = 0; row < screenHeight; ++row) {
        QString line;
        for (SHORT column = 0; column < screenWidth; ++column) {
            const CHAR_INFO &cell = cells.at(qsizetype(row) * screenWidth + column);
            // A wide character fills two cells. The second has the trailing flag and is skipped,
            // or the character would appear twice.
            if (!(cell.Attributes & COMMON_LVB_TRAILING_BYTE))
                line += QChar(char16_t(cell.Char.UnicodeChar));
        }
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        lines.append(line);
    }
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}
