#pragma once

#include <QWidget>

class QTextBrowser;

namespace pluvex {

// The user guide in a window of its own: the guide's HTML from the program's resources in a
// browser, with 目录, 后退, 前进, 关于 and 关闭 above it. Links to other pages of the guide
// stay in the window; addresses outside it open in the desktop's browser.
class GuideWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GuideWindow(QWidget *parent = nullptr);

    // Shows the chapter `anchor` ("" for the top) and brings the window to the front.
    void showChapter(const QString &anchor);
    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser;
};

// The address of the guide in the program's resources.
QUrl guideAddress(const QString &anchor = QString());

} // namespace pluvex
