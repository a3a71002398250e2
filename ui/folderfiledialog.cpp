#include "folderfiledialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace pluvex {

FolderFileDialog::FolderFileDialog(QWidget *parent) : QFileDialog(parent)
{
    setFileMode(QFileDialog::AnyFile);
}

void FolderFileDialog::accept()
{
    // With nothing selected the chooser names the folder it shows; that is no choice yet. A
    // folder in the name box confirmed from there is opened by the chooser itself.
    const QStringList files = selectedFiles();
    const bool typed = focusWidget() && focusWidget() == findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (files.size() == 1 && QFileInfo(files.constFirst()).isDir() && !typed &&
        QDir(files.constFirst()) != directory()) {
        QDialog::accept();
        return;
    }
    QFileDialog::accept();
}

} // namespace pluvex
