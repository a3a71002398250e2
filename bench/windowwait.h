#pragma once

#include "ui/mainwindow.h"

#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

namespace pluvex::bench {

// Presses "计算" and serves the window's events until the calculation has ended.
inline void calculateAndWait(MainWindow &window)
{
    QEventLoop loop;
    QObject::connect(&window, &MainWindow::calculationEnded, &loop, &QEventLoop::quit);
    window.findChild<QPushButton *>(QStringLiteral("ButtonStartCalc"))->click();
    if (window.calculating())
        loop.exec();
}

// Serves the window's events until the demo walk under way has ended.
inline void waitForWalk(const MainWindow &window)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&window, &loop] {
        if (window.demoStopSign())
            loop.quit();
    });
    poll.start(1);
    loop.exec();
}

} // namespace pluvex::bench
