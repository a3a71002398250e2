#include "errorbox.h"

#include "core/error.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <exception>
#include <new>

namespace pluvex {

void showErrorBox(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok, owner);
    box.exec();
}

void runGuarded(QWidget *owner, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const Error &error) {
        showErrorBox(owner, error.message());
    } catch (const std::bad_alloc &) {
        showErrorBox(owner, QStringLiteral("内存不足"));
    } catch (const std::exception &error) {
        showErrorBox(owner, QString::fromLocal8Bit(error.what()));
    }
}

} // namespace pluvex
