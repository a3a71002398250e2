#include "errorbox.h"

#include "core/error.h"
#include "uitexts.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <exception>
#include <new>

namespace pluvex {

void showErrorBox(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, texts::errorCaption, text, QMessageBox::Ok, owner);
    box.exec();
}

QString caughtErrorText()
{
    try {
        throw;
    } catch (const Error &error) {
        return error.message();
    } catch (const std::bad_alloc &) {
        return QStringLiteral("内存不足");
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    }
}

void runGuarded(QWidget *owner, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &) {
        showErrorBox(owner, caughtErrorText());
    }
}

} // namespace pluvex
