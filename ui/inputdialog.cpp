#include "inputdialog.h"

#include "uitexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pluvex {

InputDialog::InputDialog(QWidget *owner)
    : FixedDialog(owner, 259, 86)
    , m_prompt(new QLabel(this))
    , m_edit(new QLineEdit(this))
    , m_okButton(new QPushButton(texts::ok, this))
    , m_cancelButton(new QPushButton(texts::cancel, this))
{
    setObjectName(QStringLiteral("FormInput"));
    setWindowTitle(texts::inputCaption);
    m_prompt->setObjectName(QStringLiteral("Label1"));
    m_prompt->setGeometry(8, 8, 210, 12);
    m_edit->setObjectName(QStringLiteral("EditInput"));
    m_edit->setGeometry(8, 26, 243, 20);
    m_okButton->setObjectName(QStringLiteral("ButtonOK"));
    m_okButton->setGeometry(44, 55, 75, 25);
    m_okButton->setDefault(true);
    m_cancelButton->setObjectName(QStringLiteral("ButtonCancle"));
    m_cancelButton->setGeometry(143, 55, 75, 25);
    m_cancelButton->setAutoDefault(false);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void InputDialog::setPrompt(const QString &prompt)
{
    m_prompt->setText(prompt);
    m_prompt->adjustSize();
}

bool showInputDialog(QWidget *owner, const QString &caption, const QString &prompt, QString &text)
{
    InputDialog dialog(owner);
    dialog.setWindowTitle(caption);
    dialog.setPrompt(prompt);
    dialog.edit()->setText(text);
    // Typing replaces the preset.
    dialog.edit()->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.edit()->text();
    return true;
}

} // namespace pluvex
