#pragma once

#include <QObject>

class QWidget;

namespace pluvex {

// Keeps every modal dialog that opens while the progress window shows (a message, a question,
// a file chooser) above that window: the progress window stays on top of all others, so a
// dialog owned by the main window would open behind it and the program would seem to hang.
// While the progress window is visible, such a dialog becomes a transient of it (so it is
// stacked above it and takes the focus); once hidden, the dialog belongs to its own parent's
// window again.
class DialogsOverProgress : public QObject
{
    Q_OBJECT

public:
    // Watches the application's dialogs for `progressWindow`, which outlives this object.
    explicit DialogsOverProgress(QWidget *progressWindow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_progressWindow;
};

} // namespace pluvex
