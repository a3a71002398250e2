#include "windowdriver.h"

#include "controls.h"
#include "modalanswer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

void isolateSettings()
{
    static QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QCoreApplication::setOrganizationName(QStringLiteral("pluvex-tests"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(isolateSettings)

void forgetSettings()
{
    QSettings().clear();
}

QString writeTestFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file");
    return path;
}

void showAndWait(QWidget &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
}

void acceptFile(QWidget *modal, const QString &path)
{
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    QVERIFY(dialog);
    child<QLineEdit>(*dialog, "fileNameEdit")->setText(path);
    static_cast<QDialog *>(dialog)->accept();
}

void onErrorBox(QString *text)
{
    onNextModal([text](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->windowTitle(), QCoreApplication::applicationName());
        *text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

void loadRainfallFile(QWidget &window, const QString &path, int unitItem, const std::function<void()> &beforeAccept)
{
    onNextModal([path, unitItem, beforeAccept](QWidget *options) {
        options->findChildren<QRadioButton *>().at(unitItem)->click();
        onNextModal([path, beforeAccept](QWidget *chooser) {
            if (beforeAccept)
                beforeAccept();
            acceptFile(chooser, path);
        });
        child<QPushButton>(*options, "Button1")->click();
    });
    child<QPushButton>(window, "buttonLoadData")->click();
}
