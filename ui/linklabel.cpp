#include "linklabel.h"

#include "uitexts.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace pluvex {

LinkLabel::LinkLabel(const QString &address, QWidget *parent)
    : QLabel(texts::visitPrefix + address, parent), m_address(address)
{
    setObjectName(QStringLiteral("LabelVIsitWebsite"));
    setToolTip(texts::visitHint);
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
        QDesktopServices::openUrl(QUrl(m_address));
    QLabel::mouseReleaseEvent(event);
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
