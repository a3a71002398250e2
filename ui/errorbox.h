#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace pluvex {

// The program's one error report: a critical icon, the error's text, an OK button, and the
// application name as title.
void showErrorBox(QWidget *owner, const QString &text);

// The user's text of the exception being handled: call it only inside a catch block.
QString caughtErrorText();

// Runs an event handler; an error that escapes it ends the handler and goes to the error box.
// What the handler did before the error stays done.
void runGuarded(QWidget *owner, const std::function<void()> &handler);

} // namespace pluvex
