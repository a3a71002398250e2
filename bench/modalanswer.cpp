/*
 * Looks every millisecond for a visible active modal widget, through whichever event loop is
 * running, and hands the first one found to the callback.
 */
#include "modalanswer.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace pluvex::bench {

void onNextModal(std::function<void(QWidget *)> answer)
{
    auto *timer = new QTimer;
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopped before the answer, since an event loop run inside the answer would otherwise let
        // the timer fire again and answer twice.
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}

} // namespace pluvex::bench
