#pragma once

#include <QLabel>

namespace pluvex {

// A label that acts as a link: under the mouse it looks like one, underlined and pure blue;
// once the mouse has left it, black without underline (not the window-text colour it shows
// before the first hover). A left click on it, or Enter or Space while it has the focus,
// activates it.
//   LabelVIsitWebsiteMouseEnter, LabelVIsitWebsiteMouseLeave  enterEvent, leaveEvent
//   LabelVIsitWebsiteClick                                     mouseReleaseEvent
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    LinkLabel(const QString &text, const QString &hint, QWidget *parent);

signals:
    void activated();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showAsLink(bool link);
};

} // namespace pluvex
