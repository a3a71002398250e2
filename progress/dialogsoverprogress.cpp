#include "dialogsoverprogress.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace pluvex {

namespace {

bool isModalDialog(const QWidget *widget)
{
    return widget->isWindow() && widget->windowType() == Qt::Dialog && widget->isModal();
}

} // namespace

DialogsOverProgress::DialogsOverProgress(QWidget *progressWindow)
    : QObject(progressWindow), m_progressWindow(progressWindow)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool DialogsOverProgress::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType())
        return false;
    auto *dialog = static_cast<QWidget *>(watched);
    if (dialog == m_progressWindow || !isModalDialog(dialog))
        return false;
    // The show event comes before the window is mapped, so the system stacks it by this.
    QWindow *window = dialog->windowHandle();
    QWindow *progress = m_progressWindow->windowHandle();
    if (!window || !progress)
        return false;
    if (type == QEvent::Show && m_progressWindow->isVisible())
        window->setTransientParent(progress);
    else if (type == QEvent::Hide && window->transientParent() == progress)
        window->setTransientParent(dialog->parentWidget() ? dialog->parentWidget()->window()->windowHandle() : nullptr);
    return false;
}

} // namespace pluvex
