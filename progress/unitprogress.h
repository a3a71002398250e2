#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include <memory>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace pluvex {

// The progress window: bar, stop button and log. Always on top and never modal; its stop
// button and its close box both ask the running operation to stop and hide the window.
class TFormProgress : public QWidget
{
    Q_OBJECT

public:
    TFormProgress();

    QProgressBar *bar() const { return ProgressBar1; }
    QListWidget *log() const { return ListBox1; }

signals:
    // The stop button or the close box was pressed; the window has hidden itself.
    void stopRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void ButtonStopClick();

    QLabel *Label1;
    QProgressBar *ProgressBar1;
    QPushButton *ButtonStop;
    QListWidget *ListBox1;
};

// The one progress controller of the program. A long operation drives it and polls
// BoolUserCancle between its steps; the log and the bar process pending window messages so
// that the windows stay alive and the stop button is heard (at most once a frame: a run that
// logs thousands of lines a second would otherwise spend its time repainting).
class TMyProgress
{
public:
    TMyProgress();
    ~TMyProgress();
    TMyProgress(const TMyProgress &) = delete;
    TMyProgress &operator=(const TMyProgress &) = delete;

    void InitProcess(int max);
    // Appends a log line, or with isOverWrite replaces the last one.
    void AddProgressLog(const QString &log, bool isOverWrite);
    // The bar's maximum, once the operation knows how many steps it makes.
    void setStepCount(int steps);
    // Advances the bar by one, up to its maximum.
    void Stepit();
    void Maxit();
    void CloseProgress();

    QWidget *window() const { return FormProgress.get(); }

    // Set by the stop button or the close box, cleared by InitProcess.
    bool BoolUserCancle = false;

private:
    void serveEvents();

    std::unique_ptr<TFormProgress> FormProgress;
    QElapsedTimer m_sinceEvents;
};

} // namespace pluvex
