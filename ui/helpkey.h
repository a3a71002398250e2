#pragma once

#include "guidewindow.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace pluvex {

// F1 in any window of the program opens the user guide at the chapter of that window. The
// guide is one window for the whole program; over a modal dialog it opens modal itself, so
// that it can be read and closed before the dialog is answered.
class HelpKey : public QObject
{
    Q_OBJECT

public:
    explicit HelpKey(QObject *parent);
    ~HelpKey() override;

    // Opens the guide at the chapter of `from`'s window (the top when it has none).
    void openGuide(QWidget *from);
    // The guide's window once it has been opened.
    GuideWindow *guide() const { return m_guide; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<GuideWindow> m_guide;
};

// The guide's chapter about the window called `windowName` ("" when there is none).
QString guideChapter(const QString &windowName);

} // namespace pluvex
