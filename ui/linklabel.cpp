#include "linklabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace pluvex {

LinkLabel::LinkLabel(const QString &text, const QString &hint, QWidget *parent) : QLabel(text, parent)
{
    setToolTip(hint);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::enterEvent(QEnterEvent *event)
{
    showAsLink(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent *event)
{
    showAsLink(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit activated();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit activated();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::showAsLink(bool link)
{
    QFont linkFont = font();
    linkFont.setUnderline(link);
    setFont(linkFont);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, link ? QColor(0, 0, 255) : QColor(0, 0, 0));
    setPalette(colours);
}

} // namespace pluvex
