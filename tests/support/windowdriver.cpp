/*
 * Performs a user's steps on real windows and dialogs: choosing files and folders, answering error
 * boxes and loading rainfall data. A dialog's answer is registered with onNextModal before the
 * click that opens it, and an answer may register the next one while its own dialog is still open.
 * Loading combines these pieces and then waits for the load button to be enabled again. The
 * settings location is set once, when the application object is created.
 */
#include "windowdriver.h"

#include "controls.h"
#include "modalanswer.h"
#include "core/dataformat.h"

#include <QCoreApplication>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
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
    // Static, so that the folder lasts until the process ends; a plain local would delete it as
    // soon as this function returned.
    static QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QCoreApplication::setOrganizationName(QStringLiteral("pluvex-tests"));
}

} // namespace

// Qt runs this while it constructs the application object, so the settings path is set before a
// test function runs.
Q_COREAPP_STARTUP_FUNCTION(isolateSettings)

void forgetSettings()
{
    QSettings().clear();
}

QString writeTestFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    // A name used again in the same folder replaces the earlier file, since opening with WriteOnly
    // truncates it.
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file");
    return path;
}

bool showAndWait(QWidget &window)
{
    watchModals();
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

void acceptFile(QWidget *modal, const QString &path)
{
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    QVERIFY2(dialog, qPrintable(modal->windowTitle()));
    auto *name = child<QLineEdit>(*dialog, "fileNameEdit");
    if (!name->hasFocus())
        QTest::mouseClick(name, Qt::LeftButton);
    QTRY_VERIFY(name->hasFocus());
    name->setText(path);
    // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own version still runs.
    static_cast<QDialog *>(dialog)->accept();
}

// Returns at once; the text is filled in when the box appears, so the string must live until then.
void onErrorBox(QString *text)
{
    onNextModal([text](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->windowTitle(), QString::fromUtf8("错误"));
        *text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

void pickFolder(QWidget *modal, const QString &path)
{
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    QVERIFY2(dialog, qPrintable(modal->windowTitle()));
    const QFileInfo folder(path);
    QPushButton *open = child<QDialogButtonBox>(*dialog, "buttonBox")->button(QDialogButtonBox::Open);
    // The name box keeps what is typed in it while it has the focus: the pick is made in the
    // list of the folder's entries, and confirmed with the button.
    dialog->setDirectory(folder.absolutePath());
    for (const char *view : {"listView", "treeView"}) {
        if (auto *list = child<QAbstractItemView>(*dialog, view); list->isVisible())
            list->setFocus();
    }
    dialog->selectFile(folder.fileName());
    open->click();
}

void loadRainfallFile(QWidget &window, const QString &path, int unitItem, const std::function<void()> &beforeAccept)
{
    onNextModal([path, unitItem, beforeAccept](QWidget *chooser) {
        // The unit is asked after a plain file only; station data are in millimetres.
        const bool asksUnit = QFileInfo(path).isFile() && !pluvex::isStationData(path);
        // A folder is not a plain file, so it skips the unit question and beforeAccept runs while
        // the chooser is still open.
        if (asksUnit) {
            // Registered from inside the chooser's answer, before the chooser is accepted, so that
            // it meets the next dialog, the unit question.
            onNextModal([unitItem, beforeAccept](QWidget *options) {
                options->findChildren<QRadioButton *>().at(unitItem)->click();
                if (beforeAccept)
                    beforeAccept();
                child<QPushButton>(*options, "Button1")->click();
            });
        } else if (beforeAccept) {
            beforeAccept();
        }
        if (QFileInfo(path).isDir())
            pickFolder(chooser, path);
        else
            acceptFile(chooser, path);
    });
    auto *load = child<QPushButton>(window, "buttonLoadData");
    load->click();
    // The file is read on its own thread: the button comes back once the data are in.
    QTRY_VERIFY_WITH_TIMEOUT(load->isEnabled(), 60000);
}
