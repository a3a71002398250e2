#pragma once

#include "fixeddialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace pluvex {

// A one-line prompt: a label, an edit box, "确定" (Enter) and "取消".
class InputDialog : public FixedDialog
{
    Q_OBJECT

public:
    explicit InputDialog(QWidget *owner);

    void setPrompt(const QString &prompt);
    QLineEdit *edit() const { return m_edit; }

private:
    QLabel *m_prompt;
    QLineEdit *m_edit;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};

// Shows a fresh input dialog over `owner`. On OK `text` receives the typed text as it
// stands and the result is true; otherwise `text` is unchanged and the result is false.
bool showInputDialog(QWidget *owner, const QString &caption, const QString &prompt, QString &text);

} // namespace pluvex
