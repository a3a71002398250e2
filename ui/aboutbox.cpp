/*
 * Builds a rich-text message box on the stack, fills its text with the program's version and the
 * Qt version in use, and blocks the caller until the user closes it.
 */
#include "aboutbox.h"

#include "helptexts.h"
#include "uitexts.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>

namespace pluvex {

void showAbout(QWidget *parent)
{
    QMessageBox box(QMessageBox::NoIcon, helptexts::aboutTitle,
                    helptexts::aboutText.arg(texts::version, QStringLiteral(PLUVEX_VERSION_TEXT),
                                             QString::fromLatin1(qVersion())),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("FormAbout"));
    box.setTextFormat(Qt::RichText);
    box.setIconPixmap(QIcon(QStringLiteral(":/pluvex.svg")).pixmap(64, 64));
    box.exec();
}

} // namespace pluvex
