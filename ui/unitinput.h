#pragma once

#include "fixeddialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace pluvex {

// A one-line prompt: a label, an edit box, "确定" (Enter) and "取消".
class TFormInput : public FixedDialog
{
    Q_OBJECT

public:
    explicit TFormInput(QWidget *owner);

    void setPrompt(const QString &prompt);
    QLineEdit *edit() const { return EditInput; }

private:
    QLabel *Label1;
    QLineEdit *EditInput;
    QPushButton *ButtonOK;
    QPushButton *ButtonCancle;
};

// Shows a fresh input dialog over `owner`. On OK `text` receives the typed text as it
// stands and the result is true; otherwise `text` is unchanged and the result is false.
bool ShowInputDialog(QWidget *owner, const QString &caption, const QString &prompt, QString &text);

} // namespace pluvex
