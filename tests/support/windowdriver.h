#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QTemporaryDir;
class QWidget;

// Steps a person takes with the program's windows, for the window tests.

// Writes a file into `dir` and returns its path; a test that cannot write it stops.
QString writeTestFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);

// Forgets what the program remembers between runs (last folder, unit, geometry). Window
// tests keep these settings in a temporary folder of their own, never in the user's.
void forgetSettings();

// Shows the window and waits until it is on screen and active; false (with the test failed)
// when it does not get there. Modal dialogs are watched from here on (onNextModal).
[[nodiscard]] bool showAndWait(QWidget &window);

// Types `path` into a file dialog's name box, as a user does: once the box has the focus, so
// that the dialog drops the file it had selected for the previous name; then accepts it.
void acceptFile(QWidget *modal, const QString &path);

// Answers the next box with the program's one error box checks (stop icon, 错误 as title)
// and hands its text on.
void onErrorBox(QString *text);

// Picks the folder `path` in a file dialog's list and confirms it with 打开.
void pickFolder(QWidget *modal, const QString &path);

// "载入数据": picks the file or station folder, then, for a plain file, the unit item (0 mm,
// 1 tenths); `beforeAccept` runs just before the last confirmation (the unit's, or the
// chooser's for station data). Returns once the file has been read (or its error answered).
void loadRainfallFile(QWidget &window, const QString &path, int unitItem = 0,
                      const std::function<void()> &beforeAccept = {});
