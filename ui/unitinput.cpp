#include "unitinput.h"

#include "uitexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pluvex {

TFormInput::TFormInput(QWidget *owner)
    : FixedDialog(owner, 259, 86)
    , Label1(new QLabel(this))
    , EditInput(new QLineEdit(this))
    , ButtonOK(new QPushButton(texts::ok, this))
    , ButtonCancle(new QPushButton(texts::cancel, this))
{
    setObjectName(QStringLiteral("FormInput"));
    setWindowTitle(texts::inputCaption);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 8, 210, 12);
    EditInput->setObjectName(QStringLiteral("EditInput"));
    EditInput->setGeometry(8, 26, 243, 20);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setGeometry(44, 55, 75, 25);
    ButtonOK->setDefault(true);
    ButtonCancle->setObjectName(QStringLiteral("ButtonCancle"));
    ButtonCancle->setGeometry(143, 55, 75, 25);
    ButtonCancle->setAutoDefault(false);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancle, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormInput::setPrompt(const QString &prompt)
{
    Label1->setText(prompt);
    Label1->adjustSize();
}

bool ShowInputDialog(QWidget *owner, const QString &caption, const QString &prompt, QString &text)
{
    TFormInput FormInput(owner);
    FormInput.setWindowTitle(caption);
    FormInput.setPrompt(prompt);
    FormInput.edit()->setText(text);
    // Typing replaces the preset.
    FormInput.edit()->selectAll();
    if (FormInput.exec() != QDialog::Accepted)
        return false;
    text = FormInput.edit()->text();
    return true;
}

} // namespace pluvex
