#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace pluvex {

// The progress window of a long operation: bar, stop button and log. Always on top and never
// modal. It only shows what it is told; its stop button and its close box both hide it and
// ask the operation to stop. The object names are those of the program's design.
class ProgressWindow : public QWidget
{
    Q_OBJECT

public:
    ProgressWindow();

    // A new operation: the bar's range 0..steps at 0, an empty log, no stop asked; the
    // window is shown, centred over the active window, and raised.
    void start(int steps);
    // Appends a log line, or with `overwrite` replaces the last one; the last line stays
    // selected and in view.
    void log(const QString &line, bool overwrite);
    // The bar's maximum, once the operation knows how many steps it makes.
    void setStepCount(int steps);
    // Advances the bar by one, up to its maximum.
    void step();
    // A full bar.
    void fill();
    // Hides the window and asks the operation to stop, as the stop button does.
    void stop();
    // True once the stop button or the close box was pressed, until the next start.
    bool wasStopped() const { return m_stopped; }

signals:
    // The stop button or the close box was pressed; the window has hidden itself.
    void stopRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *m_caption;
    QProgressBar *m_bar;
    QPushButton *m_stopButton;
    QListWidget *m_log;
    bool m_stopped = false;
};

} // namespace pluvex
