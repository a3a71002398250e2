#pragma once

#include <QLabel>

namespace pluvex {

// The web label under the commands: "访问：" and the address. Under the mouse it looks like a
// link, underlined and pure blue; once the mouse has left it, black without underline (not
// the window-text colour it shows before the first hover). A left click on it asks the
// desktop to open the address; nothing is said when that fails.
//   LabelVIsitWebsiteMouseEnter, LabelVIsitWebsiteMouseLeave  enterEvent, leaveEvent
//   LabelVIsitWebsiteClick                                     mouseReleaseEvent
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    LinkLabel(const QString &address, QWidget *parent);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showAsLink(bool link);

    QString m_address;
};

} // namespace pluvex
