#pragma once

#include "progress/progresswindow.h"
#include "report/desktopshell.h"
#include "ui/mainwindow.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// Stands in for the desktop: notes the files it is asked to open instead of opening them,
// and has a program for every type unless told otherwise.
struct FakeDesktop
{
    QStringList opened;
    bool hasPrograms = true;

    pluvex::DocumentShell shell();
};

// The main window as the window tests drive it: a finished calculation keeps its log in view
// only for a moment instead of about two seconds.
class TestWindow : public pluvex::MainWindow
{
public:
    explicit TestWindow(pluvex::ProgressWindow &progress);
};

// The base of a window test program: the one progress controller of its windows and a
// temporary folder for its files.
class WindowTest : public QObject
{
protected:
    pluvex::ProgressWindow progress;
    QTemporaryDir dir;
};

// The text of the grid's cell; row 0 is the header.
QString cell(QWidget &window, int row, int column);
int gridRows(QWidget &window);

// "计算", then the wait for the calculation's end (its error box, if any, answered), if one
// started.
void calculate(pluvex::MainWindow &window);
// Runs `action`, which starts a calculation or lets one start later, and waits for its end.
void waitForCalculation(pluvex::MainWindow &window, const std::function<void()> &action);
// Runs `action` on the window's thread while the next run's worker is held at its first
// stage (the filter's list): a stop pressed there lands before the rates, however fast the
// worker. Nothing in the program waits for the window; only this test hold does.
void atFirstStageOfNextRun(pluvex::MainWindow &window, const std::function<void()> &action);

// Waits for the demo walk under way to end.
void waitForWalk(pluvex::MainWindow &window);

// "生成测试数据": enters `maximum`, or cancels when it is null.
void generate(QWidget &window, const QString &maximum);

// Presses `button` and saves to `path` in the file dialog it opens.
void exportTo(QWidget &window, const char *button, const QString &path);
