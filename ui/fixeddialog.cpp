#include "fixeddialog.h"

#include "font/formfont.h"

#include <QKeyEvent>

namespace pluvex {

FixedDialog::FixedDialog(QWidget *owner, int width, int height)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint)
{
    setFont(formFont());
    setFixedSize(width, height);
}

void FixedDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

} // namespace pluvex
